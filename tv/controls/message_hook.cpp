/*
 * Holds one routine for the whole program; setting another replaces it, and setting nullptr brings
 * back the cmCancel answer.
 */
#include "tv/controls/message_hook.h"

#include "tv/views/view_constants.h"

namespace {
TMessageBoxHook installed = nullptr;
}

TMessageBoxHook GetControlMessageBox() {
  return installed;
}

void SetControlMessageBox(TMessageBoxHook hook) {
  installed = hook;
}

uint16_t ControlMessageBox(std::string_view text, uint16_t options) {
  return installed ? installed(text, options) : cmCancel;
}
