// The demonstration application: German menus and status line, and a desktop of windows that
// show a line of text each and can be moved, resized, zoomed, cycled and closed.
#pragma once

#include <string_view>

#include "tv/app/application.h"

class TDemoApp : public TApplication {
 public:
  // The terminal must be attached to TScreen first.
  TDemoApp();

  TMenuView* InitMenuBar(const TRect& r) override;
  TStatusLine* InitStatusLine(const TRect& r) override;
  void HandleEvent(TEvent& event) override;

 private:
  void OpenWindow(const TRect& bounds, std::string_view title, std::string_view text);
  // The lowest window number 1..9 not in use, 0 when all are taken.
  int16_t FreeNumber() const;
  int opened_ = 0;  // windows opened so far, for the titles of new ones
};
