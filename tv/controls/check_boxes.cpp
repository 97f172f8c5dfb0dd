/*
 * Treats Value as a set of 32 switches, one bit per item, with input and layout left to TCluster.
 */
#include "tv/controls/check_boxes.h"

#include "tv/controls/stream_ids.h"

bool TCheckBoxes::Mark(int item) {
  // Shifting a 32-bit value by 32 or more is undefined, hence the bound.
  return item >= 0 && item < 32 && (Value & (1u << item));
}

void TCheckBoxes::Press(int item) {
  if (item >= 0 && item < 32) Value ^= 1u << item;
}

void TCheckBoxes::Draw() {
  DrawBox(" [ ] ", U'X');
}

uint16_t TCheckBoxes::StreamType() const {
  return kCheckBoxesType;
}
