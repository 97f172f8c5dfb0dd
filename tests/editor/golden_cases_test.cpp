// The editing behaviour of the LaTeX editor window as golden cases: every folder
// tests/golden/<subject>/<case>/ holds the text before (cursor and selection marked), the keys,
// and the text after; tests/golden/README.md describes the files. Each case runs in the real
// application, headless, through the same key path as the user's keys, and ends with a check
// that undoing every step brings back the text, cursor and selection from before the first
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/editors/editor_keys.h"
#include "tv/platform/key_codes.h"

namespace {

namespace fs = std::filesystem;

// Each mark is several bytes long in UTF-8, so the parser compares byte sequences and steps over
// the whole mark at once. Text that holds one of these characters itself cannot be written in a
// case file.
constexpr std::string_view kCursorMark = "‸";
constexpr std::string_view kSelectionStart = "⟦";
constexpr std::string_view kSelectionEnd = "⟧";
// The attribute of the highlighted brackets (colour 5 of the editor, outside its palette).
constexpr uint8_t kSignalAttr = 0xCF;

fs::path GoldenRoot() {
  return fs::path(ZOLT_SOURCE_DIR) / "tests" / "golden";
}

// Binary mode keeps line ends and bytes exactly as stored. A file that cannot be opened reads as
// an empty text.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A text with its cursor and selection, as the case files mark them (UTF-8, LF line ends).
struct MarkedText {
  // The text without its marks. The offsets below count bytes in it, and equal SelStart and SelEnd
  // mean that nothing is selected.
  std::string Text;
  size_t Cursor = 0;
  size_t SelStart = 0;
  size_t SelEnd = 0;
};

// Copies the text byte by byte and leaves the marks out, noting for each mark the length of the
// text copied so far. So "a⟦bc‸⟧" gives the text "abc" with SelStart 1, SelEnd 3 and Cursor 3. The
// caller must pass an empty error, because anything in it at the end means failure.
std::optional<MarkedText> ParseMarked(std::string_view marked, std::string& error) {
  MarkedText t;
  std::optional<size_t> cursor, selStart, selEnd;
  for (size_t i = 0; i < marked.size();) {
    // Consumes the mark m if it stands at i. A second mark of the same kind is still consumed, but
    // it sets the error that makes the whole parse fail below.
    auto mark = [&](std::string_view m, std::optional<size_t>& at) {
      if (marked.substr(i, m.size()) != m) return false;
      if (at) error = "marked twice: " + std::string(m);
      at = t.Text.size();
      i += m.size();
      return true;
    };
    if (mark(kCursorMark, cursor) || mark(kSelectionStart, selStart) ||
        mark(kSelectionEnd, selEnd)) {
      // Back to the loop head without copying a byte, since another mark may follow directly or
      // the text may end here.
      continue;
    }
    t.Text += marked[i++];
  }
  if (selStart.has_value() != selEnd.has_value()) error = "a selection needs both ends";
  if (!error.empty()) return std::nullopt;
  if (selStart) {
    t.SelStart = *selStart;
    t.SelEnd = *selEnd;
    // The two ends may be written in either order.
    if (t.SelEnd < t.SelStart) std::swap(t.SelStart, t.SelEnd);
    // Without a cursor mark the cursor stands at the end of the selection. A marked cursor must be
    // at one of the two ends, as SetUp can only select with the cursor there.
    t.Cursor = cursor.value_or(t.SelEnd);
    if (t.Cursor != t.SelStart && t.Cursor != t.SelEnd) {
      error = "the cursor stands at an end of the selection";
      return std::nullopt;
    }
  } else {
    // With neither cursor nor selection marked, the cursor is at the end of the text. This holds
    // for the expected text too, so an "after" file without marks demands the cursor there.
    t.Cursor = cursor.value_or(t.Text.size());
    t.SelStart = t.SelEnd = t.Cursor;
  }
  return t;
}

// The reverse of ParseMarked, used on both sides of the comparison so that a failure shows cursor
// and selection in place. Marks at the same offset come out in a fixed order, whatever order the
// case file had them in.
std::string Marked(const MarkedText& t) {
  std::string out;
  // Runs one past the last byte so that marks at the end of the text are written too.
  for (size_t i = 0; i <= t.Text.size(); ++i) {
    const bool selection = t.SelStart != t.SelEnd;
    if (selection && i == t.SelStart) out += kSelectionStart;
    if (i == t.Cursor) out += kCursorMark;
    if (selection && i == t.SelEnd) out += kSelectionEnd;
    if (i < t.Text.size()) out += t.Text[i];
  }
  return out;
}

// The case's options file: "Name = value" lines.
std::map<std::string, std::string> ReadOptions(const fs::path& path) {
  std::map<std::string, std::string> options;
  std::istringstream in(ReadFile(path));
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    // Only the first '=' separates, so a value may contain more of them. Blank lines, '#' lines
    // and lines without '=' are skipped.
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(" \t"));
      // The '\r' goes as well, so that an options file with CRLF line ends gives the same values.
      s.erase(s.find_last_not_of(" \t\r") + 1);
      return s;
    };
    options[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return options;
}

struct NamedKey {
  std::string_view Name;
  uint16_t Code;
};
// The key names a case's keys file may use. "Shift+" and "*N" are not part of a name; PressKey
// takes them off before it looks here.
constexpr NamedKey kKeys[] = {
    {"Enter", kbEnter},
    {"Tab", kbTab},
    {"Backspace", kbBack},
    {"Del", kbDel},
    {"Ins", kbIns},
    {"Esc", kbEsc},
    {"Left", kbLeft},
    {"Right", kbRight},
    {"Up", kbUp},
    {"Down", kbDown},
    {"Home", kbHome},
    {"End", kbEnd},
    {"PgUp", kbPgUp},
    {"PgDn", kbPgDn},
    {"Ctrl+Left", kbCtrlLeft},
    {"Ctrl+Right", kbCtrlRight},
    {"Ctrl+Home", kbCtrlHome},
    {"Ctrl+End", kbCtrlEnd},
    {"Ctrl+PgUp", kbCtrlPgUp},
    {"Ctrl+PgDn", kbCtrlPgDn},
    {"Ctrl+Y", kbCtrlY},
    {"Ctrl+K", kbCtrlK},
    {"Ctrl+Q", kbCtrlQ},
    {"Alt+Backspace", kbAltBack},
    {"Alt+PgUp", kbAltPgUp},
    {"Alt+PgDn", kbAltPgDn},
    {"Alt+Home", kbAltHome},
    {"Alt+End", kbAltEnd},
};

struct NamedCommand {
  std::string_view Name;
  uint16_t Command;
};
// Commands that a "command <name>" line sends directly instead of through a key.
constexpr NamedCommand kCommands[] = {
    {"MatchBracket", cmMatchBracket},
    {"SortLines", cmSortLines},
    {"FormatParagraphs", cmFormatParagraphs},
    {"InsertTextBlock", cmInsertTextBlock},
    {"Undo", cmUndo},
};

// One golden case, run in the application.
class GoldenCase : public ::testing::TestWithParam<fs::path> {
 protected:
  void SetUp() override {
    const fs::path& dir = GetParam();
    std::string error;
    auto before = ParseMarked(ReadFile(dir / "before"), error);
    ASSERT_TRUE(before) << "before: " << error;
    before_ = *before;
    if (fs::exists(dir / "options")) options_ = ReadOptions(dir / "options");
    // Both must be known before the first ToBytes call, which writes the start text in the case's
    // encoding and line ends.
    cp437_ = Option("Encoding") == "cp437";
    crlf_ = Option("LineEnd") == "crlf";

    TZoltApp::WriteFile(z_.WorkDir() / "text.tex", ToBytes(before_.Text));
    z_.Start({"text.tex"});
    window_ = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window_, nullptr);
    ASSERT_NE(window_->TeXEditor(), nullptr);
    EditorOptions options;
    // An ASSERT inside a helper only leaves that helper, so the wrapper is needed to stop SetUp as
    // well.
    ASSERT_NO_FATAL_FAILURE(ApplyOptions(options));
    z_.H().Post([&] {
      TTeXEditor& e = Editor();
      if (cp437_) e.Buffer.SetEncoding(TextEncoding::Cp437);
      if (crlf_) e.Buffer.SetLineEnd(LineEnding::CrLf);
      window_->SetOptions(options);
      e.Overwrite = Option("Overwrite") == "on";
      // The case file's offsets count UTF-8 bytes with LF, while the editor counts bytes of its
      // own text, so they are converted before use.
      const MarkedText b = Converted(before_);
      if (b.SelStart != b.SelEnd) {
        // The last argument tells that the cursor stands at the front end of the selection.
        e.SetSelect(b.SelStart, b.SelEnd, b.Cursor == b.SelStart);
      } else {
        e.SetCurPtr(b.Cursor, 0);
      }
      e.TrackCursor(false);
    });
  }

  // An option that is not given reads as empty, which equals none of the values asked for. UTF-8,
  // LF and insert mode therefore need no entry.
  std::string Option(const std::string& name) const {
    auto it = options_.find(name);
    return it == options_.end() ? std::string() : it->second;
  }

  // Changes only the fields the case names; the others keep the defaults of EditorOptions.
  void ApplyOptions(EditorOptions& o) {
    const std::pair<std::string_view, bool*> flags[] = {
        {"AutoIndent", &o.AutoIndent},
        {"UndoEnabled", &o.UndoEnabled},
        {"EnvIndent", &o.EnvIndent},
        {"MatchBrackets", &o.MatchBrackets},
        {"UmlautsAsQuotes", &o.UmlautsAsQuotes},
        {"DelJoinsLines", &o.DelJoinsLines},
        {"KeepColumn", &o.KeepColumn},
        {"SmartTab", &o.SmartTab},
        {"AutoWrap", &o.AutoWrap},
        {"CheckWhileTyping", &o.CheckWhileTyping},
    };
    // Options that are evaluated elsewhere. They are listed so that a misspelt name fails the case
    // instead of being ignored.
    static const char* const kOthers[] = {"Encoding", "LineEnd", "Overwrite", "UndoCheck",
                                          "RightMargin"};
    for (const auto& [name, value] : options_) {
      // Through a reference: clang before 16 cannot capture a structured binding.
      const auto& key = name;
      auto flag = std::find_if(std::begin(flags), std::end(flags),
                               [&](const auto& f) { return f.first == key; });
      if (flag != std::end(flags)) {
        ASSERT_TRUE(value == "on" || value == "off") << name << " = " << value;
        *flag->second = value == "on";
      } else {
        ASSERT_NE(std::find(std::begin(kOthers), std::end(kOthers), name), std::end(kOthers))
            << "unknown option " << name;
      }
    }
    if (!Option("RightMargin").empty()) {
      o.RightMargin = static_cast<uint16_t>(std::stoi(Option("RightMargin")));
    }
  }

  TTeXEditor& Editor() { return *window_->TeXEditor(); }

  // The case's UTF-8, LF text as the text's own bytes.
  std::string ToBytes(std::string_view text) const {
    std::string bytes;
    if (cp437_) {
      // A scratch buffer, used only for its conversion from UTF-8.
      TextBuffer cp437;
      cp437.SetEncoding(TextEncoding::Cp437);
      bytes = cp437.FromUtf8(text);
    } else {
      bytes = text;
    }
    if (!crlf_) return bytes;
    std::string out;
    for (char c : bytes) {
      // Every LF becomes CR LF: "a\nb" with 3 bytes turns into 4.
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }

  // A marked text with its offsets moved to the text's own bytes.
  MarkedText Converted(const MarkedText& t) const {
    // Converts the text in front of the offset and takes its length. After "ä" the offset 2
    // becomes 1 in code page 437; after "a\n" the offset 2 becomes 3 with CRLF.
    auto at = [&](size_t offset) { return ToBytes(t.Text.substr(0, offset)).size(); };
    return {ToBytes(t.Text), at(t.Cursor), at(t.SelStart), at(t.SelEnd)};
  }

  // The editor's text with its cursor and selection, in the case files' form.
  MarkedText Current() {
    TTeXEditor& e = Editor();
    const std::string bytes = e.GetText(0, e.BufLen());
    // Back to UTF-8 and LF, carrying the offsets along.
    MarkedText t;
    // Called before the byte at offset is appended, so the length so far is that byte's place in
    // the converted text.
    auto note = [&](size_t offset) {
      if (offset == e.CurPtr) t.Cursor = t.Text.size();
      if (offset == e.SelStart) t.SelStart = t.Text.size();
      if (offset == e.SelEnd) t.SelEnd = t.Text.size();
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
      note(i);
      // Only a CR directly before an LF is dropped. A lone CR stays and shows up as a difference.
      if (crlf_ && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      t.Text += cp437_ ? e.Buffer.ToUtf8(bytes.substr(i, 1)) : bytes.substr(i, 1);
    }
    // The position after the last byte has no turn in the loop, yet cursor and selection may stand
    // there.
    note(bytes.size());
    return t;
  }

  // The editor's raw bytes and offsets, unconverted, for comparing the state after undo with an
  // earlier one.
  struct State {
    std::string Bytes;
    TextMark Mark;
  };
  State Snapshot() {
    TTeXEditor& e = Editor();
    return {e.GetText(0, e.BufLen()), {e.CurPtr, e.SelStart, e.SelEnd}};
  }

  // Plays the keys file line by line: "type " sends the rest of the line as it stands, trailing
  // blanks included, "command " sends a named command, and any other line is a list of key names
  // separated by blanks.
  void RunKeys() {
    std::istringstream in(ReadFile(GetParam() / "keys"));
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      const State before = Snapshot();
      if (line.rfind("type ", 0) == 0) {
        z_.H().Type(line.substr(5));
      } else if (line.rfind("command ", 0) == 0) {
        const std::string name = line.substr(8);
        auto c = std::find_if(std::begin(kCommands), std::end(kCommands),
                              [&](const NamedCommand& n) { return n.Name == name; });
        ASSERT_NE(c, std::end(kCommands)) << "unknown command " << name;
        z_.Command(c->Command);
      } else {
        std::istringstream words(line);
        std::string word;
        while (words >> word) ASSERT_NO_FATAL_FAILURE(PressKey(word));
      }
      // Keeps the state from before the first line that changed the text, not from before the
      // first line. Earlier lines that only move the cursor are thus not expected to be undone.
      // The state belongs to the whole line, so cursor keys ahead of the change in the same line
      // count as after it.
      if (!firstChange_ && Snapshot().Bytes != before.Bytes) firstChange_ = before;
    }
  }

  // A key name, "Shift+" before it to hold Shift, "*N" after it to press it N times.
  void PressKey(std::string word) {
    int times = 1;
    // The count comes off first, then "Shift+": "Shift+Right*3" presses Right three times with
    // Shift. A lone "*" is the character itself, and "**3" types it three times.
    if (const size_t star = word.rfind('*'); star != std::string::npos && star > 0) {
      times = std::stoi(word.substr(star + 1));
      word.resize(star);
    }
    const bool shift = word.rfind("Shift+", 0) == 0;
    if (shift) word.erase(0, 6);
    uint16_t code = 0;
    char32_t ch = 0;
    auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                            [&](const NamedKey& k) { return k.Name == word; });
    if (key != std::end(kKeys)) {
      code = key->Code;
    } else if (word.size() == 1) {
      ch = static_cast<unsigned char>(word[0]);  // one character typed after a prefix key
      code = ch;
    } else {
      FAIL() << "unknown key " << word;
    }
    // Shift is set both as the terminal's state and in each key event, and released afterwards so
    // that the next word starts without it.
    if (shift) z_.H().Terminal().SetShiftState(kb::LeftShift);
    for (int i = 0; i < times; ++i) z_.H().Key(code, ch, shift ? kb::LeftShift : 0);
    if (shift) z_.H().Terminal().SetShiftState(0);
  }

  // The cells of the editor view that show the signal colour, as "x y c" lines.
  std::string HighlightedCells() {
    TPoint origin, size;
    // The view's place on the screen is read inside the application; the cells are then taken from
    // the terminal.
    z_.H().Post([&] {
      origin = Editor().MakeGlobal({0, 0});
      size = Editor().Size;
    });
    std::string cells;
    const THeadlessTerminal& t = z_.H().Terminal();
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        if (t.Attr(origin.x + x, origin.y + y) != kSignalAttr) continue;
        const char32_t c = t.Char(origin.x + x, origin.y + y);
        // Characters outside ASCII are written as '?'.
        cells += std::to_string(x) + " " + std::to_string(y) + " " +
                 (c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string("?")) + "\n";
      }
    }
    return cells;
  }

  TZoltApp z_;
  TTeXEditWindow* window_ = nullptr;
  MarkedText before_;
  std::map<std::string, std::string> options_;
  bool cp437_ = false;
  bool crlf_ = false;
  // Stays empty while no line has changed the text; the test then has nothing to undo.
  std::optional<State> firstChange_;
};

TEST_P(GoldenCase, KeysGiveTheTextAfterAndUndoBringsTheTextBefore) {
  const fs::path& dir = GetParam();
  ASSERT_NO_FATAL_FAILURE(RunKeys());

  std::string error;
  auto expected = ParseMarked(ReadFile(dir / "after"), error);
  ASSERT_TRUE(expected) << "after: " << error;
  const MarkedText actual = Current();
  EXPECT_EQ(Marked(actual), Marked(*expected));
  // The text's own bytes: the encoding and the line ends are kept.
  EXPECT_EQ(Editor().GetText(0, Editor().BufLen()), ToBytes(expected->Text));

  // An optional file. It is compared as a whole, so it must list the cells in scan order with an
  // LF after each, and an empty one demands that no cell is highlighted.
  if (fs::exists(dir / "highlight")) {
    std::string wanted = ReadFile(dir / "highlight");
    EXPECT_EQ(HighlightedCells(), wanted) << "cells in the signal colour (x y character)";
  }

  if (!firstChange_ || Option("UndoCheck") == "off") return;
  z_.H().Post([&] {
    // The bound ends the loop even if an undo did not lower the step count.
    for (int guard = 0; Editor().UndoStepCount() > 0 && guard < 100000; ++guard) Editor().Undo();
  });
  const State undone = Snapshot();
  EXPECT_EQ(undone.Bytes, firstChange_->Bytes) << "undo restores the text";
  // "UndoCheck = text" compares the bytes alone, "off" skips the undo part altogether.
  if (Option("UndoCheck") != "text") {
    EXPECT_EQ(undone.Mark, firstChange_->Mark) << "undo restores the cursor and selection";
  }
}

std::vector<fs::path> GoldenCases() {
  std::vector<fs::path> cases;
  // With the error code a missing folder gives an empty list instead of an exception.
  std::error_code ec;
  for (const auto& subject : fs::directory_iterator(GoldenRoot(), ec)) {
    if (!subject.is_directory()) continue;
    for (const auto& c : fs::directory_iterator(subject.path(), ec)) {
      if (c.is_directory()) cases.push_back(c.path());
    }
  }
  // Directory order is unspecified; sorting keeps the order of the tests the same from run to run.
  std::sort(cases.begin(), cases.end());
  return cases;
}

// GoogleTest allows only letters, digits and underscores here, so a case "undo/join-lines" is
// called "undo_join_lines". Names must be unique, so two cases of a subject may not differ in
// punctuation alone.
std::string CaseName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name =
      info.param.parent_path().filename().string() + "_" + info.param.filename().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenCase, ::testing::ValuesIn(GoldenCases()), CaseName);

}  // namespace
