/*
 * Keeps the dialog's name field in step with the focused list entry: a file's name is copied in, a
 * directory's name is joined with the current mask, ready to list that directory.
 */
#include "tv/filedlg/file_input_line.h"

#include <algorithm>

#include "tv/filedlg/file_collection.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/objects/stream.h"

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TNavInputLine(bounds, maxLen) {
  MaxLen = std::clamp(maxLen, 0, kMaxPathLength);
  EventMask |= evBroadcast;
}

TFileInputLine::TFileInputLine(TStream& s) : TNavInputLine(s) {
  const int stored = s.ReadU16();
  // After a failed read the limit set by the base class stays.
  if (s.Status == stOk) MaxLen = std::min(stored, kMaxPathLength);
}

void TFileInputLine::Store(TStream& s) const {
  TNavInputLine::Store(s);
  s.WriteU16(static_cast<uint16_t>(MaxLen));
}

uint16_t TFileInputLine::StreamType() const {
  return kStreamFileInputLine;
}

void TFileInputLine::HandleEvent(TEvent& event) {
  TNavInputLine::HandleEvent(event);
  // While this field is itself selected, list changes must not overwrite what is being typed.
  if (event.What != evBroadcast || event.Message.Command != cmFileFocused || (State & sfSelected) ||
      !event.Message.InfoPtr)
    return;
  const auto* rec = static_cast<const TSearchRec*>(event.Message.InfoPtr);
  if (rec->Name.empty()) return;  // an empty listing: keep what the user typed
  if (rec->IsDirectory()) {
    const auto* dialog = dynamic_cast<const TFileDialog*>(Owner);
    Data = rec->Name + "/" + (dialog ? dialog->WildCard : std::string("*.*"));
  } else {
    Data = rec->Name;
  }
  // The old offsets could lie beyond the end of a shorter new text.
  CurPos = FirstPos = SelStart = SelEnd = 0;
  DrawView();
}
