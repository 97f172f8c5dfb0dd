/*
 * Registers the core views, then the desktop under its StreamType, 31.
 */
#include "tv/app/register_app.h"

#include "tv/app/desktop.h"
#include "tv/objects/streamable.h"
#include "tv/views/register_views.h"

void RegisterAppViews() {
  RegisterViews();
  RegisterType<TDesktop>(31, "TDesktop");
}
