/*
 * Fixes the stored form of the sound settings: an 18-byte record of nine 16-bit little-endian
 * numbers, the Enabled bits first. Storing and loading both work on the global SoundSettings,
 * which is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/sound_settings.h"
#include "tv/objects/memory_stream.h"

namespace {

class SoundSettingsRecord : public ::testing::Test {
 protected:
  void SetUp() override { SoundSettings = TSoundSettings{}; }
  void TearDown() override { SoundSettings = TSoundSettings{}; }
};

TEST_F(SoundSettingsRecord, DefaultsAreStoredAsEighteenLittleEndianBytes) {
  TMemoryStream s;
  StoreSoundSettings(s);
  // A0 0F is 0x0FA0 = 4000 and 05 00 is 5. The length is given because the zero bytes would end
  // the literal early.
  const std::string expected(
      "\xFF\xFF"
      "\xA0\x0F\x05\x00"
      "\xA0\x0F\x05\x00"
      "\xA0\x0F\x05\x00"
      "\xA0\x0F\x05\x00",
      18);
  EXPECT_EQ(std::string(s.Data().begin(), s.Data().end()), expected);
}

TEST_F(SoundSettingsRecord, LoadReadsTheFieldsInOrder) {
  const std::string bytes(
      "\x05\x00\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x07\x00\x08\x01", 18);
  TMemoryStream s(bytes);
  LoadSoundSettings(s);
  EXPECT_EQ(s.Status, stOk);
  EXPECT_EQ(SoundSettings, (TSoundSettings{5, 1, 2, 3, 4, 5, 6, 7, 0x0108}));
  // Stored again, the same bytes.
  TMemoryStream out;
  StoreSoundSettings(out);
  EXPECT_EQ(std::string(out.Data().begin(), out.Data().end()), bytes);
}

TEST_F(SoundSettingsRecord, AShortOrFailedStreamChangesNothing) {
  // One byte less than a record.
  TMemoryStream shortStream(std::string(17, '\x01'));
  LoadSoundSettings(shortStream);
  EXPECT_NE(shortStream.Status, stOk);
  EXPECT_EQ(SoundSettings, TSoundSettings{});

  TMemoryStream failed(std::string(18, '\x01'));
  // The bytes would suffice, but the stream already carries an error before loading starts.
  failed.Error(stReadError, 0);
  LoadSoundSettings(failed);
  EXPECT_EQ(SoundSettings, TSoundSettings{});
}

}  // namespace
