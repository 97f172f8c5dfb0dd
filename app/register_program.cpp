#include "app/register_program.h"

#include "editor/find_dialogs.h"
#include "editor/tex_edit_window.h"
#include "help/latex_browser.h"
#include "tv/app/register_app.h"
#include "tv/colordlg/register_color_dialogs.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/editors/editor_clipboard_access.h"
#include "tv/editors/register_editors.h"
#include "tv/gadgets/register_gadgets.h"
#include "tv/help/help_viewer.h"
#include "tv/menus/register_menus.h"
#include "tv/nav/registration.h"
#include "tv/objects/register_objects.h"
#include "tv/windows/calculator.h"
#include "tv/windows/edit_window.h"
#include "tv/windows/help_window.h"
#include "ui/check_mark_menu_bar.h"
#include "ui/nav_file_dialog.h"

void RegisterProgramTypes() {
  RegisterObjects();
  RegisterNavViews();  // the core views first
  RegisterAppViews();
  RegisterNavDialogs();
  RegisterNavFileDialogs();  // the standard dialogs first
  RegisterColorDialogs();
  RegisterMenus();
  RegisterCheckMenuBar();
  RegisterEditors();
  RegisterEditWindow();
  RegisterHelpViewer();
  RegisterHelpWindow();
  RegisterGadgets();
  RegisterCalculator();
  RegisterTeXEditors();
  RegisterFindDialogs();
  RegisterLatexBrowser();
  // Not a stream type, but the same one-time wiring: the dialogs' input lines reach the
  // clipboard editor.
  InstallEditorClipboardAccess();
}
