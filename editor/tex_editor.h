// TTeXEditor: the editor view of every LaTeX editor window, the clipboard's included. It is the
// framework's file editor under its own stream type (its stored form adds nothing); the
// environment-aware new-line routine and search-and-replace loop override the editor's NewLine
// and DoSearchReplace here. It keeps the index of the names its text defines, which the command
// check consults, up to date with every edit.
#pragma once

#include <string_view>

#include "dictionary/defined_names.h"
#include "tv/editors/file_editor.h"

class TTeXEditor : public TFileEditor {
 public:
  TTeXEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
             TIndicator* indicator, std::string_view fileName);
  explicit TTeXEditor(TStream& s);
  ~TTeXEditor() override;

  static constexpr uint16_t kStreamType = 6072;
  uint16_t StreamType() const override { return kStreamType; }

  // The framework's search loop, plus efFromStart: the search begins at the start of the text,
  // and the cursor goes back where it was when nothing is found.
  void DoSearchReplace() override;

  // The names the text defines for itself (\newcommand and its relatives).
  const DefinedNames& Definitions() const { return definitions_; }

 private:
  // Indexes the text loaded so far and follows its edits from now on.
  void FollowText();

  DefinedNames definitions_;
};
