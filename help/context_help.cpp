#include "help/context_help.h"

#include <memory>

#include "base/help_contexts.h"
#include "base/message_numbers.h"
#include "help/help_file_name.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/controls/message_hook.h"
#include "tv/help/help_file.h"
#include "tv/windows/help_window.h"
#include "ui/show_message.h"

bool HelpActive = false;

void RunHelpWindow(uint16_t context) {
  auto file = std::make_unique<THelpFile>(HelpFileName());
  // A file that is there but is no help file, or whose index is damaged, cannot be read any
  // better than a missing one.
  if (file->Status != hfOk) {
    ShowMessage(msgHelpFileOpen, {}, mfError | mfOKButton);
    return;
  }
  TProgram* app = TProgram::Application;
  if (!app || !TProgram::Desktop) return;
  auto* window = new THelpWindow(std::move(file), context);
  window->HelpCtx = hcHelpWindow;
  if (app->ValidView(window)) {
    TProgram::Desktop->ExecView(window);
    delete window;
  }
}

void ShowContextHelp(uint16_t context) {
  if (HelpActive) return;
  HelpActive = true;
  RunHelpWindow(context);
  HelpActive = false;
}
