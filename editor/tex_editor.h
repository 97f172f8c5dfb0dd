// TTeXEditor: the editor view of every LaTeX editor window, the clipboard's included. It is the
// framework's file editor under its own stream type (its stored form adds nothing), with the
// environment-aware new-line routine and the search-and-replace loop of the LaTeX editor, and
// the editing steps by which the window's LaTeX-aware operations change the text: each is one
// undo step, and the cursor, the selection and the view behave as they do for the keys the
// operation stands for. It keeps the index of the names its text defines, which the command
// check consults, up to date with every edit.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "dictionary/defined_names.h"
#include "editor/new_line.h"
#include "tv/editors/file_editor.h"

class TTeXEditor : public TFileEditor {
 public:
  TTeXEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
             TIndicator* indicator, std::string_view fileName);
  explicit TTeXEditor(TStream& s);
  ~TTeXEditor() override;

  static constexpr uint16_t kStreamType = 6072;
  uint16_t StreamType() const override { return kStreamType; }

  // Enter indents by the LaTeX nesting; without it AutoIndent decides. Set by the window's
  // options, never stored.
  bool EnvIndent = true;
  TNewLineRule NewLineRule() const { return {EnvIndent, AutoIndent}; }

  // The line end and the indentation NewLineBytes gives, in place of the selection if there is
  // one; one undo step.
  void NewLine() override;
  // The framework's search loop, plus efFromStart: the search begins at the start of the text,
  // and the cursor goes back where it was when nothing is found.
  void DoSearchReplace() override;

  // The names the text defines for itself (\newcommand and its relatives).
  const DefinedNames& Definitions() const { return definitions_; }

  // Replaces count bytes at pos by bytes as one undo step of its own (its undo restores the
  // cursor and selection of now) and puts the cursor at cursor, an offset of the changed text,
  // without a selection. Nothing is recorded when nothing changes.
  void ReplaceAsStep(size_t pos, size_t count, std::string_view bytes, size_t cursor);
  // Types ch as a typed key does: in place of the selection, overwriting in overwrite mode;
  // consecutive typing is one undo step.
  void TypeChar(char32_t ch);
  // Moves the cursor to p as a cursor key does: with extend, or while a block is being marked,
  // the selection grows from its anchor; otherwise it goes (a marked block stays).
  void MoveCursor(size_t p, bool extend);
  // Ends the undo step that typing or deleting keeps open, so the next change starts its own.
  void SealUndoStep() { UndoBuffer.Seal(); }
  // The undo steps recorded.
  size_t UndoStepCount() const { return UndoBuffer.GroupCount(); }

  // The bracket pair at these two offsets is drawn in the signal colour (colour 5, which lies
  // outside the editor's palette) until HideBrackets; a cell keeps it only while its character
  // is still there. The cells follow the text when the view scrolls.
  void ShowBrackets(size_t bracket, size_t partner);
  void HideBrackets();

  // The framework's drawing, then the highlighted brackets.
  void Draw() override;

 private:
  // Indexes the text loaded so far and follows its edits from now on.
  void FollowText();

  struct TShownBracket {
    size_t Offset;
    char Char;
  };
  std::array<std::optional<TShownBracket>, 2> shownBrackets_;
  DefinedNames definitions_;
};
