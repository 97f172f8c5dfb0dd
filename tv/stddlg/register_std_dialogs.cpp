/*
 * Registers the standard file, directory and colour dialogs, with the views and collections they
 * are built from, under their stream ids and class names.
 */
#include "tv/stddlg/register_std_dialogs.h"

#include "tv/objects/streamable.h"
#include "tv/stddlg/ch_dir_dialog.h"
#include "tv/stddlg/color_dialog.h"
#include "tv/stddlg/color_display.h"
#include "tv/stddlg/color_lists.h"
#include "tv/stddlg/color_selector.h"
#include "tv/stddlg/dir_collection.h"
#include "tv/stddlg/dir_list_box.h"
#include "tv/stddlg/file_collection.h"
#include "tv/stddlg/file_dialog.h"
#include "tv/stddlg/file_info_pane.h"
#include "tv/stddlg/file_input_line.h"
#include "tv/stddlg/file_list.h"
#include "tv/stddlg/mono_selector.h"
#include "tv/stddlg/std_dialog_ids.h"

// Each line names one class three times: as template argument, in the id constant and as text, for
// example TFileList, kStreamFileList and "TFileList". The compiler does not check that the three
// agree, so a line copied for a new class needs all of them changed. No flag is kept here, so
// every call issues all the registrations again.
void RegisterStdDialogs() {
  RegisterType<TFileInputLine>(kStreamFileInputLine, "TFileInputLine");
  RegisterType<TFileCollection>(kStreamFileCollection, "TFileCollection");
  RegisterType<TFileList>(kStreamFileList, "TFileList");
  RegisterType<TFileInfoPane>(kStreamFileInfoPane, "TFileInfoPane");
  RegisterType<TFileDialog>(kStreamFileDialog, "TFileDialog");
  RegisterType<TDirCollection>(kStreamDirCollection, "TDirCollection");
  RegisterType<TDirListBox>(kStreamDirListBox, "TDirListBox");
  RegisterType<TChDirDialog>(kStreamChDirDialog, "TChDirDialog");
  RegisterType<TColorSelector>(kStreamColorSelector, "TColorSelector");
  RegisterType<TMonoSelector>(kStreamMonoSelector, "TMonoSelector");
  RegisterType<TColorDisplay>(kStreamColorDisplay, "TColorDisplay");
  RegisterType<TColorGroupList>(kStreamColorGroupList, "TColorGroupList");
  RegisterType<TColorItemList>(kStreamColorItemList, "TColorItemList");
  RegisterType<TColorDialog>(kStreamColorDialog, "TColorDialog");
}
