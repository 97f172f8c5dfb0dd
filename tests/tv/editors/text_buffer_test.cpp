#include "tv/editors/text_buffer.h"
#include "tv/platform/text_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// The line queries worked out the slow way on a plain string.
struct NaiveLines {
  const std::string& s;
  size_t LineOf(size_t pos) const {
    size_t n = 0;
    for (size_t i = 0; i < pos && i < s.size(); ++i) n += s[i] == '\n';
    return n;
  }
  size_t LineStartAt(size_t pos) const {
    size_t p = std::min(pos, s.size());
    while (p > 0 && s[p - 1] != '\n') --p;
    return p;
  }
  size_t LineEndAt(size_t pos) const {
    size_t p = s.find('\n', std::min(pos, s.size()));
    if (p == std::string::npos) return s.size();
    if (p > LineStartAt(pos) && s[p - 1] == '\r') --p;
    return p;
  }
  size_t NextLineStart(size_t pos) const {
    size_t p = s.find('\n', std::min(pos, s.size()));
    return p == std::string::npos ? s.size() : p + 1;
  }
};

void ExpectSameAsModel(const TextBuffer& buf, const std::string& model) {
  ASSERT_EQ(buf.Length(), model.size());
  ASSERT_EQ(buf.Text(), model);
  NaiveLines naive{model};
  ASSERT_EQ(buf.LineCount(), naive.LineOf(model.size()) + 1);
  for (size_t pos = 0; pos <= model.size(); ++pos) {
    ASSERT_EQ(buf.LineOf(pos), naive.LineOf(pos)) << "pos " << pos;
    ASSERT_EQ(buf.LineStartAt(pos), naive.LineStartAt(pos)) << "pos " << pos;
    ASSERT_EQ(buf.LineEndAt(pos), naive.LineEndAt(pos)) << "pos " << pos;
    ASSERT_EQ(buf.NextLineStart(pos), naive.NextLineStart(pos)) << "pos " << pos;
  }
  for (size_t line = 0; line < buf.LineCount(); ++line) {
    size_t start = buf.LineStart(line);
    ASSERT_EQ(naive.LineOf(start), line);
    ASSERT_EQ(naive.LineStartAt(start), start);
  }
  EXPECT_EQ(buf.LineStart(buf.LineCount()), model.size());
}

}  // namespace

// Random inserts and erases at random places, with gaps so small that every edit moves or grows
// the gap, checked against a plain string after each step.
TEST(TextBuffer, RandomEditsKeepTextAndLineIndexExact) {
  for (size_t gap : {1u, 2u, 7u}) {
    std::mt19937 rng(1234 + static_cast<unsigned>(gap));
    TextBuffer buf(gap);
    std::string model;
    const std::string alphabet = "ab\n\r\t";
    for (int step = 0; step < 400; ++step) {
      size_t pos = model.empty() ? 0 : rng() % (model.size() + 1);
      if (rng() % 3 != 0 || model.empty()) {
        std::string piece;
        for (size_t n = rng() % 6; n > 0; --n) piece += alphabet[rng() % alphabet.size()];
        buf.Insert(pos, piece);
        model.insert(pos, piece);
      } else {
        size_t count = rng() % 5;
        buf.Erase(pos, count);
        model.erase(pos, count);
      }
      if (step % 7 == 0) buf.Contiguous(rng() % (model.size() + 1), model.size());
      ASSERT_NO_FATAL_FAILURE(ExpectSameAsModel(buf, model)) << "gap " << gap << " step " << step;
    }
  }
}

TEST(TextBuffer, ContiguousJoinsBothRuns) {
  TextBuffer buf(2);
  buf.Load("hello world");
  buf.Insert(5, ",");  // gap now after the comma
  EXPECT_EQ(buf.Contiguous(2, 9), "llo, wo");
  EXPECT_EQ(buf.Text(), "hello, world");
  EXPECT_EQ(std::string(buf.FrontPart()) + std::string(buf.BackPart()), "hello, world");
}

TEST(TextBuffer, LoadDetectsEncodingAndLineEnd) {
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    LineEnding line_end;
  };
  const Case cases[] = {
      {"", TextEncoding::Utf8, LineEnding::Lf},
      {"plain\nascii\n", TextEncoding::Utf8, LineEnding::Lf},
      {"dos\r\nlines\r\n", TextEncoding::Utf8, LineEnding::CrLf},
      {"no line end at all", TextEncoding::Utf8, LineEnding::Lf},
      {"Gr\xC3\xBC\xC3\x9F"
       "e\r\n",
       TextEncoding::Utf8, LineEnding::CrLf},
      {"Gr\x81\xE1"
       "e\n",
       TextEncoding::Latin1, LineEnding::Lf},
      {"\r\nfirst line empty", TextEncoding::Utf8, LineEnding::CrLf},
      {std::string("nul\0byte\n", 9), TextEncoding::Utf8, LineEnding::Lf},
  };
  for (const Case& c : cases) {
    TextBuffer buf;
    buf.Load(c.bytes);
    EXPECT_EQ(buf.Text(), c.bytes);
    EXPECT_EQ(buf.Encoding(), c.encoding) << c.bytes;
    EXPECT_EQ(buf.LineEnd(), c.line_end) << c.bytes;
  }
  TextBuffer buf;
  buf.Load("x\r\ny");
  buf.Clear();
  EXPECT_EQ(buf.LineEnd(), LineEnding::Lf);
  EXPECT_EQ(buf.LineEndBytes(), "\n");
  EXPECT_EQ(buf.LineCount(), 1u);
}

// Read in pieces of any size, the encoding and the line index come out as from one piece: a
// sequence cut by a piece's end, at every place within the sixteen-byte steps of the check.
TEST(TextBuffer, LoadInPiecesFindsTheSameEncodingAndLines) {
  std::mt19937 rng(7);
  const std::string pieces[] = {
      "a", "\n", "Zeile mit Text ", "\xC3\xBC", "\xE2\x80\x9E", "\xF0\x9F\x98\x80", "\r\n", "\t"};
  const std::string broken[] = {"\xFC", "\xC3", "\xE2\x80", "\xED\xA0\x80", "\xC0\xAF"};
  // Two reads split at every place around a broken or a whole sequence amid ASCII.
  for (const std::string& middle : {std::string("\xE2\x80\x9E"), std::string("\xE2\x80"),
                                    std::string("\xF0\x9F\x98"), std::string("\xC3")}) {
    const std::string text = std::string(37, 'x') + middle + std::string(40, 'y') + "\n";
    for (size_t split = 0; split <= text.size(); ++split) {
      TextBuffer buf(1);
      size_t done = 0;
      ASSERT_TRUE(buf.LoadFrom(text.size(), [&](char* dst, size_t room) {
        const size_t n = std::min(room, (done < split ? split : text.size()) - done);
        std::memcpy(dst, text.data() + done, n);
        done += n;
        return static_cast<long>(n);
      }));
      ASSERT_EQ(buf.Encoding() == TextEncoding::Utf8, middle.size() == 3 && middle[0] == '\xE2')
          << split;
    }
  }
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const size_t parts = rng() % 200;
    for (size_t i = 0; i < parts; ++i) text += pieces[rng() % std::size(pieces)];
    if (round % 3 == 0 && !text.empty()) {
      text.insert(rng() % (text.size() + 1), broken[rng() % std::size(broken)]);
    }
    const bool valid = IsValidUtf8(text);
    for (const size_t most : {size_t{1}, size_t{3}, size_t{17}, size_t{1000}}) {
      TextBuffer buf(1);
      size_t done = 0;
      ASSERT_TRUE(buf.LoadFrom(text.size() / 2, [&](char* dst, size_t room) {
        const size_t n = std::min({room, text.size() - done, 1 + rng() % most});
        std::memcpy(dst, text.data() + done, n);
        done += n;
        return static_cast<long>(n);
      }));
      ASSERT_EQ(buf.Text(), text);
      ASSERT_EQ(buf.Encoding() == TextEncoding::Utf8, valid) << round << " " << most;
      const NaiveLines naive{text};
      ASSERT_EQ(buf.LineCount(), naive.LineOf(text.size()) + 1);
      for (size_t pos = 0; pos <= text.size(); ++pos) {
        ASSERT_EQ(buf.LineStartAt(pos), naive.LineStartAt(pos)) << round << " " << pos;
      }
    }
  }
}

namespace {

// Loads text as a file of that size read at offsets (side by side in parts when it is large);
// grown bytes show up past the size, and a file that shrank answers short at its new end.
struct FileLike {
  std::string text;
  size_t told;  // the size the loader is told
  bool fail = false;
  bool Load(TextBuffer& buf) const {
    size_t done = 0;
    return buf.LoadFrom(
        told,
        [&](char* dst, size_t room) {
          const size_t n = std::min(room, text.size() - done);
          std::memcpy(dst, text.data() + done, n);
          done += n;
          return static_cast<long>(n);
        },
        [this](char* dst, size_t room, size_t offset) -> long {
          if (fail && offset > 0) return -1;
          if (offset >= text.size()) return 0;
          const size_t n = std::min(room, text.size() - offset);
          std::memcpy(dst, text.data() + offset, n);
          return static_cast<long>(n);
        });
  }
};

std::vector<size_t> LineStartsOf(const std::string& text) {
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') starts.push_back(i + 1);
  }
  return starts;
}

}  // namespace

// A large text is read in parts side by side: the same bytes, lines and encoding as one read,
// whatever sequence lies across the border of two parts, and when the file grew, shrank or
// failed while it was read.
TEST(TextBuffer, LargeTextReadInPartsIsTheSame) {
  const size_t size = (size_t{4} << 20) + 64;  // two parts: the border lies at size / 2
  std::string line = "Eine Zeile mit \xC3\xBC und \xE2\x80\x9E.\n";
  std::string base;
  while (base.size() < size) base += line;
  base.resize(size);
  const std::string middles[] = {
      "\xC3\xBC", "\xE2\x80\x9E", "\xF0\x9F\x98\x80", "\xC3", "\x80", "\xE2\x80", "\n"};
  for (const std::string& middle : middles) {
    for (int shift = -4; shift <= 1; ++shift) {
      std::string text = base;
      text.replace(size / 2 + shift, middle.size(), middle);
      const bool valid = IsValidUtf8(text);
      TextBuffer buf;
      ASSERT_TRUE((FileLike{text, text.size()}.Load(buf)));
      ASSERT_EQ(buf.Encoding() == TextEncoding::Utf8, valid) << middle.size() << " " << shift;
      ASSERT_EQ(buf.Text(), text);
      const std::vector<size_t> starts = LineStartsOf(text);
      ASSERT_EQ(buf.LineCount(), starts.size());
      for (size_t line = 0; line < starts.size(); line += 997) {
        ASSERT_EQ(buf.LineStart(line), starts[line]) << line;
      }
      ASSERT_EQ(buf.LineStart(starts.size() - 1), starts.back());
    }
  }
  // Grown by a line with an umlaut cut at the old end, shrunk by a megabyte, and a read error.
  std::string grown = base;
  grown.replace(size - 1, 1, "\xC3");
  grown += "\xBC und mehr\n";
  TextBuffer buf;
  ASSERT_TRUE((FileLike{grown, size}.Load(buf)));
  EXPECT_EQ(buf.Text(), grown);
  EXPECT_EQ(buf.Encoding(), TextEncoding::Utf8);
  EXPECT_EQ(buf.LineCount(), LineStartsOf(grown).size());
  const std::string shrunk = base.substr(0, size - (size_t{1} << 20));
  ASSERT_TRUE((FileLike{shrunk, size}.Load(buf)));
  EXPECT_EQ(buf.Text(), shrunk);
  EXPECT_EQ(buf.LineCount(), LineStartsOf(shrunk).size());
  FileLike failing{base, size};
  failing.fail = true;
  EXPECT_FALSE(failing.Load(buf));
  EXPECT_EQ(buf.Length(), 0u);
}

TEST(TextBuffer, CrLfIsOneStepAndNotPartOfTheLine) {
  TextBuffer buf(1);
  buf.Load("ab\r\ncd\r\n");
  EXPECT_EQ(buf.LineEndAt(0), 2u);
  EXPECT_EQ(buf.NextChar(2), 4u);
  EXPECT_EQ(buf.PrevChar(4), 2u);
  EXPECT_EQ(buf.LineBreakLengthAt(2), 2u);
  EXPECT_EQ(buf.LineBreakLengthAt(3), 1u);
  EXPECT_EQ(buf.LineBreakLengthAt(1), 0u);
  EXPECT_EQ(buf.LineCount(), 3u);
  EXPECT_EQ(buf.LineStart(1), 4u);
  EXPECT_EQ(buf.PrevLineStart(5), 0u);
  // A lone CR is an ordinary character.
  buf.Load("a\rb");
  EXPECT_EQ(buf.LineCount(), 1u);
  EXPECT_EQ(buf.NextChar(1), 2u);
  EXPECT_EQ(buf.ColumnOf(3), 3u);
}

// Character steps and columns: multi-byte UTF-8 is one character, stray bytes are one each, a
// code page 437 text is one character per byte, and tabs run to the next multiple of 8.
TEST(TextBuffer, CharactersAndColumns) {
  struct Case {
    std::string bytes;
    bool cp437;
    std::vector<size_t> boundaries;  // every character start, and the end
    std::vector<size_t> columns;     // ColumnOf at each boundary
  };
  const Case cases[] = {
      {"a\xC3\xBC"
       "b",
       false,
       {0, 1, 3, 4},
       {0, 1, 2, 3}},
      {"\xE2\x82\xAC!", false, {0, 3, 4}, {0, 1, 2}},
      {"\xF0\x9F\x98\x80x", false, {0, 4, 5}, {0, 1, 2}},
      // Stray bytes: a lone continuation byte and a cut sequence.
      {"\x80\xC3z", false, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"\xE2\x82", false, {0, 1, 2}, {0, 1, 2}},
      {"\x81\xC3\xBC", true, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"\tx", false, {0, 1, 2}, {0, 8, 9}},
      {"abc\tx\t", false, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 8, 9, 16}},
      {"\xC3\xBC\t", false, {0, 2, 3}, {0, 1, 8}},
  };
  for (const Case& c : cases) {
    TextBuffer buf(1);
    buf.Load(c.bytes);
    if (c.cp437) buf.SetEncoding(TextEncoding::Cp437);
    std::vector<size_t> forward{0};
    for (size_t p = 0; p < buf.Length();) forward.push_back(p = buf.NextChar(p));
    EXPECT_EQ(forward, c.boundaries) << c.bytes;
    std::vector<size_t> backward{buf.Length()};
    for (size_t p = buf.Length(); p > 0;) backward.insert(backward.begin(), p = buf.PrevChar(p));
    EXPECT_EQ(backward, c.boundaries) << c.bytes;
    for (size_t i = 0; i < c.boundaries.size(); ++i) {
      EXPECT_EQ(buf.ColumnOf(c.boundaries[i]), c.columns[i]) << c.bytes << " at " << i;
    }
  }
}

TEST(TextBuffer, PosOfColumnEntersTabsAtTheirStart) {
  TextBuffer buf;
  buf.Load(
      "x\ta\xC3\xBC"
      "b\nnext");
  struct Case {
    size_t column, pos;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {5, 1}, {7, 1}, {8, 2}, {9, 3}, {10, 5}, {11, 6}, {99, 6}};
  for (const Case& c : cases) EXPECT_EQ(buf.PosOfColumn(0, c.column), c.pos) << c.column;
  EXPECT_EQ(buf.PosOfColumn(7, 2), 9u);
}

namespace {
// Columns and column positions walked from the line start one character at a time.
size_t ColumnFromLineStart(const TextBuffer& buf, size_t pos) {
  size_t column = 0;
  for (size_t p = buf.LineStartAt(pos); p < pos; p = buf.NextChar(p)) {
    column = buf.At(p) == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  }
  return column;
}
size_t PosOfColumnFromLineStart(const TextBuffer& buf, size_t line_start, size_t column) {
  const size_t end = buf.LineEndAt(line_start);
  size_t col = 0, p = line_start;
  while (p < end) {
    const size_t next = buf.At(p) == '\t' ? (col / kTabWidth + 1) * kTabWidth : col + 1;
    if (next > column) break;
    col = next;
    p = buf.NextChar(p);
  }
  return p;
}
}  // namespace

// Long lines keep points along them: after random edits (some of which make a stray byte and the
// next one a sequence, or split one), encoding changes and reloads, with a gap so small that it
// cuts characters, every column, column position and decoded character agrees with a walk from
// the line start.
TEST(TextBuffer, KeptColumnsOfLongLinesAgreeWithAWalkFromTheLineStart) {
  const std::string pieces[] = {"a",  "bc", "\t",           "\xC3\xBC",         "\xC3",     "\xBC",
                                "\r", " ",  "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "xyzxyzxyz"};
  std::mt19937 rng(4711);
  auto piece = [&] { return pieces[rng() % std::size(pieces)]; };
  std::string text;
  for (int line = 0; line < 4; ++line) {
    while (text.size() < (line + 1) * 2500u) text += piece();
    text += line == 1 ? "\r\n" : "\n";
  }
  TextBuffer buf(3);
  buf.Load(text);
  buf.SetEncoding(TextEncoding::Utf8);
  for (int step = 0; step < 150; ++step) {
    SCOPED_TRACE(step);
    const size_t at = rng() % (buf.Length() + 1);
    switch (rng() % 8) {
      case 0:
        buf.Erase(at, 1 + rng() % 5);
        break;
      case 1:
        buf.Insert(at, rng() % 4 == 0 ? "\n" : piece() + piece());
        break;
      case 2:
        if (step % 30 == 0)
          buf.SetEncoding(step % 60 == 0 ? TextEncoding::Latin1 : TextEncoding::Utf8);
        break;
      case 3:
        if (step == 75) {
          const std::string all = buf.Text();
          buf.Load(all);
        }
        break;
      default:
        buf.Insert(at, piece());
        break;
    }
    for (int q = 0; q < 12; ++q) {
      const size_t pos = rng() % (buf.Length() + 1);
      ASSERT_EQ(buf.ColumnOf(pos), ColumnFromLineStart(buf, pos)) << "pos " << pos;
      const size_t start = buf.LineStartAt(pos);
      const size_t column = rng() % (buf.LineEndAt(pos) - start + 20) * 3 / 2;
      const size_t found = buf.PosOfColumn(start, column);
      ASSERT_EQ(found, PosOfColumnFromLineStart(buf, start, column)) << "column " << column;
      size_t start_column = 0;
      ASSERT_EQ(buf.PosOfColumn(start, buf.LineEndAt(start), column, &start_column), found);
      ASSERT_EQ(start_column, ColumnFromLineStart(buf, found));
    }
    // Decoded characters, across the gap too.
    const size_t from = rng() % (buf.Length() + 1);
    TextBuffer::DecodedChar chars[64];
    const size_t count = buf.DecodeChars(from, from + 100, chars, std::size(chars));
    size_t p = from;
    for (size_t i = 0; i < count; ++i) {
      size_t len = 0;
      ASSERT_EQ(chars[i].ch, buf.CharAt(p, &len)) << "pos " << p;
      ASSERT_EQ(chars[i].length, len) << "pos " << p;
      p += len;
    }
    ASSERT_TRUE(count == std::size(chars) || p >= std::min(from + 100, buf.Length()));
  }
}

TEST(TextBuffer, CharAtDecodes) {
  TextBuffer buf;
  buf.Load("\t\xC3\xBC\x80");
  EXPECT_EQ(buf.Encoding(), TextEncoding::Latin1);  // the stray byte makes it 8-bit
  buf.SetEncoding(TextEncoding::Utf8);              // as after typing into a UTF-8 text
  size_t len = 0;
  EXPECT_EQ(buf.CharAt(0, &len), U'\t');
  EXPECT_EQ(len, 1u);
  EXPECT_EQ(buf.CharAt(1, &len), U'ü');
  EXPECT_EQ(len, 2u);
  EXPECT_EQ(buf.CharAt(3, &len), U'Ç');  // stray 0x80 is its code page 437 glyph
  EXPECT_EQ(buf.CharAt(4, &len), 0u);
  EXPECT_EQ(len, 0u);
  buf.SetEncoding(TextEncoding::Cp437);
  EXPECT_EQ(buf.CharAt(1), U'├');
}

TEST(TextBuffer, EncodingOfTypedAndInterfaceText) {
  TextBuffer utf8;
  TextBuffer cp437;
  cp437.Load("\\usepackage[cp437]{inputenc}\n\x81");
  ASSERT_EQ(cp437.Encoding(), TextEncoding::Cp437);
  EXPECT_EQ(utf8.EncodeChar(U'ü'), "\xC3\xBC");
  EXPECT_EQ(cp437.EncodeChar(U'ü'), "\x81");
  EXPECT_EQ(cp437.EncodeChar(U'ß'), "\xE1");
  EXPECT_EQ(cp437.EncodeChar(U'€'), "");
  EXPECT_EQ(cp437.EncodeChar(U'a'), "a");
  EXPECT_EQ(cp437.FromUtf8("Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC"), "Gr\x81\xE1 ?");
  EXPECT_EQ(utf8.FromUtf8("Gr\xC3\xBC"), "Gr\xC3\xBC");
  EXPECT_EQ(cp437.ToUtf8("a\x81"), "a\xC3\xBC");
}

TEST(TextBuffer, WordCharactersAndCase) {
  for (char32_t ch : {U'a', U'Z', U'0', U'_', U'ä', U'Ö', U'ß', U'é'}) EXPECT_TRUE(IsWordChar(ch));
  for (char32_t ch : {U' ', U'\\', U'{', U'-', U'×', U'÷', U'\t', U'»'}) {
    EXPECT_FALSE(IsWordChar(ch));
  }
  EXPECT_EQ(OtherCase(U'a'), U'A');
  EXPECT_EQ(OtherCase(U'Ü'), U'ü');
  EXPECT_EQ(OtherCase(U'ä'), U'Ä');
  EXPECT_EQ(OtherCase(U'ß'), U'ß');
  EXPECT_EQ(OtherCase(U'1'), U'1');
}

// A large text: loading and line lookups must not walk the text.
TEST(TextBuffer, LargeTextLineLookups) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "line " + std::to_string(i) + "\r\n";
  TextBuffer buf;
  buf.Load(text);
  EXPECT_EQ(buf.LineCount(), 200001u);
  size_t middle = buf.LineStart(100000);
  EXPECT_EQ(buf.Text(middle, buf.LineEndAt(middle)), "line 100000");
  buf.Insert(middle, "x\r\n");
  EXPECT_EQ(buf.LineOf(buf.LineStart(150001)), 150001u);
  EXPECT_EQ(buf.Text(buf.LineStart(150001), buf.LineEndAt(buf.LineStart(150001))), "line 150000");
  EXPECT_EQ(buf.LineOf(buf.Length()), 200001u);
}
