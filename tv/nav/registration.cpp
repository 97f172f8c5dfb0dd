/*
 * Ties view classes to their type numbers so that streams can recreate them; RegisterViews brings
 * in the framework's own before the list viewer and navigating classes follow.
 */
#include "tv/nav/registration.h"

#include "tv/controls/stream_ids.h"
#include "tv/nav/list_viewer.h"
#include "tv/nav/scroll_bar.h"
#include "tv/nav/window.h"
#include "tv/objects/streamable.h"
#include "tv/views/register_views.h"

void RegisterNavViews() {
  RegisterViews();
  RegisterType<TListViewer>(kListViewerType, "TListViewer");
  RegisterType<TNavScrollBar>(kNavScrollBarType, "TNavScrollBar");
  RegisterType<TNavListViewer>(kNavListViewerType, "TNavListViewer");
  RegisterType<TNavWindow>(kNavWindowType, "TNavWindow");
}
