// The program's menu bar: the framework's menu bar under its own stream type, so that the
// resource file's "MenuBar" is this class. Entries meant to carry a check mark begin with a
// blank; the mark is written in place of that blank.
#pragma once

#include <cstdint>

#include "tv/menus/menu_view.h"

// Character that marks a checked entry (code page 437 "√"), in place of the leading blank.
inline constexpr char CheckMark = static_cast<char>(251);
// Commands above 8999, at most this and divisible by 3 toggle their entry's mark by themselves.
inline constexpr uint16_t MaxCheckCommand = 20000;

// Menu bar whose entries can carry check marks. It adds no fields: it stores and loads exactly
// as the framework's menu bar does.
class TCheckMenuBar : public TMenuBar {
 public:
  static constexpr uint16_t kStreamType = 6040;

  TCheckMenuBar(const TRect& bounds, TMenu* menu) : TMenuBar(bounds, menu) {}
  explicit TCheckMenuBar(TStream& s) : TMenuBar(s) {}

  uint16_t StreamType() const override { return kStreamType; }
  void Store(TStream& s) const override;
};

// The name the application code may use as well.
using TCheckMarkMenuBar = TCheckMenuBar;

// Registers TCheckMenuBar under 6040. Calling it again changes nothing.
void RegisterCheckMenuBar();
