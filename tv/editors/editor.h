// TEditor: the framework's text editor view. It holds one text (tv/editors/text_buffer.h), a
// cursor and a selection as byte offsets, draws the visible part (characters by the display
// rule, tabs expanded, the selection in colour 2), and turns keys into editing through its three
// key tables (tv/editors/editor_keys.h). Every change goes through the undo log.
//
// Selection: SelStart..SelEnd, normally with the cursor at one end. A block marked with Ctrl+K B
// and Ctrl+K K is "pinned": it stays while the cursor moves, so that Ctrl+K C/V/Y can copy, move
// or delete it at the cursor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/editors/editor_dialog.h"
#include "tv/editors/editor_keys.h"
#include "tv/editors/text_buffer.h"
#include "tv/editors/undo_log.h"
#include "tv/views/view.h"

class TScrollBar;
class TIndicator;

// Select modes of SetCurPtr: extend the selection from its anchor; extend by whole words.
inline constexpr uint8_t smExtend = 0x01, smDouble = 0x02;
// What DoUpdate has to refresh: cursor and indicator, the cursor's line, the whole view.
inline constexpr uint8_t ufUpdate = 0x01, ufLine = 0x02, ufView = 0x04;

class TEditor : public TView {
 public:
  TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
          TIndicator* indicator);
  // Stream constructor: the view, its scroll bars and indicator (as peers) and a flags byte
  // (kStoredCanUndo, kStoredClipboard, kStoredFileOnDisk); the text starts empty.
  explicit TEditor(TStream& s);
  static constexpr uint8_t kStoredCanUndo = 0x01, kStoredClipboard = 0x02, kStoredFileOnDisk = 0x04;
  ~TEditor() override;

  TScrollBar* HScrollBar = nullptr;
  TScrollBar* VScrollBar = nullptr;
  TIndicator* Indicator = nullptr;
  TextBuffer Buffer;

  size_t CurPtr = 0;    // cursor offset
  TPoint CurPos;        // cursor column and line, from 0
  TPoint Delta;         // first visible column and line
  TPoint Limit;         // columns and lines the scroll bars span
  size_t SelStart = 0;  // selection [SelStart, SelEnd)
  size_t SelEnd = 0;
  bool Overwrite = false;
  bool AutoIndent = true;
  bool Modified = false;
  bool Selecting = false;    // Ctrl+K B is marking a block: cursor moves extend the selection
  bool BlockPinned = false;  // the selection is a marked block that survives cursor moves
  bool CanUndo = true;       // changes are recorded for Undo
  // Read from a stream: the stored editor was the clipboard then (so that a loader can give
  // the clipboard's place back to the clipboard and to nothing else).
  bool StoredAsClipboard = false;
  // Read from a stream: the text had a file on disk when it was stored (HasFileOnDisk), so a
  // file missing now was deleted in between.
  bool StoredWithFile = false;
  bool IsValid = true;
  int LockCount = 0;
  uint8_t UpdateFlags = 0;
  uint8_t KeyState = 0;  // key table for the next key (after Ctrl+Q or Ctrl+K), 0 normally

  // The editor whose selection is the clipboard's content; set by the program.
  static inline TEditor* Clipboard = nullptr;

  // ---- the text ----
  size_t BufLen() const { return Buffer.Length(); }
  char BufChar(size_t p) const { return Buffer.At(p); }
  std::string GetText(size_t from, size_t to) const { return Buffer.Text(from, to); }
  size_t LineCount() const { return Buffer.LineCount(); }
  size_t LineStart(size_t p) const { return Buffer.LineStartAt(p); }
  // End of the line's content (before its line end).
  size_t LineEnd(size_t p) const { return Buffer.LineEndAt(p); }
  // Start of the next line (the end of the text on the last line).
  size_t NextLine(size_t p) const { return Buffer.NextLineStart(p); }
  size_t PrevLine(size_t p) const { return Buffer.PrevLineStart(p); }
  size_t NextChar(size_t p) const { return Buffer.NextChar(p); }
  size_t PrevChar(size_t p) const { return Buffer.PrevChar(p); }
  // After the word at p and the non-word characters behind it.
  size_t NextWord(size_t p) const;
  // Start of the word before p (skipping non-word characters first).
  size_t PrevWord(size_t p) const;
  // The position count lines below (above, if negative) p in the same column, as far as the
  // text reaches; p itself when there is no such line.
  size_t LineMove(size_t p, int count) const;
  // Column of target in its line (tabs expanded).
  int CharPos(size_t target) const { return static_cast<int>(Buffer.ColumnOf(target)); }
  // The position at column target of the line that holds p.
  size_t CharPtr(size_t p, int target) const;
  // Start of the line with the given number (the end of the text past the last line).
  size_t LineStartOf(int line) const;
  bool HasSelection() const { return SelStart != SelEnd; }
  bool IsClipboard() const { return Clipboard == this; }

  // Replaces the whole text by loaded bytes (encoding and line end as detected); the cursor goes
  // to the start, the undo log is cleared, Modified becomes false.
  void SetText(std::string_view bytes);
  // Starts editing the text Buffer was just loaded with, as SetText does.
  void TextLoaded();

  // ---- editing ----
  // Inserts UTF-8 text (converted to the text's encoding, its line ends to the text's line end)
  // in place of the selection, or at the cursor; with selectText the inserted text is selected.
  bool InsertText(std::string_view text, bool selectText);
  // The same for bytes already in the text's encoding.
  bool InsertBytes(std::string_view bytes, bool selectText);
  // Inserts a paste from the terminal as one undo step, in place of the selection: its bytes
  // as they came (converted for an 8-bit text), every line end (CR, LF or CR LF: terminals send
  // CR) made the text's line end, nothing indented, no byte taken as a key. A paste with a
  // character the text's encoding cannot hold is refused as a whole (edPasteRefused); false
  // then.
  bool PasteText(std::string_view text);
  // Inserts the selection of editor (converted when the encodings or line ends differ); the
  // insertion is selected when this is the clipboard.
  bool InsertFrom(TEditor* editor);
  void DeleteSelect();
  // Deletes the selection when delSelect and there is one, else [start, end).
  void DeleteRange(size_t start, size_t end, bool delSelect);
  // Selection [newStart, newEnd) with the cursor at its start or end.
  void SetSelect(size_t newStart, size_t newEnd, bool curStart);
  // Moves the cursor; selectMode smExtend extends the selection from its anchor.
  void SetCurPtr(size_t p, uint8_t selectMode);
  void StartSelect();
  void EndSelect();
  void HideSelect();
  void Undo();
  bool ClipCopy();
  void ClipCut();
  void ClipPaste();
  // Ctrl+K C, V and Y: copy or move the marked block to the cursor, delete it.
  void CopyBlock();
  void MoveBlock();
  void DeleteBlock();
  // The new-line routine of Enter: the line end, then the indentation left of the cursor when
  // AutoIndent is on.
  virtual void NewLine();
  // The blanks Enter gave a new line do not stay on a line left empty: once the cursor has left
  // that line (by a move, a click or another Enter) while it still holds nothing but them, they
  // are taken away. Runs after every event the editor handles; a window that moves the cursor
  // on its own calls it too.
  void DropUnusedIndent();
  // Makes every edit until the returned scope ends one undo step, for operations of the
  // program that change the text in many steps.
  class UndoScope UndoGroup();

  // ---- search ----
  void Find();
  void Replace();
  // Finds findStr (UTF-8) forward from the cursor with the options (efCaseSensitive,
  // efWholeWordsOnly); a match is selected, the cursor after it, and scrolled into view.
  bool Search(std::string_view findStr, uint16_t opts);
  // The search and replace loop run by Find, Replace and Search Again.
  virtual void DoSearchReplace();
  // The framework's loop of DoSearchReplace: search, ask, replace, again while replacing all.
  // Returns whether any match was found.
  bool SearchReplaceLoop();

  // ---- view ----
  void TrackCursor(bool center);
  void ScrollTo(int x, int y);
  bool CursorVisible() const { return CurPos.y >= Delta.y && CurPos.y < Delta.y + Size.y; }
  // Suspend and resume the updates of view, scroll bars and indicator.
  void Lock() { ++LockCount; }
  void Unlock();
  void Update(uint8_t flags);
  void DoUpdate();
  // The text position under a point of the view.
  size_t GetMousePtr(TPoint local) const;
  // Enables the editing commands for the current state (while the editor is active).
  virtual void UpdateCommands();
  // Turns a key event into an editor command through the key tables.
  void ConvertEvent(TEvent& event);

  void Draw() override;
  bool FillsExtent() const override { return true; }
  void WholeViewChanged() override { linesOnly_ = false; }
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  std::string_view GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override { return 70; }
  void Store(TStream& s) const override;

 protected:
  // The one edit primitive: replaces count bytes at pos, records it for Undo, shifts cursor and
  // selection over the change and marks the text modified.
  void ReplaceText(size_t pos, size_t count, std::string_view bytes);
  // Cursor to p without touching the selection.
  void PlaceCursor(size_t p);
  TextMark Mark() const { return {CurPtr, SelStart, SelEnd}; }
  // Drops a pinned block (the selection collapses at the cursor) before an ordinary edit.
  void UnpinBlock();
  // Carries out an editor command; false when it is none of the editor's.
  virtual bool DoCommand(uint16_t command, uint8_t selectMode);
  // Whether the text lies in a file on disk (stored as kStoredFileOnDisk); a plain editor has
  // none.
  virtual bool HasFileOnDisk() const { return false; }
  void InsertTypedChar(char32_t ch);
  void HandleMouse(TEvent& event);
  // Start and end of the word at p (p itself when no word character is there).
  size_t WordStartAt(size_t p) const;
  size_t WordEndAt(size_t p) const;

  UndoLog UndoBuffer;

 protected:
  // After Enter: remembers the cursor's line when it holds only the blanks just inserted, the
  // cursor at their end (DropUnusedIndent).
  void NoteNewLineIndent();

 private:
  void Init();
  // The line start and end of the line NoteNewLineIndent remembered (indentStart_ is SIZE_MAX
  // while there is none); kept in step with every edit by ReplaceText.
  size_t indentStart_ = SIZE_MAX;
  size_t indentEnd_ = 0;
  void RefreshCurPos();
  // Text lines [dirtyFirst_, dirtyLast_] changed in place (no line end added or removed);
  // linesOnly_ while nothing else asked for the whole view since it was last drawn.
  void MarkLineChanged(size_t line);
  size_t dirtyFirst_ = SIZE_MAX;
  size_t dirtyLast_ = 0;
  bool linesOnly_ = false;
};

// Opens an undo group that covers every edit until it ends (see UndoLog::BeginCompound).
class UndoScope {
 public:
  UndoScope(UndoLog& log, UndoLog::Kind kind, const TextMark& mark) : log_(log) {
    log_.BeginCompound(kind, mark);
  }
  ~UndoScope() { log_.EndCompound(); }
  UndoScope(const UndoScope&) = delete;
  UndoScope& operator=(const UndoScope&) = delete;

 private:
  UndoLog& log_;
};

inline UndoScope TEditor::UndoGroup() {
  return UndoScope(UndoBuffer, UndoLog::Kind::Edit, Mark());
}
