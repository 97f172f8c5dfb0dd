/*
 * Uses Value as an item index: pressing an item or moving onto it overwrites Value, which unmarks
 * the previous item.
 */
#include "tv/controls/radio_buttons.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/text_rule.h"

bool TRadioButtons::Mark(int item) {
  // Without the sign test, -1 would match a Value of 0xFFFFFFFF.
  return item >= 0 && Value == static_cast<uint32_t>(item);
}

void TRadioButtons::Press(int item) {
  Value = static_cast<uint32_t>(item);
}

void TRadioButtons::MovedTo(int item) {
  Value = static_cast<uint32_t>(item);
}

void TRadioButtons::Draw() {
  DrawBox(" ( ) ", Cp437ToUnicode(7));
}

void TRadioButtons::SetData(const void* rec) {
  TCluster::SetData(rec);
  // A number past the last item does not reach Sel.
  if (Value < Strings.size()) Sel = static_cast<int>(Value);
}

uint16_t TRadioButtons::StreamType() const {
  return kRadioButtonsType;
}
