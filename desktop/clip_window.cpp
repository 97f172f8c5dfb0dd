/*
 * Defines the shared pointer, null until assigned, that desktop loading tests.
 */
#include "desktop/clip_window.h"

TTeXEditWindow* ClipWindow = nullptr;
