#include "tv/stddlg/register_std_dialogs.h"

#include "tv/objects/streamable.h"
#include "tv/stddlg/dir_collection.h"
#include "tv/stddlg/file_collection.h"
#include "tv/stddlg/std_dialog_ids.h"

void RegisterStdDialogs() {
  RegisterType<TFileCollection>(kStreamFileCollection, "TFileCollection");
  RegisterType<TDirCollection>(kStreamDirCollection, "TDirCollection");
}
