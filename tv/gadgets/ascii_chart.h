// TAsciiChart: the window "ASCII-Tabelle" with the character grid and, below it, the report
// line of the selected character; movable and closable, of fixed size. Any number of them can
// be open.
#pragma once

#include "tv/views/window.h"

class TAsciiReport;
class TAsciiTable;

class TAsciiChart : public TWindow {
 public:
  // Top left corner in the desktop.
  explicit TAsciiChart(TPoint origin = {1, 1});
  explicit TAsciiChart(TStream& s);

  TAsciiTable* Table = nullptr;
  TAsciiReport* Report = nullptr;

  // A window read from a damaged stream without its table or report is not valid.
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static constexpr TPoint kSize{38, 20};
};
