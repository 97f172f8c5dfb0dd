/*
 * Loads a dialog by name from the resources and runs it on data; without an application or dialog
 * it reports cmCancel.
 */
#include "app/resource_dialogs.h"

#include "app/program_resources.h"
#include "tv/views/program.h"
#include "tv/views/view.h"

uint16_t ExecuteResourceDialog(std::string_view name, void* data) {
  TProgram* app = TProgram::Application;
  std::unique_ptr<TView> dialog = GetResource<TView>(name);
  if (!app || !dialog) return cmCancel;
  return app->ExecuteDialog(dialog.release(), data);
}
