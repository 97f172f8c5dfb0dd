/*
 * Answers an editor's request by its dialog code, with a message box, a resource dialog or the
 * file dialog, and returns the command that ended it. What the untyped info pointer refers to
 * depends on the code: a std::string with the file name for the file messages and Save As, a
 * TPoint with the cursor for the replace prompt, and the dialog's data for Find and Replace.
 */
#include "ui/editor_dialog_hook.h"

#include <string>

#include "base/message_numbers.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/editors/editor_dialog.h"
#include "ui/file_open_dialog.h"
#include "ui/resource_dialogs.h"
#include "ui/show_message.h"

namespace {

constexpr uint16_t kErrorBox = mfError | mfOKButton;
constexpr uint16_t kQuestionBox = mfInformation | mfYesNoCancel;

const std::string& FileNameOf(void* info) {
  // Static because the function returns a reference, which must stay valid after the call when
  // info is null.
  static const std::string none;
  return info ? *static_cast<const std::string*>(info) : none;
}

uint16_t SaveAs(void* info) {
  auto* name = static_cast<std::string*>(info);
  if (!name) return cmCancel;
  std::optional<std::string> chosen = ChooseFile("SaveAsDialog", *name);
  // On cancel the function leaves before the assignment, so the editor's file name stays as it
  // was.
  if (!chosen) return cmCancel;
  *name = *chosen;
  return cmOK;
}

uint16_t ReplacePrompt(void* info) {
  TDesktop* desktop = TProgram::Desktop;
  const TPoint cursor = info ? *static_cast<const TPoint*>(info) : TPoint{};
  // Without a desktop there is no size to place the box by, so the message box chooses its own
  // position.
  if (!desktop) return ShowMessage(msgReplacePrompt, {}, kQuestionBox);
  const TRect bounds = ReplacePromptBounds(desktop->Size, desktop->MakeGlobal({0, 0}), cursor);
  return ShowMessageRect(bounds, msgReplacePrompt, {}, kQuestionBox);
}

}  // namespace

TRect ReplacePromptBounds(TPoint desktopSize, TPoint desktopOrigin, TPoint cursor) {
  TRect r(0, 1, 40, 8);
  // Example: a desktop of 80 x 23 with its origin at (0, 1) moves the box 20 columns, to 20 to 60.
  // The lower edge is 1 + 8 + 1 = 10, so a cursor on row 10 or above moves the box down by 23 - 8
  // - 2 = 13, to rows 14 to 21.
  r.Move((desktopSize.x - r.b.x) / 2, 0);
  const int lowerEdge = desktopOrigin.y + r.b.y + 1;
  if (cursor.y <= lowerEdge) r.Move(0, desktopSize.y - r.b.y - 2);
  return r;
}

uint16_t TexEditorDialog(int dialog, void* info) {
  switch (dialog) {
    case edOutOfMemory:
      return ShowMessage(msgOutOfMemory, {}, kErrorBox);
    case edReadError:
      return ShowMessage(msgReadError, {FileNameOf(info)}, kErrorBox);
    case edWriteError:
      return ShowMessage(msgWriteError, {FileNameOf(info)}, kErrorBox);
    case edCreateError:
      return ShowMessage(msgCreateError, {FileNameOf(info)}, kErrorBox);
    case edSaveModify:
      return ShowMessage(msgSaveModified, {FileNameOf(info)}, kQuestionBox);
    case edSaveUntitled:
      return ShowMessage(msgSaveUntitled, {}, kQuestionBox);
    case edSaveAs:
      return SaveAs(info);
    case edFind:
      return ExecuteResourceDialog("FindDialog", info);
    case edSearchFailed:
      return ShowMessage(msgSearchFailed, {}, kErrorBox);
    case edReplace:
      return ExecuteResourceDialog("ReplaceDialog", info);
    case edReplacePrompt:
      return ReplacePrompt(info);
    default:
      return cmCancel;
  }
}
