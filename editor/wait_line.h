// The wait line: a one-row message over the bottom row of the screen (where the status line
// is) while a long editor command runs. It is the same kind of view as the macro recorder's
// status row, drawn in colour 4 of the application's palette.
#pragma once

#include <string>
#include <string_view>

#include "tv/views/view.h"

class TWaitLine : public TView {
 public:
  // The whole bottom row of the screen; text gets blanks appended up to the screen's width.
  explicit TWaitLine(std::string_view text);

  std::string Text;  // the message, padded with blanks

  void Draw() override;
};

// Shows a wait line in the application while the scope lives: inserted and drawn at once, so
// that it is on the screen before the work starts, and removed at the end. Nothing is shown when
// there is no application or the view is not accepted (low memory).
class TWaitLineScope {
 public:
  explicit TWaitLineScope(std::string_view text);
  ~TWaitLineScope();
  TWaitLineScope(const TWaitLineScope&) = delete;
  TWaitLineScope& operator=(const TWaitLineScope&) = delete;

  bool Shown() const { return line_ != nullptr; }

 private:
  TWaitLine* line_ = nullptr;
};
