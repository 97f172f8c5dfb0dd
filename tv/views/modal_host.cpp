/*
 * Asks a replaceable function for the host at each call.
 */
#include "tv/views/modal_host.h"

namespace {
TGroup* (*hostSource)() = nullptr;
}  // namespace

TGroup* ModalHost() {
  return hostSource ? hostSource() : nullptr;
}

void SetModalHostSource(TGroup* (*source)()) {
  hostSource = source;
}
