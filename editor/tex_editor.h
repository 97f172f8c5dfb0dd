// TTeXEditor: the editor view of every LaTeX editor window, the clipboard's included. It is the
// framework's file editor under its own stream type, with no fields of its own; the
// environment-aware new-line routine and search-and-replace loop override the editor's NewLine
// and DoSearchReplace here.
#pragma once

#include "tv/editors/file_editor.h"

class TTeXEditor : public TFileEditor {
 public:
  using TFileEditor::TFileEditor;

  static constexpr uint16_t kStreamType = 6072;
  uint16_t StreamType() const override { return kStreamType; }

  // The framework's search loop, plus efFromStart: the search begins at the start of the text,
  // and the cursor goes back where it was when nothing is found.
  void DoSearchReplace() override;
};
