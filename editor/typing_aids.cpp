#include "editor/typing_aids.h"

#include <algorithm>

#include "editor/key_classes.h"
#include "editor/tex_edit_window.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

bool ShiftHeld() {
  return (TView::ShiftState() & kb::Shift) != 0;
}

}  // namespace

char UmlautQuoteLetter(char32_t ch) {
  switch (ch) {
    case U'ü':
      return 'u';
    case U'Ü':
      return 'U';
    case U'ö':
      return 'o';
    case U'Ö':
      return 'O';
    case U'ä':
      return 'a';
    case U'Ä':
      return 'A';
    case U'ß':
      return 's';
    default:
      return 0;
  }
}

void ConvertUmlautKey(TTeXEditWindow& window, TEvent& event) {
  TTeXEditor* editor = window.TeXEditor();
  const char letter = UmlautQuoteLetter(KeyChar(event));
  if (!editor || event.What != evKeyDown || letter == 0) return;
  editor->TypeChar(U'"');
  event.KeyDown.KeyCode =
      static_cast<uint16_t>((event.KeyDown.KeyCode & 0xFF00) | static_cast<unsigned char>(letter));
  event.KeyDown.Char = static_cast<unsigned char>(letter);
}

bool AlignmentTab(TTeXEditWindow& window) {
  TTeXEditor* editor = window.TeXEditor();
  if (!editor) return false;
  const TextBuffer& text = editor->Buffer;
  const size_t cursor = editor->CurPtr;
  const size_t line = text.LineOf(cursor);
  if (line == 0) return false;
  const int column = editor->CharPos(cursor);
  // Where Up would put the cursor, then where word-right would take it from there.
  const size_t above = editor->LineMove(cursor, -1);
  if (editor->CharPos(above) < column) return false;
  const size_t word = editor->NextWord(above);
  if (text.LineOf(word) >= line) return false;
  const int wordColumn = editor->CharPos(word);
  if (wordColumn <= column) return false;
  // The replayed cursor keys of the aid would leave no selection behind.
  if (editor->HasSelection()) editor->HideSelect();
  editor->SealUndoStep();
  for (int i = column; i < wordColumn; ++i) editor->TypeChar(U' ');
  editor->SealUndoStep();
  return true;
}

bool TidyJoin(TTeXEditWindow& window) {
  TTeXEditor* editor = window.TeXEditor();
  if (!editor || editor->HasSelection()) return false;
  const TextBuffer& text = editor->Buffer;
  const size_t length = text.Length();
  const size_t cursor = editor->CurPtr;
  const size_t lineEnd = text.LineEndAt(cursor);
  size_t at = cursor;  // the character at the cursor once the blanks before the line end went
  // Trailing blanks go first when a line follows.
  bool blanksOnly = true;
  for (size_t p = cursor; p < lineEnd && blanksOnly; ++p) blanksOnly = IsBlank(text.At(p));
  if (blanksOnly && lineEnd < length && text.NextLineStart(cursor) < length) at = lineEnd;
  if (at >= length || !IsLineBreak(text.At(at))) return false;
  // The join; a run of blanks at the join point shrinks to its last blank.
  size_t end = text.NextChar(at);
  if (end + 1 < length && IsBlank(text.At(end))) {
    while (end + 2 < length && IsBlank(text.At(end + 1))) ++end;
  }
  editor->ReplaceAsStep(cursor, end - cursor, {}, cursor);
  return true;
}

namespace {

// Line by line, as Up and Down would go (a short line in between takes the column with it).
void MoveLinesTo(TTeXEditor& editor, int line) {
  size_t p = editor.CurPtr;
  int at = editor.CurPos.y;
  while (at != line) {
    const size_t next = editor.LineMove(p, at < line ? 1 : -1);
    if (next == p) break;  // the end of the text
    p = next;
    at += at < line ? 1 : -1;
  }
  if (p != editor.CurPtr) editor.MoveCursor(p, false);
}

}  // namespace

void GoToWindowTop(TTeXEditWindow& window) {
  TTeXEditor* editor = window.TeXEditor();
  if (editor && editor->CurPos.y > editor->Delta.y) MoveLinesTo(*editor, editor->Delta.y);
}

void GoToWindowBottom(TTeXEditWindow& window) {
  TTeXEditor* editor = window.TeXEditor();
  if (!editor) return;
  const int last = editor->Delta.y + std::max(1, editor->Size.y) - 1;
  if (editor->CurPos.y < last) MoveLinesTo(*editor, last);
}

void NoteWantedColumn(TTeXEditWindow& window, uint16_t keyCode) {
  if (!window.Options.KeepColumn) return;
  if (!IsVerticalKey(keyCode)) {
    window.WantedColumn = -1;
  } else if (window.WantedColumn < 0 && window.Editor) {
    window.WantedColumn = window.Editor->CurPos.x;
  }
}

void RestoreWantedColumn(TTeXEditWindow& window, uint16_t keyCode) {
  TTeXEditor* editor = window.TeXEditor();
  if (!window.Options.KeepColumn || !IsVerticalKey(keyCode) || window.WantedColumn < 0 || !editor) {
    return;
  }
  const size_t target = editor->Buffer.PosOfColumn(editor->LineStart(editor->CurPtr),
                                                   static_cast<size_t>(window.WantedColumn));
  if (target != editor->CurPtr) editor->MoveCursor(target, ShiftHeld());
}
