// TEditor: the editing operations — insertion and deletion, selection and blocks, the
// clipboard, undo and the new-line routine.
#include <algorithm>

#include "tv/editors/editor.h"
#include "tv/platform/text_rule.h"

namespace {
// Text with its line ends (LF or CR LF) changed to line_end.
std::string WithLineEnds(std::string_view text, std::string_view line_end) {
  // A CR is dropped only when an LF follows, and that LF then writes line_end, so a CR LF pair
  // gives one line end. A lone CR is copied as an ordinary byte.
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out += line_end;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool HasLineBreak(std::string_view text) {
  return text.find('\n') != std::string_view::npos;
}
}  // namespace

void TEditor::SetText(std::string_view bytes) {
  Buffer.Load(bytes);
  TextLoaded();
}

// Drops everything that refers to the old text: undo steps, cursor, selection and remembered
// blanks. LoadFile calls it directly after filling Buffer itself. A caller that wants the new text
// to count as changed must set Modified afterwards.
void TEditor::TextLoaded() {
  indentStart_ = SIZE_MAX;
  UndoBuffer.Clear();
  CurPtr = SelStart = SelEnd = 0;
  Selecting = BlockPinned = false;
  Delta = {0, 0};
  Limit.x = 0;
  RefreshCurPos();
  Modified = false;
  Update(ufView);
}

// Replaces count bytes at pos, both clamped to the text, and moves the stored offsets along. It
// only collects UpdateFlags; opening an undo scope and calling Update is left to the callers.
void TEditor::ReplaceText(size_t pos, size_t count, std::string_view bytes) {
  pos = std::min(pos, BufLen());
  count = std::min(count, BufLen() - pos);
  if (count == 0 && bytes.empty()) return;
  if (UndoBuffer.Enabled() != CanUndo) UndoBuffer.SetEnabled(CanUndo);
  // An edit that adds or removes no line end redraws its line only.
  const size_t line = Buffer.LineOf(pos);
  // Worked out before the replacement, because pos + count is an offset into the old text.
  const bool inLine = Buffer.LineOf(pos + count) == line && !HasLineBreak(bytes);
  UndoBuffer.Replace(Buffer, pos, count, bytes);
  // Offsets at or behind the replaced range move with the text, those inside it fall back to pos.
  // Replacing 4 bytes at 10 by 6 turns 20 into 22 and 12 into 10. With count 0 an offset equal to
  // pos ends up behind the inserted bytes.
  auto shift = [&](size_t& q) {
    if (q >= pos + count) {
      q = q - count + bytes.size();
    } else if (q > pos) {
      q = pos;
    }
  };
  shift(CurPtr);
  shift(SelStart);
  shift(SelEnd);
  if (indentStart_ != SIZE_MAX) {
    shift(indentStart_);
    // Bytes inserted right at its end do not join the remembered blanks (the line then holds
    // more than they, or ends before what Enter put there).
    if (indentEnd_ > pos + count || (indentEnd_ == pos + count && count > 0)) {
      indentEnd_ = indentEnd_ - count + bytes.size();
    } else if (indentEnd_ > pos) {
      indentEnd_ = pos;
    }
  }
  Modified = true;
  RefreshCurPos();
  if (inLine) {
    MarkLineChanged(line);
    UpdateFlags |= ufLine;
  } else {
    UpdateFlags |= ufView;
  }
}

// Drops a block that is pinned or still being marked. An ordinary selection stays, so that typing
// or pasting can replace it.
void TEditor::UnpinBlock() {
  if (!BlockPinned && !Selecting) return;
  BlockPinned = false;
  Selecting = false;
  SelStart = SelEnd = CurPtr;
  UpdateFlags |= ufView;
}

bool TEditor::InsertBytes(std::string_view bytes, bool selectText) {
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  // A pinned block may lie far from the cursor. It is released then, and the bytes go in at the
  // cursor; with the cursor at either end of the block, the block is replaced.
  if (BlockPinned && CurPtr != SelStart && CurPtr != SelEnd) UnpinBlock();
  BlockPinned = false;
  const bool hadSelection = HasSelection();
  size_t start = hadSelection ? SelStart : CurPtr;
  size_t count = hadSelection ? SelEnd - SelStart : 0;
  ReplaceText(start, count, bytes);
  size_t end = start + bytes.size();
  SelStart = SelEnd = end;
  PlaceCursor(end);
  if (selectText) SetSelect(start, end, false);
  // Highlighting that appears or vanishes can span several lines, so the whole view is redrawn.
  Update(hadSelection || selectText ? ufView : ufUpdate);
  return true;
}

bool TEditor::InsertText(std::string_view text, bool selectText) {
  std::string bytes = Buffer.FromUtf8(text);
  if (HasLineBreak(bytes)) bytes = WithLineEnds(bytes, Buffer.LineEndBytes());
  return InsertBytes(bytes, selectText);
}

bool TEditor::PasteText(std::string_view text) {
  // Asked before anything changes, so a refused paste leaves text and selection as they were.
  if (!Buffer.CanHold(text)) {
    EditorDialog(edPasteRefused, nullptr);
    return false;
  }
  const std::string bytes = Buffer.FromUtf8(text);
  const std::string_view lineEnd = Buffer.LineEndBytes();
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Unlike WithLineEnds, this takes a lone CR as a line end too: "a\r\nb\rc" becomes three
    // lines.
    if (bytes[i] == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      out += lineEnd;
    } else if (bytes[i] == '\n') {
      out += lineEnd;
    } else {
      out += bytes[i];
    }
  }
  UndoBuffer.Seal();
  UnpinBlock();
  const bool done = InsertBytes(out, false);
  UndoBuffer.Seal();
  return done;
}

bool TEditor::InsertFrom(TEditor* editor) {
  if (editor == nullptr) return false;
  std::string bytes = editor->GetText(editor->SelStart, editor->SelEnd);
  // The bytes are in the source's encoding; they go through UTF-8 only when the two encodings
  // differ.
  if (editor->Buffer.Encoding() != Buffer.Encoding()) {
    bytes = Buffer.FromUtf8(editor->Buffer.ToUtf8(bytes));
  }
  if (editor->Buffer.LineEnd() != Buffer.LineEnd() && HasLineBreak(bytes)) {
    bytes = WithLineEnds(bytes, Buffer.LineEndBytes());
  }
  // Text put into the clipboard stays selected: ClipPaste takes the clipboard's selection, and the
  // next copy replaces it.
  return InsertBytes(bytes, IsClipboard());
}

void TEditor::InsertTypedChar(char32_t ch) {
  std::string bytes = Buffer.EncodeChar(ch);
  if (bytes.empty()) {
    // The text's 8-bit code page has no such character: say so instead of dropping it.
    std::string shown = EncodeUtf8(ch);
    EditorDialog(edCharRefused, &shown);
    return;
  }
  UnpinBlock();
  // Overwriting selects the character under the cursor so that InsertBytes replaces it. At the end
  // of a line nothing is selected, which keeps the line break.
  if (Overwrite && !HasSelection() && CurPtr != LineEnd(CurPtr)) {
    SelStart = CurPtr;
    SelEnd = NextChar(CurPtr);
  }
  InsertBytes(bytes, false);
}

void TEditor::DeleteSelect() {
  if (!HasSelection()) return;
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  ReplaceText(SelStart, SelEnd - SelStart, {});
  BlockPinned = Selecting = false;
  // ReplaceText has already shifted CurPtr, so a cursor away from the deleted block keeps its
  // place in the text.
  SelStart = SelEnd = CurPtr;
  Update(ufView);
}

void TEditor::DeleteRange(size_t start, size_t end, bool delSelect) {
  if (delSelect && HasSelection()) {
    DeleteSelect();
    return;
  }
  if (end <= start) return;
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  const bool hadSelection = HasSelection();
  ReplaceText(start, end - start, {});
  SelStart = SelEnd = CurPtr;
  Update(hadSelection ? ufView : ufUpdate);
}

void TEditor::SetSelect(size_t newStart, size_t newEnd, bool curStart) {
  newStart = std::min(newStart, BufLen());
  newEnd = std::min(newEnd, BufLen());
  if (newEnd < newStart) std::swap(newStart, newEnd);
  uint8_t flags = ufUpdate;
  // An empty selection that only moves, say from 5 to 9, has no highlight to repaint. Going from
  // 5..9 to 5..12 does.
  if ((newStart != SelStart || newEnd != SelEnd) && (newStart != newEnd || SelStart != SelEnd)) {
    flags = ufView;
  }
  SelStart = newStart;
  SelEnd = newEnd;
  PlaceCursor(curStart ? newStart : newEnd);
  Update(flags);
}

void TEditor::SetCurPtr(size_t p, uint8_t selectMode) {
  p = std::min(p, BufLen());
  if (BlockPinned && !(selectMode & smExtend)) {
    PlaceCursor(p);  // a marked block stays where it is
    Update(ufUpdate);
    return;
  }
  // The anchor is the end that stays fixed while the cursor moves. With 4..9 selected and the
  // cursor at 9, extending to 2 keeps 4 and selects 2..4 with the cursor at 2, ready for the next
  // extension.
  size_t anchor;
  if (!(selectMode & smExtend)) {
    anchor = p;
  } else if (CurPtr == SelStart) {
    anchor = SelEnd;
  } else if (CurPtr == SelEnd) {
    anchor = SelStart;
  } else {
    anchor = CurPtr;  // the cursor is away from a marked block: select from the cursor
  }
  BlockPinned = false;
  if (p < anchor) {
    if (selectMode & smDouble) p = WordStartAt(p);
    SetSelect(p, anchor, true);
  } else {
    if (selectMode & smDouble) p = WordEndAt(p);
    SetSelect(anchor, p, false);
  }
}

void TEditor::StartSelect() {
  BlockPinned = false;
  SetSelect(CurPtr, CurPtr, false);
  Selecting = true;
}

// Pins the block only if it holds something; SetCurPtr then leaves it marked while the cursor
// moves without smExtend.
void TEditor::EndSelect() {
  Selecting = false;
  BlockPinned = HasSelection();
  Update(ufView);
}

void TEditor::HideSelect() {
  Selecting = false;
  BlockPinned = false;
  SetSelect(CurPtr, CurPtr, false);
}

void TEditor::Undo() {
  if (!CanUndo) return;
  // Undo changes the text behind ReplaceText's back: the remembered line is no longer known.
  indentStart_ = SIZE_MAX;
  std::optional<TextMark> mark = UndoBuffer.Undo(Buffer);
  if (!mark) return;
  Selecting = BlockPinned = false;
  // The marks are clamped to the length of the text as it is after the undo.
  SelStart = std::min(mark->SelStart, BufLen());
  SelEnd = std::min(mark->SelEnd, BufLen());
  PlaceCursor(mark->CurPtr);
  Modified = true;
  Update(ufView);
}

bool TEditor::ClipCopy() {
  if (Clipboard == nullptr || Clipboard == this || !HasSelection()) return false;
  bool done = Clipboard->InsertFrom(this);
  Selecting = false;
  Update(ufUpdate);
  return done;
}

void TEditor::ClipCut() {
  // Deletes only after a successful copy, so without a clipboard the selected text stays.
  if (ClipCopy()) DeleteSelect();
}

void TEditor::ClipPaste() {
  if (Clipboard == nullptr || Clipboard == this || !Clipboard->HasSelection()) return;
  UnpinBlock();
  InsertFrom(Clipboard);
}

void TEditor::CopyBlock() {
  if (!HasSelection()) return;
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  std::string block = GetText(SelStart, SelEnd);
  // Kept because ReplaceText pushes CurPtr behind the inserted copy, while the new block starts
  // here.
  size_t at = CurPtr;
  ReplaceText(at, 0, block);
  SelStart = at;
  SelEnd = at + block.size();
  Selecting = false;
  BlockPinned = true;
  PlaceCursor(at);
  Update(ufView);
}

void TEditor::MoveBlock() {
  // A cursor inside the block or at either edge leaves nothing to move.
  if (!HasSelection() || (CurPtr >= SelStart && CurPtr <= SelEnd)) return;
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  std::string block = GetText(SelStart, SelEnd);
  size_t at = CurPtr;
  // Removing the block first pulls later text forward: with block 10..15 and the cursor at 30, it
  // goes in at 25. A cursor before the block needs no correction.
  if (at > SelEnd) at -= block.size();
  ReplaceText(SelStart, block.size(), {});
  ReplaceText(at, 0, block);
  SelStart = at;
  SelEnd = at + block.size();
  Selecting = false;
  BlockPinned = true;
  PlaceCursor(at);
  Update(ufView);
}

void TEditor::DeleteBlock() {
  if (!HasSelection()) return;
  DeleteSelect();
}

// Copies only the blanks left of the cursor: with four leading spaces and the cursor after the
// second, the new line gets two. They are read before the insertion, and the outer scope makes
// line end and indent one undo step.
void TEditor::NewLine() {
  size_t p = LineStart(CurPtr);
  size_t i = p;
  while (i < CurPtr && (BufChar(i) == ' ' || BufChar(i) == '\t')) ++i;
  std::string indent = GetText(p, i);
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  InsertBytes(Buffer.LineEndBytes(), false);
  if (AutoIndent && !indent.empty()) InsertBytes(indent, false);
  NoteNewLineIndent();
}

void TEditor::NoteNewLineIndent() {
  // A line left empty by an earlier Enter loses its blanks now that the cursor is below it.
  DropUnusedIndent();
  const size_t start = LineStart(CurPtr);
  // Remembered only if the cursor stands at the line's end with something before it; whether that
  // is all blanks is checked in DropUnusedIndent.
  if (CurPtr > start && CurPtr == LineEnd(CurPtr)) {
    indentStart_ = start;
    indentEnd_ = CurPtr;
  }
}

void TEditor::DropUnusedIndent() {
  if (indentStart_ == SIZE_MAX) return;
  const size_t start = indentStart_, end = indentEnd_;
  if (CurPtr >= start && CurPtr <= end && LineStart(CurPtr) == start) return;  // still there
  // Forgotten before the checks and the deletion, so each remembered line is tried once and
  // ReplaceText has no range left to shift.
  indentStart_ = SIZE_MAX;
  // Only while the line is still the blanks alone, from its start to its end.
  if (end <= start || end > BufLen() || LineStart(start) != start || LineEnd(start) != end) return;
  for (size_t p = start; p < end; ++p)
    if (BufChar(p) != ' ' && BufChar(p) != '\t') return;
  Lock();
  {
    UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
    ReplaceText(start, end - start, {});
  }
  Unlock();
}
