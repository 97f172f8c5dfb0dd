// Damaged stored forms of every class the program registers: each cut-off prefix, and some
// hundreds of mutated copies (bytes changed, huge counts and lengths written over the data,
// bytes inserted and removed), must end in an error status of the stream or in a usable
// object, never in a crash, a hang or a read past the data (the sanitizer build watches that).
// What loads is drawn, stored again and destroyed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/app/streams/stream_samples.h"
#include "tests/app/streams/stream_test_support.h"
#include "tv/controls/list_viewer.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"
#include "tv/views/screen.h"
#include "tv/views/scroll_bar.h"

namespace {

// Outcome of one load.
struct TLoadResult {
  bool ok = false;      // the stream stayed stOk
  bool loaded = false;  // an object came back
};

// Loads bytes, checks the stream's state after it, and puts what loaded through its paces.
TLoadResult Load(const Bytes& bytes) {
  TMemoryStream in(bytes);
  std::unique_ptr<TStreamable> obj(in.Get());
  TLoadResult result{in.Status == stOk, obj != nullptr};
  EXPECT_EQ(in.GetDepth, 0);
  EXPECT_LE(in.GetPos(), in.GetSize());
  if (!result.ok) {
    EXPECT_EQ(obj, nullptr) << "an object from a stream in error";
    return result;
  }
  if (auto* view = dynamic_cast<TView*>(obj.get())) TScreen::Render(view);
  TMemoryStream again;
  again.Put(obj.get());
  EXPECT_EQ(again.Status, stOk) << "a loaded object stores again";
  obj.reset();
  FlushDestroyed();
  return result;
}

// Mutated copies of seed; the first two bytes (the type id) are left alone in most of them.
std::vector<Bytes> Mutations(const Bytes& seed, int count, uint32_t salt) {
  std::mt19937 rng(20240611u ^ (salt * 2654435761u));
  auto at = [&](size_t from) {
    return seed.size() <= from ? seed.size() : from + rng() % (seed.size() - from);
  };
  auto put = [](Bytes& b, size_t pos, uint32_t value, int width) {
    for (int i = 0; i < width && pos + i < b.size(); ++i)
      b[pos + i] = static_cast<uint8_t>(value >> (8 * i));
  };
  const uint32_t huge[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x0000FFFFu,
                           0x00007FFFu, 0x00008000u, 0x000000FFu, 0x00010000u};
  const std::vector<uint16_t>& types = ProgramStreamTypes();
  std::vector<Bytes> out;
  for (int i = 0; i < count; ++i) {
    Bytes b = seed;
    const size_t from = i % 16 == 0 ? 0 : 2;
    switch (i % 9) {
      case 0:  // a few bytes changed
        for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k)
          if (size_t p = at(from); p < b.size()) b[p] = static_cast<uint8_t>(rng());
        break;
      case 1:  // a huge 16-bit number
        put(b, at(from), huge[rng() % 8], 2);
        break;
      case 2:  // a huge 32-bit number
        put(b, at(from), huge[rng() % 8], 4);
        break;
      case 3:  // a long string length
        if (size_t p = at(from); p < b.size()) b[p] = static_cast<uint8_t>(0xF0 | rng());
        break;
      case 4:  // a byte inserted or removed
        if (rng() % 2) {
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(at(from)), static_cast<uint8_t>(rng()));
        } else if (size_t p = at(from); p < b.size()) {
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(p));
        }
        break;
      case 5:  // changed, then cut
        if (size_t p = at(from); p < b.size()) b[p] = static_cast<uint8_t>(rng());
        b.resize(at(from));
        break;
      case 6:  // a small number, such as an index of a sibling view
        put(b, at(from), rng() % 40, 2);
        break;
      case 7:  // the id of another class, so that it reads foreign data
        put(b, at(from), types[rng() % types.size()], 2);
        break;
      default:  // random bytes after a prefix
        b.resize(at(from));
        for (int k = static_cast<int>(rng() % 64); k > 0; --k)
          b.push_back(static_cast<uint8_t>(rng()));
        break;
    }
    out.push_back(std::move(b));
  }
  return out;
}

class DamagedStream : public ::testing::TestWithParam<uint16_t> {
 protected:
  // The sample's stored form.
  Bytes Seed() {
    std::unique_ptr<TStreamable> sample = BuildSample(GetParam(), world_);
    EXPECT_NE(sample, nullptr) << "no sample for " << TypeName(GetParam());
    return sample ? StoredAs(GetParam(), *sample) : Bytes{};
  }

  TStreamWorld world_;
};

TEST_P(DamagedStream, EveryCutEndsInAnError) {
  const Bytes seed = Seed();
  ASSERT_FALSE(seed.empty());
  for (size_t n = 0; n < seed.size(); ++n) {
    const TLoadResult result = Load(Bytes(seed.begin(), seed.begin() + static_cast<long>(n)));
    EXPECT_FALSE(result.ok) << "the first " << n << " of " << seed.size() << " bytes loaded";
  }
  EXPECT_TRUE(Load(seed).loaded);
}

TEST_P(DamagedStream, MutatedCopiesEndInAnErrorOrAnObject) {
  const Bytes seed = Seed();
  ASSERT_FALSE(seed.empty());
  int errors = 0;
  for (const Bytes& input : Mutations(seed, 400, GetParam())) {
    const TLoadResult result = Load(input);
    if (!result.ok) ++errors;
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "input of " << input.size() << " bytes, first difference at "
                    << FirstDifference(input, seed);
      return;
    }
  }
  EXPECT_GT(errors, 0) << "the mutations really damage the data";
}

TEST_P(DamagedStream, HugeNumbersAtEveryOffsetEndInAnErrorOrAnObject) {
  const Bytes seed = Seed();
  ASSERT_FALSE(seed.empty());
  // Counts and lengths lie somewhere in the data: try them everywhere.
  for (size_t pos = 2; pos < seed.size(); ++pos) {
    for (uint32_t value : {0xFFFFu, 0x7FFFu, 0xFFu}) {
      Bytes b = seed;
      b[pos] = static_cast<uint8_t>(value);
      if (value > 0xFF && pos + 1 < b.size()) b[pos + 1] = static_cast<uint8_t>(value >> 8);
      Load(b);
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "0x" << std::hex << value << " at offset " << std::dec << pos;
        return;
      }
    }
  }
}

// Numbers a stream can hold at their limits: what loads must draw and take keys without an
// overflow (the sanitizer build tells).
TEST(DamagedStreamLimits, ScrollBarAndListViewerAtTheIntLimits) {
  TStreamWorld world;
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  TScrollBar bar(TRect(0, 0, 1, 12));
  bar.Max = kMax;
  bar.Min = kMin;
  bar.Value = kMax;
  TListViewer list(TRect(0, 0, 20, 6), 2, nullptr, nullptr);
  list.Range = kMax;
  list.TopItem = kMax - 1;
  list.Focused = kMax - 1;
  for (const TView* view : std::initializer_list<const TView*>{&bar, &list}) {
    TMemoryStream in(StoredAs(view->StreamType(), *view));
    std::unique_ptr<TStreamable> obj(in.Get());
    ASSERT_EQ(in.Status, stOk);
    auto* loaded = dynamic_cast<TView*>(obj.get());
    ASSERT_NE(loaded, nullptr);
    loaded->State |= sfSelected | sfActive | sfFocused;
    TScreen::Render(loaded);
    for (uint16_t key : {kbDown, kbPgDn, kbEnd, kbRight, kbCtrlPgDn, kbPgUp}) {
      TEvent event;
      event.What = evKeyDown;
      event.KeyDown.KeyCode = key;
      loaded->HandleEvent(event);
      TScreen::Render(loaded);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, DamagedStream, ::testing::ValuesIn(ProgramStreamTypes()),
                         TypeParamName);

}  // namespace
