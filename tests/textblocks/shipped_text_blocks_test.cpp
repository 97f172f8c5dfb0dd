// The text-block file and the substitution lists that ship in the program directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/textblocks/text_block_printing.h"
#include "textblocks/substitution_list.h"
#include "textblocks/text_block_file.h"
#include "tv/editors/editor.h"

namespace {

// EXPECT rather than ASSERT, because ASSERT works only in functions returning void. After a failed
// read the caller goes on with whatever the list holds.
TextBlockList ReadShipped(const std::string& name) {
  TextBlockList blocks;
  EXPECT_TRUE(ReadTextBlockFile(std::string(ZOLT_PROGRAM_DIR) + "/" + name, blocks)) << name;
  return blocks;
}

// Where char is signed, the byte 0xC3 is -61 and would count as less than 0x80 without the cast.
bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(ShippedTextBlocksTest, EveryBlockCanBeChosenAndSuitsEveryEncoding) {
  const TextBlockList blocks = ReadShipped("ZOLT.TBS");
  std::vector<std::string> names;
  for (const TextBlockEntry& b : blocks) names.push_back(b.Name);
  // The names the user guides list.
  EXPECT_EQ(names,
            (std::vector<std::string>{"doc", "brief", "sec", "subsec", "fig", "table", "tabular",
                                      "item", "enum", "desc", "equ", "align", "mini", "frame"}));
  for (const TextBlockEntry& b : blocks) {
    SCOPED_TRACE(b.Name);
    EXPECT_TRUE(IsAscii(b.Name) && IsAscii(b.Text));
    EXPECT_TRUE(b.Text.ends_with("\n"));  // the cursor ends on the line after the block
    EXPECT_EQ(b.Text.find('\r'), std::string::npos);
    // The dialog ends with the first name typed in full: no name may begin another one.
    for (const TextBlockEntry& other : blocks) {
      // Compares addresses, not names, so two blocks of the same name still fail. The pair table
      // and tabular passes: they share tab, but neither begins the other.
      if (&other == &b) continue;
      EXPECT_FALSE(other.Name.starts_with(b.Name)) << other.Name;
    }
  }
}

TEST(ShippedTextBlocksTest, TheTwoSubstitutionListsUndoEachOther) {
  // The literals break off after \x9f and \x9c because the e or b that follows is a hex digit and
  // would become part of the escape.
  const std::string utf8 =
      "Gr\xc3\xbc\xc3\x9f"
      "e aus K\xc3\xb6ln: \xc3\x84pfel, \xc3\x96l, "
      "\xc3\x9c"
      "bel, T\xc3\xa4ler.";
  TEditor editor(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr);
  editor.SetText(utf8);
  ApplySubstitutions(editor, ReadShipped("utf8-nach-umlaute.sub"), true);
  EXPECT_EQ(editor.Buffer.Text(), "Gr\"u\"se aus K\"oln: \"Apfel, \"Ol, \"Ubel, T\"aler.");
  ApplySubstitutions(editor, ReadShipped("umlaute-nach-utf8.sub"), true);
  EXPECT_EQ(editor.Buffer.Text(), utf8);
}

// The order within the list matters here: "a is also the tail of \"a, so replacing the short form
// first would leave a stray backslash before the ä. The space after \ss goes too, as it only ends
// the command: Stra\ss e becomes Straße.
TEST(ShippedTextBlocksTest, AccentCommandsBecomeUtf8Too) {
  TEditor editor(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr);
  editor.SetText("\\\"a {\\\"o} \\\"{U} Stra\\ss e, Fu{\\ss}, Ma\\ss{}e, \"s");
  ApplySubstitutions(editor, ReadShipped("umlaute-nach-utf8.sub"), true);
  EXPECT_EQ(editor.Buffer.Text(),
            "\xc3\xa4 \xc3\xb6 \xc3\x9c Stra\xc3\x9f"
            "e, Fu\xc3\x9f, Ma\xc3\x9f"
            "e, \xc3\x9f");
}

}  // namespace
