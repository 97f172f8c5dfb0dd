#include "app/register_program.h"

#include "app/check_mark_menu_bar.h"
#include "editor/tex_edit_window.h"
#include "tv/controls/scroll_bar.h"
#include "tv/editors/register_editors.h"
#include "tv/gadgets/register_gadgets.h"
#include "tv/help/help_viewer.h"
#include "tv/menus/register_menus.h"
#include "tv/objects/register_objects.h"
#include "tv/objects/streamable.h"
#include "tv/views/frame.h"
#include "tv/windows/edit_window.h"
#include "tv/windows/help_window.h"

namespace {

// The view core has no registration routine of its own yet. An editor window is stored with
// its frame and scroll bars, so these two must be known to store and load one.
void RegisterWindowParts() {
  if (!FindBuilder(2)) RegisterType<TFrame>(2, "TFrame");
  if (!FindBuilder(3)) RegisterType<TScrollBar>(3, "TScrollBar");
}

}  // namespace

void RegisterProgramTypes() {
  RegisterObjects();
  RegisterWindowParts();
  RegisterMenus();
  RegisterCheckMenuBar();
  RegisterEditors();
  RegisterEditWindow();
  RegisterHelpViewer();
  RegisterHelpWindow();
  RegisterGadgets();
  RegisterTeXEditors();
}
