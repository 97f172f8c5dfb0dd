// Every class the program registers for streams goes out and comes back: stored into memory,
// read back as the same class, and stored again to the very same bytes. The sample table
// (stream_samples.h) must hold an object of every registered type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/app/streams/stream_samples.h"
#include "tests/app/streams/stream_test_support.h"
#include "tv/objects/memory_stream.h"

namespace {

// The first two tests compare the registered types with the sample table in both directions, so a
// class added to one side alone is reported by number. The parameterised test then runs once per
// registered type: it builds a sample, stores it, loads it and stores the result again. Equal
// bytes are its proof that each stored field came back.
TEST(StreamSamples, EveryRegisteredTypeHasASample) {
  std::string missing;
  for (uint16_t type : ProgramStreamTypes())
    if (!StreamSamples().contains(type))
      missing += " " + std::to_string(type) + " (" + TypeName(type) + ")";
  EXPECT_TRUE(missing.empty()) << "registered types without a stream sample:" << missing;
}

TEST(StreamSamples, EverySampleIsOfARegisteredType) {
  for (const auto& [type, build] : StreamSamples())
    EXPECT_NE(FindBuilder(type), nullptr) << "sample of the unregistered type " << type;
}

class StreamRoundTrip : public ::testing::TestWithParam<uint16_t> {};

TEST_P(StreamRoundTrip, WhatIsStoredSurvivesALoad) {
  const uint16_t type = GetParam();
  TStreamWorld world;
  std::unique_ptr<TStreamable> sample = BuildSample(type, world);
  ASSERT_NE(sample, nullptr) << "no sample for " << TypeName(type);
  // A sample may report another number only for a read-only alias. StoredAs is therefore given the
  // type under test, as StreamType() would name the wrong one for an alias.
  if (sample->StreamType() != type) {
    ASSERT_TRUE(IsReadOnlyAlias(type))
        << TypeName(type) << " sample stores itself as " << sample->StreamType();
  }
  {
    // A plain Put first, so that a failure to store shows here and not as a load error further
    // down.
    TMemoryStream put;
    put.Put(sample.get());
    ASSERT_EQ(put.Status, stOk) << "Put of the sample";
  }

  const Bytes bytes = StoredAs(type, *sample);
  TMemoryStream in(bytes);
  std::unique_ptr<TStreamable> loaded(in.Get());
  ASSERT_EQ(in.Status, stOk) << "error info " << in.ErrorInfo;
  ASSERT_NE(loaded, nullptr);
  // A load that stops short would leave the next object in a longer stream starting at the wrong
  // byte.
  EXPECT_EQ(in.GetPos(), static_cast<int64_t>(bytes.size())) << "the load reads all it stored";
  EXPECT_EQ(typeid(*loaded), typeid(*sample))
      << "loaded as " << typeid(*loaded).name() << ", stored " << typeid(*sample).name();
  EXPECT_EQ(loaded->StreamType(), sample->StreamType());

  const Bytes again = StoredAs(type, *loaded);
  EXPECT_EQ(again.size(), bytes.size());
  EXPECT_EQ(FirstDifference(again, bytes), -1)
      << "stored again, the bytes differ first at offset " << FirstDifference(again, bytes)
      << " of " << bytes.size();
}

INSTANTIATE_TEST_SUITE_P(AllTypes, StreamRoundTrip, ::testing::ValuesIn(ProgramStreamTypes()),
                         TypeParamName);

}  // namespace
