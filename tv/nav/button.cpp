/*
 * Adds marks to the base button's drawing, turns arrow keys into Tab moves and answers the default
 * button probe.
 */
#include "tv/nav/button.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

void TNavButton::Draw() {
  TButton::Draw();
  // Heights 2 and 3 give row 0, height 4 gives row 1; height 1 gives -1 and shows no marks.
  const int row = Size.y / 2 - 1;
  if (row < 0) return;
  if (Flags & bfDefault) {
    WriteChar(1, row, U'>', 2, 1);
    WriteChar(Size.x - 2, row, U'<', 2, 1);
  }
  if ((State & (sfActive | sfSelected)) == (sfActive | sfSelected)) {
    WriteChar(1, row, Cp437ToUnicode(16), 3, 1);
    WriteChar(Size.x - 2, row, Cp437ToUnicode(17), 3, 1);
  }
}

bool TNavButton::AnswerProbe(const TEvent& event) {
  // Tests AmDefault, not bfDefault, since the default can pass to another button.
  return event.What == evBroadcast && event.Message.Command == cmProbeDefault && AmDefault;
}

void TNavButton::TranslateKey(TEvent& event) {
  if (!NavActiveFocused(*this)) return;
  const uint16_t key = event.KeyDown.KeyCode;
  if (key == kbUp || key == kbLeft) {
    NavSetKey(event, kbShiftTab);
  } else if (key == kbDown || key == kbRight) {
    NavSetKey(event, kbTab);
  }
}

void TNavButton::SizeLimits(TPoint& min, TPoint& max) {
  TButton::SizeLimits(min, max);
  // Replaces only the minimum; the maximum stays as the base class set it.
  min = {1, 1};
}
