/*
 * Pins the binary layout of TSettings, which is written to disk as raw memory, so a moved or
 * resized field would make existing files unreadable. A table of cases gives a field's offset, a
 * value and the expected bytes, and one test runs it in both directions, through the field to
 * bytes and from bytes to the field. Further tests check what ApplyDefaults sets and leaves alone,
 * and how the building blocks PString, LE16 and ByteBool cut, clamp and convert.
 */
#include "settings/settings.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Views the record as unsigned bytes, so that values above 0x7F compare as positive numbers.
const unsigned char* Bytes(const TSettings& s) {
  return reinterpret_cast<const unsigned char*>(&s);
}

// Each field with its file offset and the bytes a distinctive value gives there.
struct FieldCase {
  const char* name;
  size_t offset;
  // Writes the value through the typed field, while check reads it back the same way; bytes is the
  // independent statement of what must lie in memory between the two.
  std::function<void(TSettings&)> set;
  std::string bytes;
  std::function<bool(const TSettings&)> check;
};

// Builds the stored form of a string, a length byte followed by the text: Str(5, "latex") gives 05
// and the five letters. Unused capacity behind the text is not part of it.
std::string Str(size_t len, const std::string& text) {
  return std::string(1, static_cast<char>(len)) + text;
}

// The helpers capture by value because the functions they return outlive the call. A new field of
// the record needs a row here, otherwise its position is not checked.
std::vector<FieldCase> FieldCases() {
  // A string field is checked by its length byte and text; a PString clamps nothing here.
  const auto str = [](const char* name, size_t offset, auto member, const std::string& text) {
    // The member pointer is auto because every string capacity is a type of its own.
    return FieldCase{name, offset, [=](TSettings& s) { (s.*member).Set(text); },
                     Str(text.size(), text),
                     [=](const TSettings& s) { return (s.*member) == text; }};
  };
  const auto flag = [](const char* name, size_t offset, ByteBool TSettings::*member) {
    return FieldCase{name, offset, [=](TSettings& s) { s.*member = true; }, "\x01",
                     [=](const TSettings& s) { return bool(s.*member); }};
  };
  // For single-byte numbers, whose stored byte is the value itself.
  const auto byte = [](const char* name, size_t offset, uint8_t TSettings::*member, uint8_t v) {
    return FieldCase{name, offset, [=](TSettings& s) { s.*member = v; },
                     std::string(1, static_cast<char>(v)),
                     [=](const TSettings& s) { return s.*member == v; }};
  };
  // Takes an accessor instead of a member pointer, since a member pointer cannot name a field
  // inside the nested PrintRequest. The low byte comes first: 0x1234 is expected as 34 12. The
  // const_cast serves only to call the accessor, which takes a non-const record; the check does
  // not write.
  const auto word = [](const char* name, size_t offset, auto get, uint16_t v) {
    return FieldCase{name, offset, [=](TSettings& s) { get(s) = v; },
                     std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)},
                     [=](const TSettings& s) { return get(const_cast<TSettings&>(s)) == v; }};
  };
  // The string counterpart of word, for array elements and the strings inside PrintRequest.
  const auto element = [](const char* name, size_t offset, auto get, const std::string& text) {
    return FieldCase{name, offset, [=](TSettings& s) { get(s).Set(text); }, Str(text.size(), text),
                     [=](const TSettings& s) { return get(const_cast<TSettings&>(s)) == text; }};
  };
  // For an array the first and last elements are listed, which fixes the start and the stride. The
  // end then has to meet the next field: ToolTitle starts at 1111 with 3 elements of 78 bytes, and
  // 1111 + 234 = 1345 is where ToolCall begins. In the same way RecentFile ends at 1732 + 5 * 129
  // = 2377, the start of PrintRequest.
  return {
      str("MainTexFile", 0, &TSettings::MainTexFile, "/home/u/diss.tex"),
      str("CompilerCall1", 256, &TSettings::CompilerCall1, "latex"),
      str("PreviewerCall", 512, &TSettings::PreviewerCall, "xdvi"),
      str("DviPrintCall", 768, &TSettings::DviPrintCall, "dvips"),
      str("Reserved1", 1024, &TSettings::Reserved1, "abcd"),
      str("Reserved2", 1029, &TSettings::Reserved2, "ef"),
      byte("KbdDelay", 1032, &TSettings::KbdDelay, 3),
      byte("KbdRate", 1033, &TSettings::KbdRate, 31),
      str("OptStartPage", 1034, &TSettings::OptStartPage, "-p"),
      str("OptEndPage", 1045, &TSettings::OptEndPage, "-l"),
      flag("AutoIndent", 1056, &TSettings::AutoIndent),
      flag("UndoEnabled", 1057, &TSettings::UndoEnabled),
      flag("ArrangeLogWindows", 1058, &TSettings::ArrangeLogWindows),
      flag("SaveBeforeRun", 1059, &TSettings::SaveBeforeRun),
      flag("AutoWrap", 1060, &TSettings::AutoWrap),
      flag("CheckWhileTyping", 1061, &TSettings::CheckWhileTyping),
      str("OptRepetitions", 1062, &TSettings::OptRepetitions, "-n"),
      str("OptCopies", 1073, &TSettings::OptCopies, "-c"),
      str("RightMarginText", 1084, &TSettings::RightMarginText, "120"),
      str("OptOddPages", 1089, &TSettings::OptOddPages, "-odd"),
      str("OptEvenPages", 1100, &TSettings::OptEvenPages, "-even"),
      element(
          "ToolTitle[0]", 1111, [](TSettings & s) -> auto& { return s.ToolTitle[0]; }, "T1"),
      element(
          "ToolTitle[2]", 1111 + 2 * 78, [](TSettings & s) -> auto& { return s.ToolTitle[2]; },
          "T3"),
      element(
          "ToolCall[0]", 1345, [](TSettings & s) -> auto& { return s.ToolCall[0]; }, "bibtex"),
      element(
          "ToolCall[2]", 1345 + 2 * 129, [](TSettings & s) -> auto& { return s.ToolCall[2]; },
          "make"),
      element(
          "RecentFile[0]", 1732, [](TSettings & s) -> auto& { return s.RecentFile[0]; }, "a"),
      element(
          "RecentFile[4]", 1732 + 4 * 129, [](TSettings & s) -> auto& { return s.RecentFile[4]; },
          "e"),
      element(
          "PrintRequest.StartPage", 2377,
          [](TSettings & s) -> auto& { return s.PrintRequest.StartPage; }, "3"),
      element(
          "PrintRequest.EndPage", 2381,
          [](TSettings & s) -> auto& { return s.PrintRequest.EndPage; }, "5"),
      element(
          "PrintRequest.Repetitions", 2385,
          [](TSettings & s) -> auto& { return s.PrintRequest.Repetitions; }, "2"),
      element(
          "PrintRequest.Copies", 2389, [](TSettings & s) -> auto& { return s.PrintRequest.Copies; },
          "999"),
      word(
          "PrintRequest.PageSelection", 2393,
          [](TSettings & s) -> auto& { return s.PrintRequest.PageSelection; }, 0x0201),
      word(
          "RightMargin", 2395, [](TSettings & s) -> auto& { return s.RightMargin; }, 0x1234),
      flag("EnvIndent", 2397, &TSettings::EnvIndent),
      byte("VideoChoice", 2398, &TSettings::VideoChoice, 6),
      word(
          "FreeVideoMode", 2399, [](TSettings & s) -> auto& { return s.FreeVideoMode; }, 0x0108),
      flag("UseProgramDir", 2401, &TSettings::UseProgramDir),
      element(
          "CompilerCall[0]", 2402, [](TSettings & s) -> auto& { return s.CompilerCall[0]; },
          "pdflatex"),
      element(
          "CompilerCall[2]", 2402 + 2 * 256,
          [](TSettings & s) -> auto& { return s.CompilerCall[2]; }, "lualatex"),
      element(
          "CompilerTitle[0]", 3170, [](TSettings & s) -> auto& { return s.CompilerTitle[0]; },
          "PDF"),
      element(
          "CompilerTitle[2]", 3170 + 2 * 81,
          [](TSettings & s) -> auto& { return s.CompilerTitle[2]; }, "Lua"),
      flag("StopAtOverfull", 3413, &TSettings::StopAtOverfull),
      flag("UmlautsAsQuotes", 3414, &TSettings::UmlautsAsQuotes),
      flag("MatchBrackets", 3415, &TSettings::MatchBrackets),
      flag("StopAtUnderfull", 3416, &TSettings::StopAtUnderfull),
      flag("DelJoinsLines", 3417, &TSettings::DelJoinsLines),
      flag("KeepColumn", 3418, &TSettings::KeepColumn),
      flag("SmartTab", 3419, &TSettings::SmartTab),
  };
}

}  // namespace

TEST(SettingsRecord, EveryFieldSitsAtItsOffset) {
  for (const FieldCase& field : FieldCases()) {
    // Names the field in a failure message, since all rows share the same expectations.
    SCOPED_TRACE(field.name);
    // Written through the field: exactly its bytes at its offset change.
    TSettings s{};
    field.set(s);
    const std::string actual(reinterpret_cast<const char*>(Bytes(s)) + field.offset,
                             field.bytes.size());
    EXPECT_EQ(actual, field.bytes);
    // The record started as all zeros, so a non-zero byte outside the expected range means the
    // setter wrote beyond its field.
    size_t changed = 0;
    for (size_t i = 0; i < kSettingsSize; ++i)
      if (Bytes(s)[i] != 0 && (i < field.offset || i >= field.offset + field.bytes.size()))
        ++changed;
    EXPECT_EQ(changed, 0u) << "bytes outside the field were written";

    // Read through the field from raw bytes.
    unsigned char raw[kSettingsSize] = {};
    // The opposite direction: the expected bytes are planted at the offset in an otherwise zero
    // record. A field that was misplaced would read zeros or a part of its neighbour.
    std::memcpy(raw + field.offset, field.bytes.data(), field.bytes.size());
    TSettings r;
    std::memcpy(&r, raw, kSettingsSize);
    EXPECT_TRUE(field.check(r));
  }
}

TEST(SettingsRecord, DefaultsAsTheTableGives) {
  // Starts from zeros and then puts in values that differ from the defaults. Those with a default
  // must be overwritten by ApplyDefaults, while KbdDelay, KbdRate, KeepColumn and SmartTab must
  // survive.
  Settings = TSettings{};
  Settings.KbdDelay = 2;
  Settings.KbdRate = 17;
  Settings.KeepColumn = true;
  Settings.SmartTab = true;
  Settings.MainTexFile = "x.tex";
  Settings.ToolTitle[1] = "tool";
  Settings.RecentFile[4] = "old";
  Settings.UseProgramDir = true;
  Settings.RightMargin = 5;
  ApplyDefaults();
  const TSettings& s = Settings;

  EXPECT_EQ(s.MainTexFile, "");
  EXPECT_EQ(s.ToolTitle[1], "");
  EXPECT_EQ(s.RecentFile[4], "");
  EXPECT_EQ(s.Reserved1.Len, 4);
  // The explicit length is needed because the expected text consists of zero bytes, at which a
  // plain literal would end.
  EXPECT_EQ(s.Reserved1.View(), std::string_view("\0\0\0\0", 4));
  EXPECT_EQ(s.Reserved2.Len, 2);
  EXPECT_EQ(s.Reserved2.View(), std::string_view("\0\0", 2));
  EXPECT_EQ(s.OptStartPage, "/b");
  EXPECT_EQ(s.OptEndPage, "/e");
  EXPECT_EQ(s.OptRepetitions, "/np");
  EXPECT_EQ(s.OptCopies, "/nf");
  // The right margin is held twice, here as text and below as the number in RightMargin; both
  // defaults must agree.
  EXPECT_EQ(s.RightMarginText, "78");
  EXPECT_EQ(s.OptOddPages, "/do");
  EXPECT_EQ(s.OptEvenPages, "/de");
  EXPECT_EQ(s.PrintRequest.StartPage, "");
  EXPECT_EQ(s.PrintRequest.EndPage, "");
  EXPECT_EQ(s.PrintRequest.Repetitions, "1");
  EXPECT_EQ(s.PrintRequest.Copies, "1");
  EXPECT_EQ(s.PrintRequest.PageSelection, 3);
  EXPECT_EQ(s.RightMargin, 78);
  EXPECT_EQ(s.VideoChoice, 0);
  EXPECT_EQ(s.FreeVideoMode, 0);
  // Compares the raw byte and not the truth value, because any non-zero byte counts as true but
  // the file is to hold exactly 1.
  for (const ByteBool* on :
       {&s.AutoIndent, &s.UndoEnabled, &s.ArrangeLogWindows, &s.SaveBeforeRun, &s.AutoWrap,
        &s.CheckWhileTyping, &s.EnvIndent, &s.StopAtOverfull, &s.MatchBrackets, &s.DelJoinsLines})
    EXPECT_EQ(on->Value, 1);
  for (const ByteBool* off : {&s.UseProgramDir, &s.UmlautsAsQuotes, &s.StopAtUnderfull})
    EXPECT_EQ(off->Value, 0);
  // No default: these keep what they held.
  EXPECT_EQ(s.KbdDelay, 2);
  EXPECT_EQ(s.KbdRate, 17);
  EXPECT_TRUE(s.KeepColumn);
  EXPECT_TRUE(s.SmartTab);
  // Settings is global, so it is cleared for the tests that follow.
  Settings = TSettings{};
}

TEST(RecordFields, StringsAreCutAtTheirCapacityOnACharacterBoundary) {
  struct Case {
    // The capacity is 4 bytes, not 4 characters. In the last case the 1-byte a and two 3-byte
    // characters make 7 bytes; a and the first of them fill the 4 exactly, and the second is
    // dropped whole.
    std::string text, stored;
  } cases[] = {
      {"abc", "abc"},
      {"abcdef", "abcd"},
      {"ab\xC3\xBC"
       "c",
       "ab\xC3\xBC"},                 // "abüc" in UTF-8: the ü fits whole
      {"abc\xC3\xBC", "abc"},         // the ü would be split: it goes whole
      {"ab\x81\x81x", "ab\x81\x81"},  // code page 437 bytes are one character each
      {"a\xE2\x94\x80\xE2\x94\x80", "a\xE2\x94\x80"},
  };
  for (const Case& c : cases) {
    PString<4> s{};
    s.Set(c.text);
    EXPECT_EQ(s.Get(), c.stored) << c.text;
  }
  // 255 is the largest length a single length byte can state, so 300 characters are cut to that.
  PString<255> wide{};
  wide.Set(std::string(300, 'x'));
  EXPECT_EQ(wide.Len, 255);
}

TEST(RecordFields, DamagedLengthNeverReadsBeyondTheField) {
  PString<4> s{};
  // The length byte claims 200 while the field has 4 characters; Get must limit it to the
  // capacity. Data has no terminating zero, so the length is all that ends the string.
  s.Len = 200;
  std::memcpy(s.Data, "wxyz", 4);
  EXPECT_EQ(s.Get(), "wxyz");
}

TEST(RecordFields, SixteenBitValuesAreLittleEndianAndBooleansAnyNonZero) {
  LE16 w{};
  w = 0xABCD;
  // The byte order is checked on the stored bytes, as a round trip alone would pass with either
  // order.
  EXPECT_EQ(w.Bytes[0], 0xCD);
  EXPECT_EQ(w.Bytes[1], 0xAB);
  EXPECT_EQ(uint16_t(w), 0xABCD);
  // A foreign file may hold any value in a flag; 2 reads as true, whereas an assignment stores 0
  // or 1.
  ByteBool b{2};
  EXPECT_TRUE(b);
  b = false;
  EXPECT_EQ(b.Value, 0);
}
