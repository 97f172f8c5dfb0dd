/*
 * Adds clipboard keys and walking keys to the input line. HandleEvent offers a key to ClipboardKey
 * first; what that does not take goes on to the navigation rules in TranslateKey and the base
 * class.
 */
#include "tv/nav/input_line.h"

#include "tv/controls/clipboard_access.h"
#include "tv/controls/control_text.h"
#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"

void TNavInputLine::CopyToClipboard(TClipboardAccess& clipboard) {
  // With nothing selected the clipboard keeps its content.
  if (SelStart < SelEnd) {
    clipboard.SetSelectionText(std::string_view(Data).substr(
        static_cast<size_t>(SelStart), static_cast<size_t>(SelEnd - SelStart)));
  }
}

void TNavInputLine::DeleteSelection() {
  if (SelStart < SelEnd) {
    Data.erase(static_cast<size_t>(SelStart), static_cast<size_t>(SelEnd - SelStart));
    // Must be set before the selection is reset, as SelStart is lost then.
    CurPos = SelStart;
    SelStart = SelEnd = 0;
  }
}

// Inserts up to the first line break, one whole character at a time, so a full line never ends in
// half a character. With MaxLen 10 and 9 bytes present, a 2-byte character would make 11 and ends
// the paste.
void TNavInputLine::PasteFromClipboard(TClipboardAccess& clipboard) {
  std::string text = clipboard.GetText();
  size_t pos = 0;
  while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') {
    size_t next = NextCharPos(text, pos);
    if (Data.size() + (next - pos) > static_cast<size_t>(MaxLen)) break;
    Data.insert(static_cast<size_t>(CurPos), text, pos, next - pos);
    CurPos += static_cast<int>(next - pos);
    pos = next;
  }
}

bool TNavInputLine::ClipboardKey(TEvent& event) {
  TClipboardAccess* clipboard = GetClipboardAccess();
  // Without a clipboard even Ctrl+Del is left to the base class.
  if (!clipboard) return false;
  switch (event.KeyDown.KeyCode) {
    case kbCtrlIns:
      CopyToClipboard(*clipboard);
      break;
    case kbShiftIns:
      // Deleting first makes room under MaxLen and puts the cursor where the text goes.
      DeleteSelection();
      PasteFromClipboard(*clipboard);
      break;
    case kbShiftDel:
      CopyToClipboard(*clipboard);
      DeleteSelection();
      break;
    case kbCtrlDel:
      DeleteSelection();
      break;
    default:
      return false;
  }
  MakeCursorVisible();
  ClearEvent(event);
  DrawView();
  return true;
}

void TNavInputLine::TranslateKey(TEvent& event) {
  const bool noSelection = SelStart == CurPos && SelEnd == CurPos;
  switch (event.KeyDown.KeyCode) {
    case kbEnter:
      if (!NavProbe(*this, cmProbeDefault, nullptr)) NavSetKey(event, kbTab);
      break;
    case kbCtrlEnter:
      NavSetKey(event, kbTab);
      break;
    case kbUp:
      NavSetKey(event, kbShiftTab);
      break;
    case kbDown:
      // The line sends itself as info, so only its own history button answers; Down then stays
      // Down.
      if (!NavProbe(*this, cmProbeHistory, this)) NavSetKey(event, kbTab);
      break;
    case kbLeft:
      if (noSelection && CurPos == 0) NavSetKey(event, kbShiftTab);
      break;
    case kbRight:
      if (noSelection && CurPos == static_cast<int>(Data.size())) NavSetKey(event, kbTab);
      break;
    default:
      break;
  }
}

void TNavInputLine::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown && ClipboardKey(event)) return;
  TNavigating::HandleEvent(event);
}
