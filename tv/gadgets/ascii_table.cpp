/*
 * Keeps one selected byte and maps it to a grid cell and back, the row being its high four bits
 * and the column its low four. Keys and mouse both work out a code and pass it to Select when it
 * is in range and differs from the current one. Select then moves the cursor, redraws and
 * broadcasts; called directly, it broadcasts even for an unchanged code.
 */
#include "tv/gadgets/ascii_table.h"

#include "tv/gadgets/gadget_stream_types.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

namespace {
// The grid and the selected character: the window's scroller colours.
constexpr char kTablePalette[] = "\x06\x07";
}  // namespace

TAsciiTable::TAsciiTable(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  EventMask |= evMouseMove;
  PlaceCursor();
  ShowCursor();
}

TAsciiTable::TAsciiTable(TStream& s) : TView(s) {
  selected_ = s.ReadU8();
  PlaceCursor();
}

void TAsciiTable::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU8(selected_);
}

uint16_t TAsciiTable::StreamType() const {
  return kAsciiTableType;
}

int TAsciiTable::CodeAt(TPoint cell) {
  if (cell.x < 0 || cell.y < 0 || cell.x >= kSize.x || cell.y >= kSize.y) return -1;
  // Both columns of a glyph give the same byte: the cells (2, 4) and (3, 4) both yield 4 * 16 + 1
  // = 65, the letter A.
  return cell.y * 16 + cell.x / 2;
}

void TAsciiTable::PlaceCursor() {
  TPoint cell = CellOf(selected_);
  SetCursor(cell.x, cell.y);
}

void TAsciiTable::Select(uint8_t code) {
  selected_ = code;
  PlaceCursor();
  DrawView();
  // Before the table is inserted there is nobody to tell, and just the selection changes.
  if (Owner) {
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = cmCharFocused;
    e.Message.InfoPtr = this;
    e.Message.InfoInt = code;
    Owner->HandleEvent(e);
  }
}

std::string_view TAsciiTable::GetPalette() const {
  return {kTablePalette, 2};
}

void TAsciiTable::Draw() {
  uint8_t normal = MapColor(1);
  uint8_t marked = MapColor(2);
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b(Size.x);
    b.MoveChar(0, U' ', normal, Size.x);
    // Rows below the sixteenth stay blank; without this test the code would wrap past 255 and
    // repeat the grid.
    if (y < 16) {
      for (int x = 0; x < 16; ++x) {
        auto code = static_cast<uint8_t>(y * 16 + x);
        b.PutChar(x * 2, Cp437ToUnicode(code));
        if (code == selected_) b.PutAttribute(x * 2, marked);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TAsciiTable::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evMouseDown) {
    // Follow the mouse while the button is held.
    do {
      // The body runs once before waiting for movement, so a plain click selects too. Outside the
      // grid CodeAt gives -1, and the last selection stays.
      int code = CodeAt(MakeLocal(event.Mouse.Where));
      if (code >= 0 && code != selected_) Select(static_cast<uint8_t>(code));
    } while (MouseEvent(event, evMouseMove));
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    int code = selected_;
    // The column is what Home, End, PgUp and PgDn work from: at 65 it is 1, and they lead to 64,
    // 79, 1 and 241. Left and Right run on across row ends, so Left from 64 gives 63.
    int column = code % 16;
    switch (event.KeyDown.KeyCode) {
      case kbLeft:
        code -= 1;
        break;
      case kbRight:
        code += 1;
        break;
      case kbUp:
        code -= 16;
        break;
      case kbDown:
        code += 16;
        break;
      case kbHome:
        code -= column;
        break;
      case kbEnd:
        code += 15 - column;
        break;
      case kbPgUp:
        code = column;
        break;
      case kbPgDn:
        code = 240 + column;
        break;
      default: {
        // A typed character selects its byte.
        char32_t ch = event.KeyDown.Char;
        // Control characters and keys without a character give -1 and return with the event
        // uncleared, so that other views can still use them.
        int byte = ch >= 0x20 ? UnicodeToCp437(ch) : -1;
        if (byte < 0 || (event.KeyDown.ShiftState & (kb::CtrlShift | kb::AltShift))) return;
        code = byte;
        break;
      }
    }
    // Up from 5 would give -11, which is ignored, yet the key is still consumed.
    if (code >= 0 && code <= 255 && code != selected_) Select(static_cast<uint8_t>(code));
    ClearEvent(event);
  }
}
