/*
 * Ties each core view class to a stream number, which has to equal what its StreamType returns so
 * that stored views can be rebuilt.
 */
#include "tv/views/register_views.h"

#include "tv/objects/streamable.h"
#include "tv/views/background.h"
#include "tv/views/frame.h"
#include "tv/views/group.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/scroller.h"
#include "tv/views/window.h"

void RegisterViews() {
  RegisterType<TView>(1, "TView");
  RegisterType<TFrame>(2, "TFrame");
  RegisterType<TScrollBar>(3, "TScrollBar");
  RegisterType<TScroller>(4, "TScroller");
  RegisterType<TGroup>(6, "TGroup");
  RegisterType<TWindow>(7, "TWindow");
  RegisterType<TBackground>(30, "TBackground");
}
