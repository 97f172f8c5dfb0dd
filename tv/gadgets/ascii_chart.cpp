/*
 * Puts the character grid and the report line into one fixed-size window. The two views hold no
 * pointers to each other: the grid broadcasts a selection to the window as its owner, and the
 * report picks it up from there.
 */
#include "tv/gadgets/ascii_chart.h"

#include "tv/gadgets/ascii_report.h"
#include "tv/gadgets/ascii_table.h"
#include "tv/gadgets/gadget_stream_types.h"

TAsciiChart::TAsciiChart(TPoint origin)
    : TWindow(TRect(origin, origin + kSize), "ASCII-Tabelle", wnNoNumber) {
  Flags = wfMove | wfClose;
  GrowMode = 0;
  Palette = wpGrayWindow;
  Report = new TAsciiReport(TRect(3, 18, 36, 19));
  Insert(Report);
  Table = new TAsciiTable(TRect(3, 1, 3 + TAsciiTable::kSize.x, 1 + TAsciiTable::kSize.y));
  Insert(Table);
  // Needs both views inserted, since Select broadcasts only when the table has an owner.
  Table->Select(0);
}

TAsciiChart::TAsciiChart(TStream& s) : TWindow(s) {
  TView* table = nullptr;
  TView* report = nullptr;
  // Table first, then report, in the order Store writes them.
  GetSubViewPtr(s, &table);
  GetSubViewPtr(s, &report);
  Table = dynamic_cast<TAsciiTable*>(table);
  Report = dynamic_cast<TAsciiReport*>(report);
  // Both views store a code of their own; the table's wins.
  if (Table && Report) Report->SetCode(Table->Selected());
}

void TAsciiChart::Store(TStream& s) const {
  TWindow::Store(s);
  PutSubViewPtr(s, Table);
  PutSubViewPtr(s, Report);
}

uint16_t TAsciiChart::StreamType() const {
  return kAsciiChartType;
}

bool TAsciiChart::Valid(uint16_t command) {
  if (command == cmValid && (!Table || !Report)) return false;
  return TWindow::Valid(command);
}
