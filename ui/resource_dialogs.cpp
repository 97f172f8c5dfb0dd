/*
 * Loads a dialog by name and runs it through the application, letting go of ownership only once
 * both are known to exist.
 */
#include "ui/resource_dialogs.h"

#include "tv/app/program.h"
#include "tv/views/view.h"
#include "ui/program_resources.h"

uint16_t ExecuteResourceDialog(std::string_view name, void* data) {
  TProgram* app = TProgram::Application;
  std::unique_ptr<TView> dialog = GetResource<TView>(name);
  if (!app || !dialog) return cmCancel;
  return app->ExecuteDialog(dialog.release(), data);
}
