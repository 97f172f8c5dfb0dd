// Stream samples of the editors and their windows (on the world's text file, which loading
// opens again), the find and replace dialogs, and the help viewer and window (on the world's
// compiled help file).
#pragma once

#include <memory>

#include "editor/find_dialogs.h"
#include "editor/tex_edit_window.h"
#include "editor/tex_editor.h"
#include "tests/app/streams/sample_table.h"
#include "tv/editors/editor.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/file_editor.h"
#include "tv/editors/indicator.h"
#include "tv/help/help_file.h"
#include "tv/help/help_viewer.h"
#include "tv/windows/edit_window.h"
#include "tv/windows/help_window.h"

namespace stream_samples {

// A selection, a cursor and a scroll position inside the world's text.
inline void PlaceInText(TFileEditor* e) {
  e->SetSelect(21, 33, false);
  e->ScrollTo(2, 1);
}

inline void AddEditorSamples(TSampleTable& t) {
  AddSample<TEditor>(t, 70, [](const TStreamWorld&) {
    auto* e = Varied(new TEditor(TRect(1, 1, 40, 10), nullptr, nullptr, nullptr), 70);
    e->CanUndo = false;
    e->InsertText("Der Text selbst wird nicht gespeichert.", false);
    return e;
  });
  AddSample<TFileEditor>(t, 72, [](const TStreamWorld& world) {
    auto* e =
        Varied(new TFileEditor(TRect(1, 1, 40, 10), nullptr, nullptr, nullptr, world.TextFile), 72);
    PlaceInText(e);
    return e;
  });
  AddSample<TTeXEditor>(t, TTeXEditor::kStreamType, [](const TStreamWorld& world) {
    auto* e = new TTeXEditor(TRect(1, 1, 60, 20), nullptr, nullptr, nullptr, world.TextFile);
    PlaceInText(e);
    return e;
  });
  AddSample<TIndicator>(t, 73, [](const TStreamWorld&) {
    auto* i = Varied(new TIndicator(TRect(2, 22, 16, 23)), 73);
    i->SetValue({4, 9}, true);
    return i;
  });
  // 74 is the framework's number of the edit window; it is read as the edit window, which
  // stores itself under 6074.
  for (uint16_t type : {uint16_t{74}, TEditWindow::kStreamType}) {
    AddSample<TEditWindow>(t, type, [](const TStreamWorld& world) {
      auto* w = new TEditWindow(TRect(0, 0, 80, 23), world.TextFile, 2);
      w->WinCommand = 1234;
      PlaceInText(w->Editor);
      return w;
    });
  }
  AddSample<TTeXEditWindow>(t, TTeXEditWindow::kStreamType, [](const TStreamWorld& world) {
    auto* w = new TTeXEditWindow(TRect(0, 0, 80, 23), world.TextFile, 3);
    w->Marker = {7, 3};
    w->ZoomRect = TRect(1, 1, 60, 20);
    PlaceInText(w->Editor);
    return w;
  });

  AddSample<TFindDialog>(t, TFindDialog::kStreamType, [](const TStreamWorld&) {
    std::unique_ptr<TFindDialog> d = MakeFindDialog();
    TFindDialogRec rec("\\section", efCaseSensitive | efFromStart);
    d->SetData(&rec);
    return d.release();
  });
  AddSample<TReplaceDialog>(t, TReplaceDialog::kStreamType, [](const TStreamWorld&) {
    std::unique_ptr<TReplaceDialog> d = MakeReplaceDialog();
    TReplaceDialogRec rec("Bild", "Abbildung", efWholeWordsOnly | efReplaceAll);
    d->SetData(&rec);
    return d.release();
  });

  AddSample<THelpViewer>(t, kHelpViewerStreamType, [](const TStreamWorld& world) {
    auto* v = Varied(new THelpViewer(TRect(1, 1, 40, 10), nullptr, nullptr,
                                     std::make_unique<THelpFile>(world.HelpFile), kSampleHelpStart),
                     110);
    v->SelectRef(0);
    return v;
  });
  AddSample<THelpWindow>(t, kHelpWindowStreamType, [](const TStreamWorld& world) {
    auto* w = new THelpWindow(TRect(5, 4, 75, 19), std::make_unique<THelpFile>(world.HelpFile),
                              kSampleHelpOther);
    w->Viewer->SelectRef(0);
    return w;
  });
}

}  // namespace stream_samples
