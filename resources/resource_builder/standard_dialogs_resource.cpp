/*
 * Makes the file, change-directory and colour dialogs from the standard dialog classes and gives
 * each its help context. The file dialogs differ only in the values of one table, which is
 * searched by resource name.
 */
#include "resources/resource_builder/standard_dialogs_resource.h"

#include "base/help_contexts.h"
#include "tv/colordlg/color_dialog.h"
#include "tv/colordlg/color_groups.h"
#include "tv/filedlg/ch_dir_dialog.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "ui/nav_file_dialog.h"

namespace {

// History lists of the name fields.
constexpr uint8_t kOpenHistory = 1, kSaveAsHistory = 2, kChDirHistory = 3, kSubstitutionHistory = 4;

struct FileDialogSpec {
  std::string_view resource;
  std::string_view mask;
  std::string_view title;
  uint16_t options;
  uint8_t history;
  uint16_t helpCtx;
};

// The three open dialogs share one history list, so a name entered in one is offered in the
// others; the substitution list and Save As keep theirs apart.
constexpr FileDialogSpec kFileDialogs[] = {
    {"FileOpenDialog", "*.*", "Datei öffnen", fdOpenButton, kOpenHistory, hcFileOpenDialog},
    {"FileOpenDialogTeX", "*.TeX", "TeX-Datei öffnen", fdOpenButton, kOpenHistory,
     hcCommand(cmOpenTex)},
    {"FileOpenDialogSty", "*.Sty", "Style-Datei öffnen", fdOpenButton, kOpenHistory,
     hcCommand(cmOpenSty)},
    {"FileOpenDialogSub", "*.sub", "Ersetzungsliste anwenden", fdOKButton, kSubstitutionHistory,
     hcCommand(cmSubstitutionList)},
    {"SaveAsDialog", "*.*", "Speichern unter", fdOKButton, kSaveAsHistory, hcSaveAsDialog},
};

}  // namespace

std::unique_ptr<TNavDialog> BuildFileDialog(std::string_view resourceName) {
  for (const FileDialogSpec& spec : kFileDialogs) {
    if (spec.resource != resourceName) continue;
    // The flag is added here for every row, so a new table row cannot leave it out and read a
    // directory while the file is being built.
    auto dialog = std::make_unique<TNavFileDialog>(spec.mask, spec.title, "~N~ame",
                                                   spec.options | fdNoLoadDir, spec.history);
    dialog->HelpCtx = spec.helpCtx;
    return dialog;
  }
  // Names are compared exactly, including case: "fileopendialog" ends here.
  return nullptr;
}

std::unique_ptr<TNavDialog> BuildChDirDialog() {
  auto dialog = std::make_unique<TChDirDialog>(cdNoLoadDir, kChDirHistory);
  dialog->HelpCtx = hcChDirDialog;
  return dialog;
}

std::unique_ptr<TNavDialog> BuildColorSelectDialog() {
  auto dialog = std::make_unique<TColorDialog>("", AppColorGroups());
  dialog->HelpCtx = hcColorSelectDialog;
  return dialog;
}
