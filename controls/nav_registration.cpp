#include "controls/nav_registration.h"

#include "controls/nav_list_viewer.h"
#include "controls/nav_scroll_bar.h"
#include "controls/nav_window.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/streamable.h"
#include "tv/views/background.h"
#include "tv/views/desktop.h"
#include "tv/views/frame.h"
#include "tv/views/scroller.h"

void RegisterNavViews() {
  RegisterType<TView>(1, "TView");
  RegisterType<TFrame>(2, "TFrame");
  RegisterType<TScrollBar>(3, "TScrollBar");
  RegisterType<TScroller>(4, "TScroller");
  RegisterType<TListViewer>(kListViewerType, "TListViewer");
  RegisterType<TGroup>(6, "TGroup");
  RegisterType<TWindow>(7, "TWindow");
  RegisterType<TBackground>(30, "TBackground");
  RegisterType<TDesktop>(31, "TDesktop");
  RegisterType<TNavScrollBar>(kNavScrollBarType, "TNavScrollBar");
  RegisterType<TNavListViewer>(kNavListViewerType, "TNavListViewer");
  RegisterType<TNavWindow>(kNavWindowType, "TNavWindow");
}
