#include "ui/file_open_dialog.h"

#include <memory>

#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/filedlg/file_dialog.h"
#include "ui/program_resources.h"

std::optional<std::string> ChooseFile(std::string_view resourceName, std::string_view initialName) {
  TProgram* app = TProgram::Application;
  std::unique_ptr<TFileDialog> made = GetResource<TFileDialog>(resourceName);
  if (!app || !made) return std::nullopt;
  // Host paths are taken whole, so the name is read from the dialog, not from its record.
  made->MaxPathLength = 0;
  TFileDialog* dialog = made.release();
  if (!app->ValidView(dialog)) return std::nullopt;  // destroyed there

  TFileNameRec record;
  PutFileNameRec(record, initialName);
  dialog->SetData(&record);
  const uint16_t result =
      TProgram::Desktop ? TProgram::Desktop->ExecView(dialog) : app->ExecView(dialog);
  std::optional<std::string> chosen;
  if (result != cmCancel) chosen = dialog->GetFileName();
  delete dialog;
  return chosen;
}
