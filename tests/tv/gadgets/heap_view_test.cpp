/*
 * Tests the free-memory display in three layers: fitting a byte count into a given width, reading
 * the MemAvailable line from meminfo text, and the view on screen. The view gets its number from a
 * function, so the screen test can change it and wait for the program's Idle to redraw.
 */
#include "tv/gadgets/heap_view.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/tv/gadgets/gadget_app.h"

namespace {

TEST(HeapViewFormat, BytesWhenTheyFitElseTheFirstUnitThatFits) {
  struct Case {
    uint64_t bytes;
    int width;
    const char* text;
  } cases[] = {
      {0, 10, "0"},
      {123456789, 10, "123456789"},
      {9999999999ull, 10, "9999999999"},
      {10000000000ull, 10, "9765625K"},  // 11 digits do not fit
      {16ull << 40, 10, "16777216M"},    // 16 TB
      {1536, 3, "1K"},
      {5ull << 30, 4, "5G"},
  };
  // Units divide by 1024 and drop the remainder, so 1536 gives 1K. 5 GB in 4 columns passes over
  // 5242880K and 5120M before 5G fits.
  for (const Case& c : cases) {
    EXPECT_EQ(THeapView::Format(c.bytes, c.width), c.text) << c.bytes << " in " << c.width;
  }
}

TEST(HeapViewMeminfo, ReadsMemAvailableInKilobytes) {
  const char* text =
      "MemTotal:       16303420 kB\n"
      "MemFree:         1234567 kB\n"
      "MemAvailable:    8123456 kB\n"
      "Buffers:          262144 kB\n";
  EXPECT_EQ(THeapView::ParseMemAvailable(text), 8123456ull * 1024);
  // Without a unit the number counts as plain bytes.
  EXPECT_EQ(THeapView::ParseMemAvailable("MemAvailable: 42\n"), 42u);
  // The last two are overflows: one number exceeds 64 bits itself, the other fits but not once
  // multiplied by 1024.
  for (const char* bad :
       {"", "MemFree: 1 kB\n", "MemAvailable:\n", "MemAvailable: x kB\n", "MemAvailable: 12 MB\n",
        "MemAvailable: 99999999999999999999 kB\n", "MemAvailable: 18446744073709551615 kB\n"}) {
    EXPECT_FALSE(THeapView::ParseMemAvailable(bad).has_value()) << bad;
  }
  // On this host the system's figure is there and not absurd.
  EXPECT_GT(THeapView::SystemAvailableMemory(), 0u);
}

TEST(HeapViewMeminfo, DamagedTextsNeverCrash) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(7);
  const std::string base = "MemTotal: 100 kB\nMemAvailable:    8123456 kB\nSwap: 0 kB\n";
  for (int round = 0; round < 3000; ++round) {
    // The text is cut at a random length, from empty to whole, then up to three bytes are
    // overwritten.
    std::string text = base.substr(0, random() % (base.size() + 1));
    for (int k = static_cast<int>(random() % 4); k > 0 && !text.empty(); --k) {
      text[random() % text.size()] = static_cast<char>(random() % 256);
    }
    // Damage may still leave a readable value, but never one without the intact label.
    if (THeapView::ParseMemAvailable(text)) {
      EXPECT_NE(text.find("MemAvailable:"), std::string::npos) << text;
    }
  }
}

class HeapViewTest : public GadgetTest {
 protected:
  void SetUp() override {
    GadgetTest::SetUp();
    // The program's place: columns W - 10 .. W - 1 of the last row.
    app_->Heap = new THeapView(TRect(70, 24, 80, 25), [this] { return bytes_; });
    app_->Insert(app_->Heap);
    Start();
  }
  uint64_t bytes_ = 123456789;
};

TEST_F(HeapViewTest, ShowsAvailableBytesBottomRightAndFollowsChanges) {
  EXPECT_EQ(Cells(h_, 70, 24, 10), " 123456789");
  bytes_ = 50ull << 30;  // 11 digits: shown in kilobytes
  // The wait lets Idle call Update, which fetches the new value; 53687091200 / 1024 is 52428800.
  h_.Wait(100);
  EXPECT_EQ(Cells(h_, 70, 24, 10), " 52428800K");
}

}  // namespace
