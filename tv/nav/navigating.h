// TNavigating<Base, Type>: a framework control made navigating. It adds what every navigating
// control shares to its base class: the stream form (the base's, then NavFlags and
// LeaveCommand), its stream type, and the event rules of tv/nav/control.h around the base's
// HandleEvent. A control class derives from it and says only what is its own: the keys it
// turns into Tab or Shift+Tab (TranslateKey) and the probe it answers (AnswerProbe).
#pragma once

#include <cstdint>

#include "tv/nav/control.h"

class TStream;

template <class Base, uint16_t Type>
class TNavigating : public Base, public TNavControl {
 public:
  using Base::Base;
  explicit TNavigating(TStream& s) : Base(s) { LoadNav(s); }

  uint16_t StreamType() const override { return Type; }
  void Store(TStream& s) const override {
    Base::Store(s);
    StoreNav(s);
  }

  void HandleEvent(TEvent& event) override {
    if (NavigationOn()) {
      if (AnswerProbe(event)) {
        this->ClearEvent(event);
        return;
      }
      if (!NavFocusOnPress(*this, event)) return;
      if (event.What == evKeyDown) TranslateKey(event);
      NavLeave(*this, event);
      if (event.What == evNothing) return;
    }
    Base::HandleEvent(event);
  }

 protected:
  // The class's own key rules (step 2 of the event rules); may clear the event.
  virtual void TranslateKey(TEvent&) {}
  // True when event is a probe this control answers (it is cleared then).
  virtual bool AnswerProbe(const TEvent&) { return false; }
};
