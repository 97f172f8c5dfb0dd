// Stream registration of the accessories of this folder (ids in gadget_stream_types.h).
#pragma once

// Registers the clock and memory views, the calendar, the ASCII table and the puzzle with
// their windows, and the window frame they hold when nothing registered one yet. The
// calculator registers itself (RegisterCalculator, tv/windows/calculator.h). Calling it again
// changes nothing.
void RegisterGadgets();
