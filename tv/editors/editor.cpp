// TEditor: construction, streaming, text queries, drawing, scrolling and event handling. The
// editing operations are in editor_edit.cpp, the search in editor_search.cpp.
#include "tv/editors/editor.h"

#include <algorithm>
#include <vector>

#include "tv/editors/indicator.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"
#include "tv/views/screen.h"
#include "tv/views/scroll_bar.h"

namespace {
constexpr char kEditorPalette[] = "\x06\x07";
// The horizontal scroll range covers at least this many columns (and every column the cursor
// has reached), so lines need not be measured.
constexpr int kMinLimitX = 256;

// The cursor keys whose selection Shift extends (grey keys and their Ctrl forms).
bool IsShiftSelectKey(uint16_t key) {
  // The high byte is the scan code and the low byte the character. A key that carries a character
  // fails whatever its scan code: 0x4700 passes, 0x4737 does not.
  uint8_t scan = key >> 8;
  return (key & 0xFF) == 0 && ((scan >= 0x47 && scan <= 0x51) || scan == 0x73 || scan == 0x74 ||
                               scan == 0x75 || scan == 0x76 || scan == 0x77 || scan == 0x84);
}

// The character a cell shows for a character of the text: control characters as their code
// page 437 glyphs, the C1 controls (bytes a Latin-1 text leaves free) as the replacement mark.
char32_t Glyph(char32_t ch) {
  // Draw replaces tabs by blanks before it gets here, so a tab's own glyph isn't shown.
  if (ch < 0x20 || ch == 0x7F) return Cp437ToUnicode(static_cast<uint8_t>(ch));
  if (ch >= 0x80 && ch < 0xA0) return U'\uFFFD';
  return ch;
}
}  // namespace

TEditor::TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 TIndicator* indicator)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), Indicator(indicator) {
  // A loaded editor takes these view fields from the stream instead.
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evKeyDown | evCommand | evBroadcast;
  ShowCursor();
  Init();
}

TEditor::TEditor(TStream& s) : TView(s) {
  // Same order as in Store: both scroll bars, the indicator, then one byte of flags.
  TGroup::GetPeerViewPtr(s, HScrollBar);
  TGroup::GetPeerViewPtr(s, VScrollBar);
  TGroup::GetPeerViewPtr(s, Indicator);
  const uint8_t flags = s.ReadU8();
  CanUndo = (flags & kStoredCanUndo) != 0;
  // This and the next field just record how the editor was stored; neither makes it the clipboard
  // or loads a file here.
  StoredAsClipboard = (flags & kStoredClipboard) != 0;
  StoredWithFile = (flags & kStoredFileOnDisk) != 0;
  Init();
}

// Shared by both constructors. The pending ufView makes the first DoUpdate draw the whole view.
void TEditor::Init() {
  Limit = {kMinLimitX, static_cast<int>(LineCount())};
  UpdateFlags = ufView;
}

TEditor::~TEditor() {
  // Clipboard is shared between editors, and UpdateCommands reads through it after a null test
  // alone, so it must not keep pointing at a destroyed editor.
  if (Clipboard == this) Clipboard = nullptr;
}

void TEditor::Store(TStream& s) const {
  TView::Store(s);
  TGroup::PutPeerViewPtr(s, HScrollBar);
  TGroup::PutPeerViewPtr(s, VScrollBar);
  TGroup::PutPeerViewPtr(s, Indicator);
  s.WriteU8(static_cast<uint8_t>((CanUndo ? kStoredCanUndo : 0) |
                                 (IsClipboard() ? kStoredClipboard : 0) |
                                 (HasFileOnDisk() ? kStoredFileOnDisk : 0)));
}

std::string_view TEditor::GetPalette() const {
  return {kEditorPalette, 2};
}

bool TEditor::Valid(uint16_t) {
  return IsValid;
}

// ---- text queries ----

size_t TEditor::NextWord(size_t p) const {
  // Skips the rest of the current word, then the gap behind it: in "ab  cd" positions 0 and 2 both
  // lead to 4. The end of the text stops both loops.
  size_t len = BufLen();
  while (p < len && IsWordChar(Buffer.CharAt(p))) p = NextChar(p);
  while (p < len && !IsWordChar(Buffer.CharAt(p))) p = NextChar(p);
  return p;
}

// The mirror image, testing the character before p: first back over the gap, then to the start of
// the word. In "ab  cd" position 6 leads to 4 and position 4 to 0.
size_t TEditor::PrevWord(size_t p) const {
  while (p > 0 && !IsWordChar(Buffer.CharAt(PrevChar(p)))) p = PrevChar(p);
  while (p > 0 && IsWordChar(Buffer.CharAt(PrevChar(p)))) p = PrevChar(p);
  return p;
}

// Unlike PrevWord this skips no gap: with no word character before p, p comes back unchanged.
// WordEndAt does the same forwards.
size_t TEditor::WordStartAt(size_t p) const {
  while (p > 0 && IsWordChar(Buffer.CharAt(PrevChar(p)))) p = PrevChar(p);
  return p;
}

size_t TEditor::WordEndAt(size_t p) const {
  while (p < BufLen() && IsWordChar(Buffer.CharAt(p))) p = NextChar(p);
  return p;
}

size_t TEditor::LineMove(size_t p, int count) const {
  size_t line = Buffer.LineOf(p);
  long long target = static_cast<long long>(line) + count;
  target = std::clamp<long long>(target, 0, static_cast<long long>(LineCount()) - 1);
  if (static_cast<size_t>(target) == line) return p;
  size_t column = Buffer.ColumnOf(p);
  return Buffer.PosOfColumn(Buffer.LineStart(static_cast<size_t>(target)), column);
}

// The position at column target of the line that holds p; a negative column counts as 0.
size_t TEditor::CharPtr(size_t p, int target) const {
  return Buffer.PosOfColumn(LineStart(p), static_cast<size_t>(std::max(0, target)));
}

size_t TEditor::LineStartOf(int line) const {
  return line <= 0 ? 0 : Buffer.LineStart(static_cast<size_t>(line));
}

size_t TEditor::GetMousePtr(TPoint local) const {
  long long line = std::clamp<long long>(static_cast<long long>(Delta.y) + local.y, 0,
                                         static_cast<long long>(LineCount()) - 1);
  int column = std::max(0, Delta.x + local.x);
  return Buffer.PosOfColumn(Buffer.LineStart(static_cast<size_t>(line)),
                            static_cast<size_t>(column));
}

// ---- view ----

void TEditor::RefreshCurPos() {
  CurPos.y = static_cast<int>(Buffer.LineOf(CurPtr));
  CurPos.x = static_cast<int>(Buffer.ColumnOf(CurPtr));
  Limit.y = static_cast<int>(LineCount());
  // The width doesn't shrink here: a cursor that has been at column 300 leaves it at 301 or more.
  // The extra column makes room for the cursor behind a line's last character.
  Limit.x = std::max({Limit.x, kMinLimitX, CurPos.x + 1});
}

void TEditor::PlaceCursor(size_t p) {
  // A position past the end is pulled back to the end of the text.
  CurPtr = std::min(p, BufLen());
  RefreshCurPos();
}

// Collects what needs redrawing. Between Lock and Unlock the flags just add up, so a command made
// of several edits and moves is shown once, by the outermost Unlock.
void TEditor::Update(uint8_t flags) {
  UpdateFlags |= flags;
  if (LockCount == 0) DoUpdate();
}

void TEditor::Unlock() {
  // The first test keeps a surplus Unlock from taking the count below zero.
  if (LockCount > 0 && --LockCount == 0) DoUpdate();
}

void TEditor::DoUpdate() {
  if (UpdateFlags == 0) return;
  // CurPos counts in text coordinates; taking off the scroll offset gives the place in the view.
  SetCursor(CurPos.x - Delta.x, CurPos.y - Delta.y);
  // A full redraw covers changed lines too, so ufLine matters just when ufView is not set.
  if (UpdateFlags & ufView) {
    DrawView();
  } else if ((UpdateFlags & ufLine) && Exposed()) {
    TScreen::InvalidateView(this);  // the changed rows alone (linesOnly_ tells Draw)
  }
  if (HScrollBar) {
    // The largest value puts the last column at the right edge: a limit of 256 in a view of 80
    // gives 0 to 176, with pages of 40. The vertical bar pages by the height less one, so a line
    // of the old page stays in view.
    HScrollBar->SetParams(Delta.x, 0, std::max(0, Limit.x - Size.x), std::max(1, Size.x / 2), 1);
  }
  if (VScrollBar) {
    VScrollBar->SetParams(Delta.y, 0, std::max(0, Limit.y - Size.y), std::max(1, Size.y - 1), 1);
  }
  if (Indicator) Indicator->SetValue(CurPos, Modified);
  // The command states are shared by the program, so an inactive editor must not set them.
  if (GetState(sfActive)) UpdateCommands();
  UpdateFlags = 0;
}

// Cuts the position to the scrollable range and redraws just on a change. That also ends the echo
// from the scroll bars: their broadcast after DoUpdate asks for the offset already in use.
void TEditor::ScrollTo(int x, int y) {
  x = std::clamp(x, 0, std::max(0, Limit.x - Size.x));
  y = std::clamp(y, 0, std::max(0, Limit.y - Size.y));
  if (x != Delta.x || y != Delta.y) {
    Delta = {x, y};
    Update(ufView);
  }
}

void TEditor::TrackCursor(bool center) {
  if (center) {
    ScrollTo(CurPos.x - Size.x + 1, CurPos.y - Size.y / 2);
  } else {
    // Scrolls as little as needed. In a view of 80 at offset 0, column 100 gives max(21, 0) = 21;
    // at offset 21, column 5 gives max(-74, 5) = 5; a visible cursor leaves the offset alone.
    ScrollTo(std::max(CurPos.x - Size.x + 1, std::min(Delta.x, CurPos.x)),
             std::max(CurPos.y - Size.y + 1, std::min(Delta.y, CurPos.y)));
  }
}

void TEditor::ChangeBounds(const TRect& bounds) {
  // The new size must be in place before the offsets are cut to it. With 100 lines at offset 76,
  // growing from 24 to 40 rows moves the offset to 60, so no empty rows appear below the text.
  SetBounds(bounds);
  Delta.x = std::max(0, std::min(Delta.x, Limit.x - Size.x));
  Delta.y = std::max(0, std::min(Delta.y, Limit.y - Size.y));
  Update(ufView);
}

void TEditor::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // state holds the flags being changed, so other changes, such as sfCursorIns, pass by this
  // block.
  if (state & sfActive) {
    for (TView* v : {static_cast<TView*>(HScrollBar), static_cast<TView*>(VScrollBar),
                     static_cast<TView*>(Indicator)}) {
      if (!v) continue;
      if (enable) {
        v->Show();
      } else {
        v->Hide();
      }
    }
    if (enable) {
      Update(ufView);  // also brings scroll bars and indicator up to date
    } else {
      // UpdateCommands sets these states again when an editor becomes active.
      DisableCommands({cmCut, cmCopy, cmPaste, cmClear, cmUndo, cmFind, cmReplace, cmSearchAgain});
    }
  }
}

void TEditor::UpdateCommands() {
  // Both conditions count: undo must be allowed for this editor, and the log must have something
  // to take back.
  SetCmdState({cmUndo}, CanUndo && UndoBuffer.CanUndo());
  // The clipboard editor leaves the states of cut, copy and paste as they are.
  if (!IsClipboard()) {
    SetCmdState({cmCut, cmCopy}, HasSelection());
    // Paste is offered while the clipboard editor has a selection; text there without one isn't
    // enough.
    SetCmdState({cmPaste}, Clipboard != nullptr && Clipboard->HasSelection());
  }
  SetCmdState({cmClear}, HasSelection());
  SetCmdState({cmFind, cmReplace, cmSearchAgain}, true);
}

void TEditor::MarkLineChanged(size_t line) {
  dirtyFirst_ = std::min(dirtyFirst_, line);
  dirtyLast_ = std::max(dirtyLast_, line);
}

void TEditor::Draw() {
  const uint8_t normal = MapColor(1);
  const uint8_t selected = MapColor(2);
  const size_t lines = LineCount();
  // Drawn alone after edits within lines: their rows only.
  const bool rowsOnly = linesOnly_ && TScreen::DrawnAlone() == this;
  // Copied before the reset, so that changes after this drawing start a range of their own.
  const size_t first_dirty = dirtyFirst_, last_dirty = dirtyLast_;
  dirtyFirst_ = SIZE_MAX;
  dirtyLast_ = 0;
  linesOnly_ = true;
  TDrawBuffer b(Size.x);
  const size_t width = static_cast<size_t>(std::max(0, Size.x));
  const size_t first = static_cast<size_t>(std::max(0, Delta.x));
  const size_t last = first + width;  // first column not shown
  // Enough characters for a row: each takes at least one column.
  std::vector<TextBuffer::DecodedChar> chars(width + kTabWidth);
  const std::vector<TScreenCell> blank(width, TScreenCell{U' ', normal});
  for (int y = 0; y < Size.y; ++y) {
    size_t line = static_cast<size_t>(Delta.y) + static_cast<size_t>(y);
    // A skipped row isn't written, so what it showed before stays.
    if (rowsOnly && (line < first_dirty || line > last_dirty)) continue;
    std::copy(blank.begin(), blank.end(), b.Data());
    if (line < lines) {
      const size_t start = Buffer.LineStart(line);
      const size_t end = Buffer.LineEndOf(line);
      // From the character that covers the first visible column (found from the line's kept
      // columns), decoded straight from the text's stored runs. A line too short to reach
      // that column even if it held tabs alone shows nothing.
      size_t col = first, p = end, count = 0;
      if ((end - start) * kTabWidth > first) {
        // col receives the column where the character at p starts. It is less than first when a
        // tab begins left of the view and reaches into it.
        p = Buffer.PosOfColumn(start, end, first, &col);
        count = Buffer.DecodeChars(p, end, chars.data(), chars.size());
      }
      for (size_t i = 0; i < count && col < last; ++i) {
        const char32_t ch = chars[i].ch;
        // The selection is compared by text position, so p must advance by the character's stored
        // length and not by one.
        const uint8_t attr = (p >= SelStart && p < SelEnd) ? selected : normal;
        // A tab runs to the next multiple of kTabWidth: with a width of 8, column 5 leads to 8 and
        // column 8 to 16.
        const size_t next = ch == U'\t' ? (col / kTabWidth + 1) * kTabWidth : col + 1;
        const char32_t shown = ch == U'\t' ? U' ' : Glyph(ch);
        // Starting at first drops the part of a tab left of the view; the second limit cuts one
        // that runs past the right edge.
        for (size_t c = std::max(col, first); c < next && c < last; ++c) {
          b[static_cast<int>(c - first)] = {shown, attr};
        }
        col = next;
        p += chars[i].length;
      }
      // A selected line end colours the rest of the row.
      if (end < BufLen() && end >= SelStart && end < SelEnd) {
        for (size_t c = std::max(col, first); c < last; ++c) {
          b.PutAttribute(static_cast<int>(c - first), selected);
        }
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

// ---- events ----

void TEditor::ConvertEvent(TEvent& event) {
  // Replaces a bound key by its command. A key whose entry has kbPrefix in the high byte is
  // swallowed, and the low byte names the table in which the following key is looked up.
  if (event.What != evKeyDown) return;
  // A key sent with Message carries its code in the command field.
  if (event.KeyDown.KeyCode == 0 && event.Message.Command != 0) {
    event.KeyDown.KeyCode = event.Message.Command;
  }
  uint16_t key = event.KeyDown.KeyCode;
  // The state is cleared before the lookup, so a prefix applies to one key even if that key turns
  // out to be unbound.
  uint8_t table = KeyState;
  KeyState = 0;
  uint16_t command = LookUpEditorKey(table, key);
  if (command == 0) return;  // an unbound key after a prefix is an ordinary key
  if ((command & 0xFF00) == kbPrefix) {
    KeyState = command & 0xFF;
    ClearEvent(event);
    return;
  }
  // KeyDown keeps the key, so HandleEvent can tell a Shift+cursor key from a menu command.
  event.SetCommand(command);
}

void TEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Noted before ConvertEvent, which may turn the key event into a command.
  const bool fromKey = event.What == evKeyDown;
  ConvertEvent(event);
  // Asked before the event moves the cursor: one that was scrolled out of view is brought back
  // centred, a visible one with the least scrolling.
  const bool centerCursor = !CursorVisible();

  switch (event.What) {
    case evMouseDown:
      // A click ends the current run of typing, so text typed afterwards is undone separately.
      UndoBuffer.Seal();
      HandleMouse(event);
      break;
    case evKeyDown: {
      uint8_t low = event.KeyDown.KeyCode & 0xFF;
      char32_t ch = event.KeyDown.Char;
      // Events without a Unicode character fall back on the key code's low byte, taken as code
      // page 437 from 0x80 up.
      if (ch == 0) ch = low < 0x80 ? low : Cp437ToUnicode(low);
      // Control characters other than tab go back uncleared, so that other views can use them.
      if (ch != U'\t' && (ch < 0x20 || ch == 0x7F)) return;
      Lock();
      {
        // The inner block closes the undo scope before Unlock updates the view and, with it, the
        // undo command's state.
        UndoScope scope(UndoBuffer, UndoLog::Kind::Typing, Mark());
        InsertTypedChar(ch);
      }
      Unlock();
      break;
    }
    case evCommand: {
      uint16_t command = event.Message.Command;
      if (command == cmPasteText) {
        // A null pointer inserts nothing, yet the event still counts as handled.
        if (const auto* text = static_cast<const std::string*>(event.Message.InfoPtr)) {
          Lock();
          PasteText(*text);
          Unlock();
        }
        break;
      }
      // Shift extends the selection just for cursor keys; held while a menu command is chosen it
      // has no effect.
      bool shift =
          fromKey && IsShiftSelectKey(event.KeyDown.KeyCode) && (ShiftState() & kb::Shift) != 0;
      uint8_t selectMode = (Selecting || shift) ? smExtend : 0;
      Lock();
      bool handled = DoCommand(command, selectMode);
      Unlock();
      // An unknown command stays uncleared, so that another view can take it.
      if (!handled) return;
      break;
    }
    case evBroadcast:
      // An editor without scroll bars has null pointers here, and a broadcast with a null InfoPtr
      // would match them without the last test.
      if (event.Message.Command == cmScrollBarChanged &&
          (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar) &&
          event.Message.InfoPtr != nullptr) {
        // Only the bar that changed: while the editor updates both bars after its own scroll,
        // the other one may not hold the new value yet.
        if (event.Message.InfoPtr == HScrollBar) {
          ScrollTo(HScrollBar->Value, Delta.y);
        } else {
          ScrollTo(Delta.x, VScrollBar->Value);
        }
        ClearEvent(event);
      }
      // Returns instead of breaking: TrackCursor below would scroll straight back to the cursor
      // and undo what the user did with the bar.
      return;
    default:
      return;
  }
  DropUnusedIndent();
  TrackCursor(centerCursor);
  ClearEvent(event);
}

// Sets the cursor or selects a word, then keeps taking mouse events itself until the button is
// released. Each step has its own Lock and Unlock, so the view follows the drag.
void TEditor::HandleMouse(TEvent& event) {
  TPoint mouse = MakeLocal(event.Mouse.Where);
  Lock();
  uint8_t mode = 0;
  if (event.Mouse.Double) {
    size_t p = GetMousePtr(mouse);
    // In "foo bar" a double click at position 5 selects 4 to 7. Where no word touches the position
    // both ends are equal, and the one character there is selected instead.
    size_t start = WordStartAt(p);
    size_t end = WordEndAt(p);
    if (start == end) end = NextChar(p);
    BlockPinned = false;
    SetSelect(start, end, false);
    mode = smExtend | smDouble;
  } else {
    mode = (ShiftState() & kb::Shift) ? smExtend : 0;
    SetCurPtr(GetMousePtr(mouse), mode);
    // The press itself may drop the old selection; the drag that follows must extend from it, with
    // or without Shift.
    mode |= smExtend;
  }
  Unlock();
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    mouse = MakeLocal(event.Mouse.Where);
    Lock();
    // These events repeat while the button is held, so a pointer resting outside the view keeps
    // scrolling it by one column or row at a time.
    if (event.What == evMouseAuto) {
      // Dragging outside the view scrolls it.
      int dx = mouse.x < 0 ? -1 : (mouse.x >= Size.x ? 1 : 0);
      int dy = mouse.y < 0 ? -1 : (mouse.y >= Size.y ? 1 : 0);
      if (dx != 0 || dy != 0) ScrollTo(Delta.x + dx, Delta.y + dy);
    }
    SetCurPtr(GetMousePtr(mouse), mode);
    Unlock();
  }
}

// Carries out one editor command and returns false for one it doesn't know, so HandleEvent can
// pass that on. The cursor commands hand selectMode to SetCurPtr, which is how one case serves
// both moving and selecting.
bool TEditor::DoCommand(uint16_t command, uint8_t selectMode) {
  // Consecutive Backspace and Del form one undo group, as consecutive typing does; every other
  // command is a group of its own.
  const bool deleting = command == cmBackSpace || command == cmDelChar;
  if (!deleting) UndoBuffer.Seal();
  // Declared ahead of the switch so that it covers the whole command.
  UndoScope scope(UndoBuffer, deleting ? UndoLog::Kind::Deleting : UndoLog::Kind::Edit, Mark());
  switch (command) {
    case cmCut:
      ClipCut();
      break;
    case cmCopy:
      ClipCopy();
      break;
    case cmPaste:
      ClipPaste();
      break;
    case cmUndo:
      Undo();
      break;
    case cmClear:
      DeleteSelect();
      BlockPinned = false;
      break;
    case cmCharLeft:
      SetCurPtr(PrevChar(CurPtr), selectMode);
      break;
    case cmCharRight:
      SetCurPtr(NextChar(CurPtr), selectMode);
      break;
    case cmWordLeft:
      SetCurPtr(PrevWord(CurPtr), selectMode);
      break;
    case cmWordRight:
      SetCurPtr(NextWord(CurPtr), selectMode);
      break;
    case cmLineStart:
      SetCurPtr(LineStart(CurPtr), selectMode);
      break;
    case cmLineEnd:
      SetCurPtr(LineEnd(CurPtr), selectMode);
      break;
    case cmLineUp:
      SetCurPtr(LineMove(CurPtr, -1), selectMode);
      break;
    case cmLineDown:
      SetCurPtr(LineMove(CurPtr, 1), selectMode);
      break;
    case cmPageUp:
      // View and cursor move by the same number of lines, 23 in a view of 24, so the cursor keeps
      // its row where the text is long enough.
      ScrollTo(Delta.x, Delta.y - (Size.y - 1));
      SetCurPtr(LineMove(CurPtr, -(Size.y - 1)), selectMode);
      break;
    case cmPageDown:
      ScrollTo(Delta.x, Delta.y + (Size.y - 1));
      SetCurPtr(LineMove(CurPtr, Size.y - 1), selectMode);
      break;
    case cmTextStart:
      SetCurPtr(0, selectMode);
      break;
    case cmTextEnd:
      SetCurPtr(BufLen(), selectMode);
      break;
    case cmNewLine:
      UnpinBlock();
      NewLine();
      break;
    case cmBackSpace:
      UnpinBlock();
      DeleteRange(PrevChar(CurPtr), CurPtr, true);
      break;
    case cmDelChar:
      UnpinBlock();
      DeleteRange(CurPtr, NextChar(CurPtr), true);
      break;
    case cmDelWord:
      UnpinBlock();
      // NextWord goes past the gap too: at the start of "ab  cd" this deletes "ab" and both
      // blanks.
      DeleteRange(CurPtr, NextWord(CurPtr), false);
      break;
    case cmDelStart:
      UnpinBlock();
      DeleteRange(LineStart(CurPtr), CurPtr, false);
      break;
    case cmDelEnd:
      UnpinBlock();
      // Stops before the line break, while cmDelLine below runs to the start of the next line and
      // takes the break with it.
      DeleteRange(CurPtr, LineEnd(CurPtr), false);
      break;
    case cmDelLine:
      UnpinBlock();
      DeleteRange(LineStart(CurPtr), NextLine(CurPtr), false);
      break;
    case cmInsMode:
      Overwrite = !Overwrite;
      // The cursor's shape shows the mode, so both must change together.
      SetState(sfCursorIns, Overwrite);
      break;
    case cmIndentMode:
      AutoIndent = !AutoIndent;
      break;
    case cmStartSelect:
      StartSelect();
      break;
    case cmEndSelect:
      EndSelect();
      break;
    case cmHideSelect:
      HideSelect();
      break;
    case cmCopyBlock:
      CopyBlock();
      break;
    case cmMoveBlock:
      MoveBlock();
      break;
    case cmDeleteBlock:
      DeleteBlock();
      break;
    case cmFind:
      Find();
      break;
    case cmReplace:
      Replace();
      break;
    case cmSearchAgain:
      DoSearchReplace();
      break;
    default:
      return false;
  }
  return true;
}
