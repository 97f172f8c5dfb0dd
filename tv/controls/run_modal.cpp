#include "tv/controls/run_modal.h"

#include "tv/views/group.h"

uint16_t RunModal(TGroup& host, TView* view) {
  if (!view) return cmCancel;
  const uint16_t saveOptions = view->Options;
  // Not selectable while it is inserted and taken out, so that neither moves host's focus.
  view->Options &= ~ofSelectable;
  host.Insert(view);
  uint16_t result = host.ExecView(view);
  host.Remove(view);
  view->Options = saveOptions;
  return result;
}
