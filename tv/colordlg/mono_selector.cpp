/*
 * Offers four fixed attributes as radio buttons on top of TCluster. Here Value is an attribute
 * rather than an item number, so Mark() looks for the item whose attribute equals it. Choosing an
 * item sets Value and sends its two halves to the owner, while cmColorSet sets Value silently.
 */
#include "tv/colordlg/mono_selector.h"

#include "tv/colordlg/color_dialog_ids.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

TMonoSelector::TMonoSelector(const TRect& bounds)
    : TCluster(bounds, {"Normal", "Hervorgehoben", "Unterstrichen", "Invers"}) {
  EventMask |= evBroadcast;
}

TMonoSelector::TMonoSelector(TStream& s) : TCluster(s) {}

uint16_t TMonoSelector::StreamType() const {
  return kStreamMonoSelector;
}

void TMonoSelector::Draw() {
  DrawBox(" ( ) ", Cp437ToUnicode(7));
}

bool TMonoSelector::Mark(int item) {
  // An attribute outside the table, such as 0x1F, leaves all four items unmarked.
  return item >= 0 && item < static_cast<int>(kMonoColors.size()) && kMonoColors[item] == Value;
}

void TMonoSelector::NewColor() {
  // Both halves are computed before the first broadcast, so a handler that changes Value cannot
  // alter the second. For 0x70 they are foreground 0 and background 7.
  for (const auto& [command, value] : {std::pair{cmColorForegroundChanged, Value & 0x0F},
                                       std::pair{cmColorBackgroundChanged, (Value >> 4) & 0x0F}}) {
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = command;
    e.Message.InfoPtr = this;
    e.Message.InfoInt = static_cast<long>(value);
    if (Owner) Owner->HandleEvent(e);
  }
}

void TMonoSelector::Press(int item) {
  if (item < 0 || item >= static_cast<int>(kMonoColors.size())) return;
  Value = kMonoColors[item];
  NewColor();
  DrawView();
}

void TMonoSelector::MovedTo(int item) {
  // Moving with the arrows chooses at once, without Space.
  Press(item);
}

void TMonoSelector::HandleEvent(TEvent& event) {
  TCluster::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmColorSet) {
    Value = static_cast<uint8_t>(event.Message.InfoInt);
    DrawView();
  }
}
