/*
 * Answers the history probe and sets a smaller minimum size.
 */
#include "tv/nav/history.h"

#include "tv/controls/stream_ids.h"

bool TNavHistory::AnswerProbe(const TEvent& event) {
  // Comparing with Link keeps the history buttons of other input lines silent.
  return event.What == evBroadcast && event.Message.Command == cmProbeHistory && Link &&
         event.Message.InfoPtr == Link;
}

void TNavHistory::SizeLimits(TPoint& min, TPoint& max) {
  THistory::SizeLimits(min, max);
  min = {3, 1};
}
