// TLabel: the caption of another control (its Link). A click on the label or its hot key
// (Alt+letter, or the plain letter when no control took it) focuses the linked control; the
// label is drawn highlighted while the linked control has the focus.
#pragma once

#include "tv/controls/peer_links.h"
#include "tv/controls/static_text.h"

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string_view text, TView* link);
  // Stream form: the static text's, then Link as a peer view index.
  explicit TLabel(TStream& s);

  TView* Link = nullptr;
  bool Light = false;  // the linked control has the focus

  void Draw() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

 protected:
  void FocusLink();

 private:
  TPeerLinks peers_;
};
