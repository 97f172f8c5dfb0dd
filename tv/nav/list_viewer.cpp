/*
 * Rewrites arrow keys at the ends of a list into focus moves before TListViewer sees them.
 */
#include "tv/nav/list_viewer.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"

void TNavListViewer::TranslateKey(TEvent& event) {
  if (!NavActiveFocused(*this)) return;
  const uint16_t key = event.KeyDown.KeyCode;
  // With a single item both tests hold at 0, so either direction leaves the list.
  if ((key == kbUp || key == kbLeft) && Focused == 0) {
    NavSetKey(event, kbShiftTab);
  } else if ((key == kbDown || key == kbRight) && Focused == Range - 1) {
    NavSetKey(event, kbTab);
  }
}

void TNavListViewer::SizeLimits(TPoint& min, TPoint& max) {
  TListViewer::SizeLimits(min, max);
  min = {1, 1};
}
