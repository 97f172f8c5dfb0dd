#include "tv/gadgets/register_gadgets.h"

#include "tv/gadgets/ascii_chart.h"
#include "tv/gadgets/ascii_report.h"
#include "tv/gadgets/ascii_table.h"
#include "tv/gadgets/calendar_view.h"
#include "tv/gadgets/calendar_window.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/gadget_stream_types.h"
#include "tv/gadgets/heap_view.h"
#include "tv/gadgets/puzzle_view.h"
#include "tv/gadgets/puzzle_window.h"
#include "tv/objects/streamable.h"
#include "tv/views/frame.h"

void RegisterGadgets() {
  RegisterType<TClockView>(kClockViewType, "TClockView");
  RegisterType<THeapView>(kHeapViewType, "THeapView");
  RegisterType<TCalendarView>(kCalendarViewType, "TCalendarView");
  RegisterType<TCalendarWindow>(kCalendarWindowType, "TCalendarWindow");
  RegisterType<TAsciiTable>(kAsciiTableType, "TAsciiTable");
  RegisterType<TAsciiReport>(kAsciiReportType, "TAsciiReport");
  RegisterType<TAsciiChart>(kAsciiChartType, "TAsciiChart");
  RegisterType<TPuzzleView>(kPuzzleViewType, "TPuzzleView");
  RegisterType<TPuzzleWindow>(kPuzzleWindowType, "TPuzzleWindow");
  // Every window stores its frame; the view layer's registration may come later or not at all
  // in a small program, and must win when it does.
  constexpr uint16_t kFrameType = 2;
  if (!FindBuilder(kFrameType)) RegisterType<TFrame>(kFrameType, "TFrame");
}
