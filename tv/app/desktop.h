// TDesktop: the area between menu bar and status line that holds the windows.
#pragma once

#include "tv/views/group.h"

class TBackground;

class TDesktop : public TGroup {
 public:
  explicit TDesktop(const TRect& bounds);
  explicit TDesktop(TStream& s);

  TBackground* Background = nullptr;
  bool TileColumnsFirst = false;

  virtual TBackground* InitBackground(const TRect& bounds);
  // Arranges the tileable windows within r without overlap, or one behind the other.
  void Tile(const TRect& r);
  void Cascade(const TRect& r);
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override { return 31; }
  void Store(TStream& s) const override;
};
