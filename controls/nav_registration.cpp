/*
 * Makes the stream-storable navigation views known: the base views are registered through
 * RegisterViews, then four further types, each bound to its stream id and class name.
 */
#include "controls/nav_registration.h"

#include "controls/nav_list_viewer.h"
#include "controls/nav_scroll_bar.h"
#include "controls/nav_window.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/streamable.h"
#include "tv/views/register_views.h"

void RegisterNavViews() {
  RegisterViews();
  RegisterType<TListViewer>(kListViewerType, "TListViewer");
  RegisterType<TNavScrollBar>(kNavScrollBarType, "TNavScrollBar");
  RegisterType<TNavListViewer>(kNavListViewerType, "TNavListViewer");
  RegisterType<TNavWindow>(kNavWindowType, "TNavWindow");
}
