/*
 * Moves the option switches and the right margin between the settings record and the dialog's data
 * record, and runs the dialog around that. One table, kOptionBits, serves both packing and
 * unpacking, so the two directions cannot disagree on the bit order. Settings change only after
 * the dialog was confirmed, and then a freshly built EditorOptions goes out as a broadcast.
 */
#include "settings/editor_options_dialog.h"

#include <array>
#include <string>

#include "base/commands.h"
#include "settings/editor_options.h"
#include "settings/settings.h"
#include "tv/app/program.h"
#include "tv/controls/validator.h"
#include "tv/views/view_constants.h"
#include "ui/resource_dialogs.h"

namespace {

// The switch of bit i of the dialog's set; the resource dialog's check boxes have this order.
constexpr std::array<ByteBool TSettings::*, 14> kOptionBits = {
    &TSettings::UndoEnabled,     &TSettings::AutoIndent,       &TSettings::ArrangeLogWindows,
    &TSettings::SaveBeforeRun,   &TSettings::CheckWhileTyping, &TSettings::EnvIndent,
    &TSettings::DelJoinsLines,   &TSettings::UmlautsAsQuotes,  &TSettings::StopAtOverfull,
    &TSettings::StopAtUnderfull, &TSettings::MatchBrackets,    &TSettings::SmartTab,
    &TSettings::KeepColumn,      &TSettings::AutoWrap,
};

constexpr long kMaxMargin = 0xFFFF;

}  // namespace

TEditorOptionsData EditorOptionsDataOf(const TSettings& settings) {
  TEditorOptionsData data;
  // Entry i becomes bit i: with only UndoEnabled (entry 0) and MatchBrackets (entry 10) on,
  // Options is 0x0401.
  for (size_t i = 0; i < kOptionBits.size(); ++i)
    if (settings.*kOptionBits[i]) data.Options |= static_cast<uint16_t>(1u << i);
  data.RightMargin.Set(settings.RightMarginText.View());
  return data;
}

void TakeEditorOptions(TSettings& settings, const TEditorOptionsData& data) {
  for (size_t i = 0; i < kOptionBits.size(); ++i)
    settings.*kOptionBits[i] = (data.Options & (1u << i)) != 0;
  long margin = 0;
  // Number and text change together: "72" sets both, while a text that fails here leaves
  // RightMargin alone and is replaced by its digits.
  if (ParseWholeNumber(data.RightMargin.View(), margin) && margin >= 0 && margin <= kMaxMargin) {
    settings.RightMargin = static_cast<uint16_t>(margin);
    settings.RightMarginText.Set(data.RightMargin.View());
  } else {
    settings.RightMarginText.Set(std::to_string(settings.RightMargin.Get()));
  }
}

bool EditorOptionsDialog() {
  TEditorOptionsData data = EditorOptionsDataOf(Settings);
  if (ExecuteResourceDialog("EditorOptsDialog", &data) == cmCancel) return false;
  TakeEditorOptions(Settings, data);
  // From now on this run keeps its settings and desktop in the current directory.
  Settings.UseProgramDir = false;
  // The broadcast carries a pointer to this local, so a receiver must copy what it wants to keep.
  EditorOptions options = EditorOptionsOf(Settings);
  if (TProgram::Application)
    Message(TProgram::Application, evBroadcast, cmEditorOptionsChanged, &options);
  return true;
}
