/*
 * Sends gadgets through a TMemoryStream and checks what comes back, for intact and for damaged
 * records. Both tests register the gadget types first, since reading turns a type number back into
 * an object, and both get their bytes from Stored. One test reads the bytes back unchanged and
 * compares; the other cuts or overwrites a copy, then validates and draws whatever view still
 * loads.
 */
#include "tv/gadgets/register_gadgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "tv/gadgets/ascii_chart.h"
#include "tv/gadgets/ascii_table.h"
#include "tv/gadgets/calendar_view.h"
#include "tv/gadgets/calendar_window.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/gadget_stream_types.h"
#include "tv/gadgets/heap_view.h"
#include "tv/gadgets/puzzle_window.h"
#include "tv/objects/memory_stream.h"

namespace {

std::vector<uint8_t> Stored(const TStreamable& obj) {
  TMemoryStream s;
  s.Put(&obj);
  // ASSERT_EQ does not compile in a function that returns a value, so a failed write is recorded
  // and the bytes are returned anyway.
  EXPECT_EQ(s.Status, stOk);
  return s.Data();
}

TEST(RegisterGadgets, EveryGadgetIsWrittenWithItsTypeAndReadBack) {
  RegisterGadgets();
  RegisterGadgets();  // twice changes nothing
  TClockView clock(TRect(0, 0, 9, 1), [] { return TClockTime{}; });
  THeapView heap(TRect(0, 0, 10, 1), [] { return uint64_t{1}; });
  TCalendarWindow calendar;
  TAsciiChart chart;
  TPuzzleWindow puzzle(5);
  struct Case {
    const TStreamable* obj;
    uint16_t type;
  } cases[] = {{&clock, kClockViewType},
               {&heap, kHeapViewType},
               {&calendar, kCalendarWindowType},
               {&chart, kAsciiChartType},
               {&puzzle, kPuzzleWindowType}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = Stored(*c.obj);
    ASSERT_GE(bytes.size(), 2u);
    // The type number comes first, low byte first: 0x34 0x12 would read as 0x1234.
    EXPECT_EQ(bytes[0] | bytes[1] << 8, c.type);
    TMemoryStream s(bytes);
    std::unique_ptr<TStreamable> copy(s.Get());
    ASSERT_TRUE(copy) << c.type;
    EXPECT_EQ(copy->StreamType(), c.type);
    // Stored again, the copy gives the same bytes.
    EXPECT_EQ(Stored(*copy), bytes) << c.type;
  }
}

// The desktop file is outside input: truncated and mutated gadget records give an error or an
// object, never a crash or a read past the data.
TEST(RegisterGadgets, DamagedRecordsNeverCrash) {
  RegisterGadgets();
  TCalendarWindow calendar;
  TAsciiChart chart;
  TPuzzleWindow puzzle(9);
  std::vector<std::vector<uint8_t>> records = {Stored(calendar), Stored(chart), Stored(puzzle)};
  std::mt19937 random(2026);
  int valid = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = records[round % records.size()];
    if (round % 3 == 0) {
      // The new length is always below the old one, so at least one byte is lost; it can be 0.
      bytes.resize(random() % bytes.size());
    } else {
      for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
        bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
      }
    }
    TMemoryStream s(bytes);
    std::unique_ptr<TStreamable> obj(s.Get());
    // A failed read leaves obj null, and dynamic_cast passes null on, so nothing is drawn then.
    if (auto* view = dynamic_cast<TView*>(obj.get())) {
      if (view->Valid(cmValid)) ++valid;
      // Drawn even if Valid refused it, because a damaged view must not crash either.
      view->Draw();
    }
  }
  EXPECT_GT(valid, 0);  // small damages inside fields still load
}

}  // namespace
