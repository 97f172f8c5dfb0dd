/*
 * Edits, draws and stores one line of UTF-8 text. A key event saves the state, changes Data and
 * the cursor, lets the validator accept or undo edits, then sets the selection, scrolls and
 * redraws. FirstPos, CurPos and the selection ends are byte offsets into Data, while screen
 * columns count characters, so CharsBetween and AdvanceChars convert between them. Text starts in
 * column 1; the first and last columns are kept for the arrows.
 */
#include "tv/controls/input_line.h"

#include <algorithm>
#include <cstring>

#include "tv/controls/control_text.h"
#include "tv/controls/nested_object.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

namespace {
// Passive, active, selected text, arrows.
constexpr char kInputLinePalette[] = "\x13\x13\x14\x15";
constexpr char32_t kLeftArrow = U'◄', kRightArrow = U'►';
}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen, std::unique_ptr<TValidator> validator)
    : TView(bounds), MaxLen(std::clamp(maxLen, 0, 255)), Validator(std::move(validator)) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
}

TInputLine::TInputLine(TStream& s) : TView(s) {
  MaxLen = std::min<int>(s.ReadU16(), 255);
  CurPos = s.ReadU16();
  FirstPos = s.ReadU16();
  SelStart = s.ReadU16();
  SelEnd = s.ReadU16();
  Data = std::string(CutAtChar(s.ReadStr(), static_cast<size_t>(MaxLen)));
  Validator = GetNestedObject<TValidator>(s);
  // Must follow the reading of Data: stored positions may lie past the shortened text or inside a
  // character.
  ClampPositions();
}

TInputLine::~TInputLine() = default;

void TInputLine::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU16(static_cast<uint16_t>(MaxLen));
  s.WriteU16(static_cast<uint16_t>(CurPos));
  s.WriteU16(static_cast<uint16_t>(FirstPos));
  s.WriteU16(static_cast<uint16_t>(SelStart));
  s.WriteU16(static_cast<uint16_t>(SelEnd));
  s.WriteStr(Data);
  s.Put(Validator.get());
}

uint16_t TInputLine::StreamType() const {
  return kInputLineType;
}

// Brings the positions back into Data and onto character starts, and puts the selection ends in
// order. Needed after Data is replaced from outside the key handling, as by a stream or a
// validator.
void TInputLine::ClampPositions() {
  auto fix = [&](int& pos) {
    pos = static_cast<int>(CharBoundary(
        Data, static_cast<size_t>(std::clamp<int>(pos, 0, static_cast<int>(Data.size())))));
  };
  fix(CurPos);
  fix(FirstPos);
  fix(SelStart);
  fix(SelEnd);
  if (SelEnd < SelStart) std::swap(SelStart, SelEnd);
}

std::string_view TInputLine::GetPalette() const {
  return {kInputLinePalette, 4};
}

bool TInputLine::CanScroll(int delta) const {
  if (delta < 0) return FirstPos > 0;
  // The 2 stands for the arrow columns. A view 10 wide shows 8 characters, so 9 from FirstPos on
  // can scroll: 9 + 2 > 10.
  if (delta > 0) return CharsBetween(Data, static_cast<size_t>(FirstPos), Data.size()) + 2 > Size.x;
  return false;
}

// Scrolls no further than needed: left straight to the cursor, or right one character at a time
// until the cursor fits. FirstPos never passes CurPos, so the loop ends even when room is 0.
void TInputLine::MakeCursorVisible() {
  if (FirstPos > CurPos) FirstPos = CurPos;
  int room = std::max(0, Size.x - 2);
  while (CharsBetween(Data, static_cast<size_t>(FirstPos), static_cast<size_t>(CurPos)) > room)
    FirstPos = static_cast<int>(NextCharPos(Data, static_cast<size_t>(FirstPos)));
}

void TInputLine::Draw() {
  uint8_t color = MapColor((State & sfFocused) ? 2 : 1);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', color, Size.x);
  int room = std::max(0, Size.x - 2);
  std::string_view shown = std::string_view(Data).substr(static_cast<size_t>(FirstPos));
  shown = shown.substr(0, AdvanceChars(shown, 0, room));
  if (Size.x > 1) b.MoveStr(1, shown, color);
  if (CanScroll(1)) b.MoveChar(Size.x - 1, kRightArrow, MapColor(4), 1);
  if (State & sfSelected) {
    if (CanScroll(-1)) b.MoveChar(0, kLeftArrow, MapColor(4), 1);
    auto column = [&](int pos) {
      return pos <= FirstPos
                 ? 0
                 : CharsBetween(Data, static_cast<size_t>(FirstPos), static_cast<size_t>(pos));
    };
    // Offsets are relative to FirstPos and the text begins in column 1. With FirstPos 0 and ASCII
    // text, selection [2, 5) gives l = 2 and r = 5, which colours columns 3 to 5. The min keeps
    // the colour off the right arrow.
    int l = column(SelStart), r = std::min(room, column(SelEnd));
    for (int i = l + 1; i <= r; ++i) b.PutAttribute(i, MapColor(3));
  }
  WriteLine(0, 0, Size.x, Size.y, b);
  Cursor = {CharsBetween(Data, static_cast<size_t>(FirstPos), static_cast<size_t>(CurPos)) + 1, 0};
}

void TInputLine::SelectAll(bool enable) {
  SelStart = 0;
  CurPos = SelEnd = enable ? static_cast<int>(Data.size()) : 0;
  FirstPos = 0;
  MakeCursorVisible();
  DrawView();
}

// SelStart and SelEnd keep their old values here; the key handler collapses them to the cursor
// afterwards.
void TInputLine::DeleteSelect() {
  if (SelStart < SelEnd) {
    Data.erase(static_cast<size_t>(SelStart), static_cast<size_t>(SelEnd - SelStart));
    CurPos = SelStart;
  }
}

void TInputLine::AdjustSelectBlock(int anchor) {
  if (CurPos < anchor) {
    SelStart = CurPos;
    SelEnd = anchor;
  } else {
    SelStart = anchor;
    SelEnd = CurPos;
  }
}

// Must run before a key changes anything, as CheckValid returns to this state on refusal.
void TInputLine::SaveState() {
  saved_ = {Data, CurPos, FirstPos, SelStart, SelEnd};
}

void TInputLine::RestoreState() {
  Data = saved_.Data;
  CurPos = saved_.CurPos;
  FirstPos = saved_.FirstPos;
  SelStart = saved_.SelStart;
  SelEnd = saved_.SelEnd;
}

bool TInputLine::CheckValid(bool noAutoFill) {
  if (!Validator) return true;
  size_t oldLen = Data.size();
  // The validator works on a copy because it may fill in text, and a refused attempt must not
  // touch Data.
  std::string newData = Data;
  if (!Validator->IsValidInput(newData, noAutoFill)) {
    RestoreState();
    return false;
  }
  Data = std::string(CutAtChar(newData, static_cast<size_t>(MaxLen)));
  // A cursor at the end follows text the validator appended: with length and cursor 3 and a new
  // length of 4, it moves to 4. A cursor inside the text stays put.
  if (static_cast<size_t>(CurPos) >= oldLen && Data.size() > oldLen)
    CurPos = static_cast<int>(Data.size());
  ClampPositions();
  return true;
}

int TInputLine::MouseDelta(const TEvent& event) const {
  TPoint mouse = MakeLocal(event.Mouse.Where);
  if (mouse.x <= 0) return -1;
  if (mouse.x >= Size.x - 1) return 1;
  return 0;
}

int TInputLine::MousePos(const TEvent& event) const {
  TPoint mouse = MakeLocal(event.Mouse.Where);
  // Column 1 shows the character at FirstPos, so column 4 is three characters further on. Points
  // left of the text count as its start.
  int col = std::max(0, mouse.x - 1);
  return static_cast<int>(AdvanceChars(Data, static_cast<size_t>(FirstPos), col));
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  if (event.What == evMouseDown) {
    int delta = MouseDelta(event);
    // A press on an edge with hidden text beyond it scrolls while the button is held and leaves
    // cursor and selection alone. Without hidden text it places the cursor like any other press.
    if (CanScroll(delta)) {
      do {
        if (CanScroll(delta)) {
          FirstPos = static_cast<int>(delta < 0 ? PrevCharPos(Data, static_cast<size_t>(FirstPos))
                                                : NextCharPos(Data, static_cast<size_t>(FirstPos)));
          DrawView();
        }
      } while (MouseEvent(event, evMouseAuto));
    } else if (event.Mouse.Double) {
      SelectAll(true);
    } else {
      int anchor = MousePos(event);
      do {
        // Scrolling follows the repeating auto events, not mouse moves, so its speed doesn't
        // depend on how much the mouse moves. FirstPos changes before MousePos reads it, so the
        // cursor matches the scrolled text.
        if (event.What == evMouseAuto) {
          delta = MouseDelta(event);
          if (CanScroll(delta)) {
            FirstPos =
                static_cast<int>(delta < 0 ? PrevCharPos(Data, static_cast<size_t>(FirstPos))
                                           : NextCharPos(Data, static_cast<size_t>(FirstPos)));
          }
        }
        CurPos = MousePos(event);
        AdjustSelectBlock(anchor);
        DrawView();
      } while (MouseEvent(event, evMouseMove | evMouseAuto));
    }
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown) return;

  const uint16_t key = event.KeyDown.KeyCode;
  const size_t cur = static_cast<size_t>(CurPos);
  SaveState();
  bool pad = key == kbLeft || key == kbRight || key == kbHome || key == kbEnd;
  bool extend = pad && (ShiftState() & kb::Shift) != 0;
  int anchor = 0;
  // An empty selection (also the 0/0 that a paste or deletion leaves) starts at the cursor.
  if (extend) anchor = SelStart >= SelEnd ? CurPos : (CurPos == SelEnd ? SelStart : SelEnd);
  switch (key) {
    case kbLeft:
      CurPos = static_cast<int>(PrevCharPos(Data, cur));
      break;
    case kbRight:
      CurPos = static_cast<int>(NextCharPos(Data, cur));
      break;
    case kbHome:
      CurPos = 0;
      break;
    case kbEnd:
      CurPos = static_cast<int>(Data.size());
      break;
    case kbBack:
      if (SelStart < SelEnd) {
        DeleteSelect();
      } else if (CurPos > 0) {
        size_t prev = PrevCharPos(Data, cur);
        Data.erase(prev, cur - prev);
        CurPos = static_cast<int>(prev);
      }
      CheckValid(true);
      break;
    case kbDel:
      // Without a selection, the character at the cursor is selected first, so DeleteSelect serves
      // both cases.
      if (SelStart >= SelEnd && cur < Data.size()) {
        SelStart = CurPos;
        SelEnd = static_cast<int>(NextCharPos(Data, cur));
      }
      DeleteSelect();
      CheckValid(true);
      break;
    case kbIns:
      SetState(sfCursorIns, !(State & sfCursorIns));
      break;
    case kbCtrlY:
      Data.clear();
      CurPos = 0;
      break;
    default: {
      char32_t ch = TypedChar(event.KeyDown);
      // Returns without clearing the event, so keys that type nothing here remain for other views,
      // such as Down for a history button.
      if (ch == 0) return;
      DeleteSelect();
      if ((State & sfCursorIns) && static_cast<size_t>(CurPos) < Data.size()) {
        // CurPos is read again because DeleteSelect may have moved it, which leaves cur out of
        // date.
        size_t at = static_cast<size_t>(CurPos);
        Data.erase(at, NextCharPos(Data, at) - at);
      }
      // The removal is checked first without filling in, then the insertion with filling allowed.
      // If the second check refuses, the text from before the key comes back, including what was
      // removed.
      if (CheckValid(true)) {
        std::string typed = EncodeUtf8(ch);
        // The limit counts bytes: with MaxLen 10 and 8 bytes used, the three-byte "€" is left out.
        if (Data.size() + typed.size() <= static_cast<size_t>(MaxLen)) {
          Data.insert(static_cast<size_t>(CurPos), typed);
          CurPos += static_cast<int>(typed.size());
        }
        CheckValid(false);
      }
      break;
    }
  }
  if (extend) {
    AdjustSelectBlock(anchor);
  } else {
    SelStart = SelEnd = CurPos;
  }
  MakeCursorVisible();
  DrawView();
  ClearEvent(event);
}

void TInputLine::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Activating the window counts as well when this line is its selected view. A change of focus
  // alone just needs a redraw for the other colour.
  if (state == sfSelected || (state == sfActive && (State & sfSelected))) {
    SelectAll(enable);
  } else if (state == sfFocused) {
    DrawView();
  }
}

bool TInputLine::Valid(uint16_t command) {
  if (Validator && !(State & sfDisabled)) {
    // cmValid asks only whether the validator itself is usable, not about the text.
    if (command == cmValid) return Validator->Status == vsOk;
    if (command != cmCancel && !Validator->Validate(Data)) {
      // Brings the user back to the line whose text was refused.
      Select();
      return false;
    }
  }
  return true;
}

uint32_t TInputLine::DataSize() {
  // One byte more for the length: MaxLen 20 gives a record of 21 bytes.
  return static_cast<uint32_t>(std::min(MaxLen, kMaxRecordLength)) + 1;
}

void TInputLine::GetData(void* rec) {
  auto* bytes = static_cast<uint8_t*>(rec);
  std::memset(bytes, 0, DataSize());
  size_t n = std::min(Data.size(), static_cast<size_t>(std::min(MaxLen, kMaxRecordLength)));
  bytes[0] = static_cast<uint8_t>(n);
  if (n > 0) std::memcpy(bytes + 1, Data.data(), n);
}

void TInputLine::SetData(const void* rec) {
  const auto* bytes = static_cast<const uint8_t*>(rec);
  // The length byte comes from the caller's record, so it is limited to what this line may hold.
  size_t n = std::min<size_t>(bytes[0], static_cast<size_t>(MaxLen));
  Data = std::string(CutAtChar(std::string_view(reinterpret_cast<const char*>(bytes + 1), n), n));
  SelectAll(true);
}
