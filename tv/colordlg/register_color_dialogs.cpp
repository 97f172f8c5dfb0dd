/*
 * Ties each stream number of the colour dialog family to its class, so that a stream can recreate
 * these views from the number stored with them. For the selectors and lists it is the number their
 * StreamType() returns; the two must stay equal.
 */
#include "tv/colordlg/register_color_dialogs.h"

#include "tv/colordlg/color_dialog.h"
#include "tv/colordlg/color_dialog_ids.h"
#include "tv/colordlg/color_display.h"
#include "tv/colordlg/color_lists.h"
#include "tv/colordlg/color_selector.h"
#include "tv/colordlg/mono_selector.h"
#include "tv/objects/streamable.h"

void RegisterColorDialogs() {
  RegisterType<TColorSelector>(kStreamColorSelector, "TColorSelector");
  RegisterType<TMonoSelector>(kStreamMonoSelector, "TMonoSelector");
  RegisterType<TColorDisplay>(kStreamColorDisplay, "TColorDisplay");
  RegisterType<TColorGroupList>(kStreamColorGroupList, "TColorGroupList");
  RegisterType<TColorItemList>(kStreamColorItemList, "TColorItemList");
  RegisterType<TColorDialog>(kStreamColorDialog, "TColorDialog");
}
