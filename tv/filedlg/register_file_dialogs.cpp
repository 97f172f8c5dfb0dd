/*
 * Ties the stream type numbers of the file dialog family to their classes and names, so that a
 * stream holding such objects can create them again.
 */
#include "tv/filedlg/register_file_dialogs.h"

#include "tv/filedlg/ch_dir_dialog.h"
#include "tv/filedlg/dir_collection.h"
#include "tv/filedlg/dir_list_box.h"
#include "tv/filedlg/file_collection.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_info_pane.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/filedlg/file_list.h"
#include "tv/objects/streamable.h"

// Must run before such a stream is read. The number given here has to equal what the class returns
// from StreamType, as TFileList does with kStreamFileList.
void RegisterFileDialogs() {
  RegisterType<TFileInputLine>(kStreamFileInputLine, "TFileInputLine");
  RegisterType<TFileCollection>(kStreamFileCollection, "TFileCollection");
  RegisterType<TFileList>(kStreamFileList, "TFileList");
  RegisterType<TFileInfoPane>(kStreamFileInfoPane, "TFileInfoPane");
  RegisterType<TFileDialog>(kStreamFileDialog, "TFileDialog");
  RegisterType<TDirCollection>(kStreamDirCollection, "TDirCollection");
  RegisterType<TDirListBox>(kStreamDirListBox, "TDirListBox");
  RegisterType<TChDirDialog>(kStreamChDirDialog, "TChDirDialog");
}
