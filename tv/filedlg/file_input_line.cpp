#include "tv/filedlg/file_input_line.h"

#include "tv/filedlg/file_collection.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/filedlg/file_dialog_ids.h"

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TNavInputLine(bounds, maxLen) {
  EventMask |= evBroadcast;
}

TFileInputLine::TFileInputLine(TStream& s) : TNavInputLine(s) {}

uint16_t TFileInputLine::StreamType() const {
  return kStreamFileInputLine;
}

void TFileInputLine::HandleEvent(TEvent& event) {
  TNavInputLine::HandleEvent(event);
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
  CurPos = FirstPos = SelStart = SelEnd = 0;
  DrawView();
}
