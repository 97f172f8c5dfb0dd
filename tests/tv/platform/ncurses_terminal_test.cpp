// The ncurses driver on a pseudo terminal: what it writes, what it reads, and that the tty is
// given back on every way out.
#include "tv/platform/ncurses_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tv/platform/event.h"
#include "tv/platform/key_codes.h"

namespace {

// A pseudo terminal. Once Output was asked for, a thread reads the master side all the time, so
// that a large frame never blocks the writer (it starts late so that forking is safe before).
class Pty {
 public:
  Pty(int cols = 80, int rows = 24) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    SetSize(cols, rows);
  }
  ~Pty() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool Ok() const { return master_ >= 0 && slave_ >= 0; }
  int Slave() const { return slave_; }
  void SetSize(int cols, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  // What the terminal side wrote since the last call, once it stayed quiet for quietMs.
  std::string Output(int quietMs = 50) {
    if (!reader_.joinable()) reader_ = std::thread([this] { Read(); });
    using Clock = std::chrono::steady_clock;
    uint64_t seen = received_;
    for (auto last = Clock::now(); Clock::now() - last < std::chrono::milliseconds(quietMs);) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (received_ != seen) {
        seen = received_;
        last = Clock::now();
      }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(data_, {});
  }
  void Type(std::string_view bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }
  bool Raw() const {
    termios t{};
    tcgetattr(slave_, &t);
    return !(t.c_lflag & ICANON) && !(t.c_lflag & ECHO);
  }

 private:
  void Read() {
    char buf[4096];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      data_.append(buf, static_cast<size_t>(n));
      ++received_;
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::thread reader_;
  std::atomic<bool> stop_ = false;
  std::atomic<uint64_t> received_ = 0;  // reads so far
  std::mutex mutex_;
  std::string data_;  // read and not yet taken
};

// A terminal on the pty's slave side, writing through its own stream.
struct Driver {
  explicit Driver(Pty& pty, const char* termName = "xterm-256color")
      : out(fdopen(dup(pty.Slave()), "w")),
        term(std::make_unique<TNcursesTerminal>(TNcursesOptions{pty.Slave(), out, termName})) {}
  ~Driver() {
    term.reset();
    std::fclose(out);
  }
  FILE* out;
  std::unique_ptr<TNcursesTerminal> term;
};

bool Contains(const std::string& s, std::string_view part) {
  return s.find(part) != std::string::npos;
}

// How a terminal wraps at the right margin.
struct Margins {
  bool wrap = true;           // am
  bool newlineGlitch = true;  // xenl
};

// A small terminal emulation, enough of xterm, the VT100 family and the VT52 cursor address to
// rebuild the screen from what the driver writes, and to count the characters written.
class ReferenceTerminal {
 public:
  struct Cell {
    char32_t ch = U' ';
    int fg = -1, bg = -1;  // colour numbers (0x1000000 | RGB for direct colours), -1 default
    bool bold = false, reverse = false;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  ReferenceTerminal(int width, int height, Margins margins = {}) : margins_(margins) {
    Resize(width, height);
  }
  // A new size; the cells hold garbage, as after a terminal reflowed its lines.
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
    cells_.assign(static_cast<size_t>(width * height), Cell{U'#', 3, 5, true, false});
    cursor = {0, 0};
  }
  void Feed(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
      const auto b = static_cast<unsigned char>(s[i]);
      if (b == 0x1b && i + 1 < s.size()) {
        const char c = s[i + 1];
        if (c == '[') {
          size_t j = i + 2;
          while (j < s.size() && (s[j] < 0x40 || s[j] > 0x7E)) ++j;
          if (j < s.size()) Csi(s.substr(i + 2, j - i - 2), s[j]);
          i = j + 1;
        } else if (c == 'Y' && i + 3 < s.size()) {  // VT52: ESC Y row+32 column+32
          MoveTo(s[i + 3] - 32, s[i + 2] - 32);
          i += 4;
        } else {
          if (c == 'H') MoveTo(0, 0);
          if (c == 'J') Erase(cursor.y * width_ + cursor.x);
          i += (c == '(' || c == ')') ? 3 : 2;
        }
      } else if (b == '\r') {
        MoveTo(0, cursor.y);
        ++i;
      } else if (b == '\n') {
        LineFeed();
        ++i;
      } else if (b < 0x20 || b == 0x7F) {
        ++i;
      } else {
        const size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t ch = length == 1 ? b : b & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < s.size(); ++k)
          ch = ch << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        Print(ch);
        i += length;
      }
    }
  }
  const Cell& At(int x, int y) const { return cells_[static_cast<size_t>(y * width_ + x)]; }

  TPoint cursor;
  bool cursorVisible = true;
  int printed = 0;  // characters written
  int scrolls = 0;  // times the screen moved up

 private:
  void MoveTo(int x, int y) {
    cursor = {std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)};
    pendingWrap_ = false;
  }
  void Erase(int from) {
    for (int k = from; k < width_ * height_; ++k) cells_[static_cast<size_t>(k)] = Blank();
  }
  Cell Blank() const { return Cell{U' ', pen_.fg, pen_.bg, false, false}; }
  void LineFeed() {
    if (cursor.y + 1 < height_) {
      ++cursor.y;
      return;
    }
    ++scrolls;
    cells_.erase(cells_.begin(), cells_.begin() + width_);
    cells_.resize(static_cast<size_t>(width_ * height_), Blank());
  }
  void Print(char32_t ch) {
    if (pendingWrap_) {
      cursor.x = 0;
      LineFeed();
      pendingWrap_ = false;
    }
    Cell c = pen_;
    c.ch = ch;
    cells_[static_cast<size_t>(cursor.y * width_ + cursor.x)] = c;
    ++printed;
    if (cursor.x + 1 < width_) {
      ++cursor.x;
    } else if (margins_.wrap && autoWrap_ && margins_.newlineGlitch) {
      pendingWrap_ = true;
    } else if (margins_.wrap && autoWrap_) {
      cursor.x = 0;
      LineFeed();
    }
  }
  static std::vector<std::string> Split(std::string_view s, char by) {
    std::vector<std::string> parts(1);
    for (char c : s) {
      if (c == by)
        parts.emplace_back();
      else
        parts.back().push_back(c);
    }
    return parts;
  }
  void Csi(std::string_view params, char final) {
    if (!params.empty() && params[0] == '?') {
      for (const std::string& p : Split(params.substr(1), ';')) {
        if (p == "25") cursorVisible = final == 'h';
        if (p == "7") autoWrap_ = final == 'h';
      }
      return;
    }
    const std::vector<std::string> p = Split(params, ';');
    auto number = [&](size_t k, int fallback) {
      return k < p.size() && !p[k].empty() ? std::atoi(p[k].c_str()) : fallback;
    };
    if (final == 'H' || final == 'f') MoveTo(number(1, 1) - 1, number(0, 1) - 1);
    if (final == 'J') Erase(number(0, 0) == 2 ? 0 : cursor.y * width_ + cursor.x);
    if (final == 'm') Sgr(p);
  }
  void Sgr(const std::vector<std::string>& p) {
    for (size_t k = 0; k < p.size(); ++k) {
      if (p[k].find(':') != std::string::npos) {  // 38:2::r:g:b
        const std::vector<std::string> sub = Split(p[k], ':');
        if (sub.size() == 6 && sub[1] == "2") {
          const int rgb = 0x1000000 | std::atoi(sub[3].c_str()) << 16 |
                          std::atoi(sub[4].c_str()) << 8 | std::atoi(sub[5].c_str());
          (sub[0] == "38" ? pen_.fg : pen_.bg) = rgb;
        }
        continue;
      }
      const int n = p[k].empty() ? 0 : std::atoi(p[k].c_str());
      if (n == 0) pen_ = Cell{};
      if (n == 1) pen_.bold = true;
      if (n == 22) pen_.bold = false;
      if (n == 7) pen_.reverse = true;
      if (n == 27) pen_.reverse = false;
      if (n >= 30 && n <= 37) pen_.fg = n - 30;
      if (n >= 40 && n <= 47) pen_.bg = n - 40;
      if (n >= 90 && n <= 97) pen_.fg = n - 90 + 8;
      if (n >= 100 && n <= 107) pen_.bg = n - 100 + 8;
      if (n == 39) pen_.fg = -1;
      if (n == 49) pen_.bg = -1;
      if ((n == 38 || n == 48) && k + 2 < p.size() && p[k + 1] == "5") {
        (n == 38 ? pen_.fg : pen_.bg) = std::atoi(p[k + 2].c_str());
        k += 2;
      }
    }
  }

  Margins margins_;
  int width_ = 0, height_ = 0;
  bool autoWrap_ = true;      // DECAWM, switched by ESC [?7h/l
  bool pendingWrap_ = false;  // the last column was written on a terminal with xenl
  Cell pen_;
  std::vector<Cell> cells_;
};

// How the terminal types show DOS attributes: 16 colours of their own; 8 colours with a bold
// bright foreground; reverse for a lit background and bold for a bright foreground; nothing.
enum class Look { Sixteen, Eight, Mono, Plain };

ReferenceTerminal::Cell Shown(const TScreenCell& cell, char32_t glyph, Look look) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int fg = cell.Attr & 0x0F, bg = cell.Attr >> 4;
  ReferenceTerminal::Cell c;
  c.ch = glyph;
  switch (look) {
    case Look::Sixteen:
      c.fg = kAnsi[fg & 7] + (fg & 8);
      c.bg = kAnsi[bg & 7] + (bg & 8);
      break;
    case Look::Eight:
      c.fg = kAnsi[fg & 7];
      c.bg = kAnsi[bg & 7];
      c.bold = (fg & 8) != 0;
      break;
    case Look::Mono:
      c.reverse = (bg & 7) != 0;
      c.bold = (fg & 8) != 0;
      break;
    case Look::Plain:
      break;
  }
  return c;
}

// Characters for test frames with what a cell shows for them.
struct GlyphCase {
  char32_t ch, shown;
};
constexpr GlyphCase kGlyphs[] = {
    {U'A', U'A'},       {U'z', U'z'},           {U'─', U'─'},           {U'ü', U'ü'},
    {U'ß', U'ß'},       {U'█', U'█'},           {char32_t{0x10}, U'►'}, {char32_t{0x07}, U'•'},
    {U'漢', U'\uFFFD'}, {char32_t{0x85}, U'?'}, {U' ', U' '},           {U'~', U'~'},
};

class NcursesTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    // The size must come from the tty, not from the environment.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    ASSERT_TRUE(pty.Ok());
  }
  Pty pty;
};

TEST_F(NcursesTerminalTest, TakesTheTerminalAndGivesItBack) {
  ASSERT_FALSE(pty.Raw());
  {
    Driver d(pty);
    const std::string start = pty.Output();
    EXPECT_TRUE(Contains(start, "\x1b[?1049h"));  // alternate screen
    EXPECT_TRUE(Contains(start, "\x1b[?1002h\x1b[?1006h"));
    EXPECT_TRUE(pty.Raw());
    EXPECT_EQ(d.term->Size(), TPoint(80, 24));
    EXPECT_FALSE(d.term->IsLinuxConsole());
    EXPECT_EQ(d.term->ShiftState(), 0);
    EXPECT_FALSE(d.term->SetTypematic(0, 0));  // not a console: the exchange fails
    EXPECT_THROW(TNcursesTerminal({pty.Slave(), d.out, "xterm-256color"}), std::logic_error);
  }
  const std::string end = pty.Output();
  EXPECT_TRUE(Contains(end, "\x1b[?1006l\x1b[?1002l"));
  EXPECT_TRUE(Contains(end, "\x1b[?1049l"));
  EXPECT_FALSE(pty.Raw());
}

TEST_F(NcursesTerminalTest, RefusesATerminalThatCannotPlaceTheCursor) {
  FILE* out = fdopen(dup(pty.Slave()), "w");
  EXPECT_THROW(TNcursesTerminal({pty.Slave(), out, "dumb"}), std::runtime_error);
  EXPECT_FALSE(pty.Raw());
  std::fclose(out);
  Driver usable(pty);  // nothing of the failed attempts is left in the way
  EXPECT_TRUE(pty.Raw());
}

TEST_F(NcursesTerminalTest, PresentWritesOnlyWhatChanged) {
  Driver d(pty);
  pty.Output();
  TScreenBuffer screen(80, 24);
  const std::u32string text = U"Hallo Welt ─ ü";
  for (size_t i = 0; i < text.size(); ++i) screen.At(static_cast<int>(5 + i), 2) = {text[i], 0x1E};
  screen.At(0, 5) = {char32_t{0x10}, 0x07};  // a control character shows as its glyph
  d.term->Present(screen);
  const std::string first = pty.Output();
  EXPECT_TRUE(Contains(first, "Hallo Welt \xE2\x94\x80 \xC3\xBC"));
  EXPECT_TRUE(Contains(first, "\xE2\x96\xBA"));  // ►
  EXPECT_TRUE(Contains(first, "44"));            // blue background

  d.term->Present(screen);
  EXPECT_EQ(pty.Output(), "");

  screen.At(11, 2).Ch = U'X';
  d.term->Present(screen);
  const std::string change = pty.Output();
  EXPECT_TRUE(Contains(change, "X"));
  EXPECT_FALSE(Contains(change, "Hallo"));
  EXPECT_LT(change.size(), 64u);

  // The cursor: moved and shown as a block, then hidden.
  d.term->SetCursor({3, 4}, TCursorShape::Block);
  const std::string cursor = pty.Output();
  EXPECT_TRUE(Contains(cursor, "\x1b[5;4H"));
  EXPECT_TRUE(Contains(cursor, "25h"));  // cvvis of xterm: ESC [ ? 12 ; 25 h
  d.term->SetCursor({3, 4}, TCursorShape::Hidden);
  EXPECT_TRUE(Contains(pty.Output(), "\x1b[?25l"));
}

// The glyph a test character shows.
char32_t GlyphOf(char32_t ch) {
  for (const GlyphCase& g : kGlyphs)
    if (g.ch == ch) return g.shown;
  return ch;
}

// Compares the emulated screen with what the frame should look like; reports a few differences.
void ExpectScreen(const ReferenceTerminal& ref, const TScreenBuffer& frame, Look look,
                  TPoint blankCell = {-1, -1}) {
  int wrong = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const TScreenCell& cell = frame.At(x, y);
      const ReferenceTerminal::Cell want = TPoint(x, y) == blankCell
                                               ? ReferenceTerminal::Cell{}
                                               : Shown(cell, GlyphOf(cell.Ch), look);
      const ReferenceTerminal::Cell& got = ref.At(x, y);
      if (got != want && ++wrong <= 5) {
        ADD_FAILURE() << "cell " << x << "," << y << " attribute " << int{cell.Attr} << ": U+"
                      << std::hex << static_cast<uint32_t>(got.ch) << std::dec << " fg " << got.fg
                      << " bg " << got.bg << " bold " << got.bold << " reverse " << got.reverse
                      << ", expected U+" << std::hex << static_cast<uint32_t>(want.ch) << std::dec
                      << " fg " << want.fg << " bg " << want.bg << " bold " << want.bold
                      << " reverse " << want.reverse;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(ref.scrolls, 0);
}

// Every terminal type shows the frames right: characters, the colours or their stand-ins, the
// cursor addresses of its own; after changes only the changed cells are written.
TEST_F(NcursesTerminalTest, DrawsFramesAsEachTerminalTypeShowsThem) {
  struct Case {
    const char* term;
    Look look;
    Margins margins;
    bool cornerWritten;  // false where a character there would scroll the screen
  };
  const Case cases[] = {
      {"xterm-256color", Look::Sixteen, {true, true}, true},
      {"xterm", Look::Eight, {true, true}, true},
      {"linux", Look::Eight, {true, true}, true},
      {"xterm-mono", Look::Mono, {true, true}, true},
      {"ansi", Look::Eight, {true, false}, false},
      {"vt52", Look::Plain, {false, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Pty p(80, 24);
    ASSERT_TRUE(p.Ok());
    Driver d(p, c.term);
    ReferenceTerminal ref(80, 24, c.margins);
    ref.Feed(p.Output());
    const TPoint blank = c.cornerWritten ? TPoint(-1, -1) : TPoint(79, 23);

    std::mt19937 random(7);
    auto glyph = [&] { return kGlyphs[random() % std::size(kGlyphs)].ch; };
    TScreenBuffer frame(80, 24);
    for (int a = 0; a < 256; ++a) frame.At(a % 80, a / 80) = {glyph(), static_cast<uint8_t>(a)};
    frame.At(79, 23) = {U'Z', 0x4E};
    d.term->Present(frame);
    ref.Feed(p.Output());
    ExpectScreen(ref, frame, c.look, blank);

    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(round);
      const TScreenBuffer before = frame;
      for (int k = 0; k < 60; ++k) {
        frame.At(static_cast<int>(random() % 80), static_cast<int>(random() % 23)) = {
            glyph(), static_cast<uint8_t>(random())};
      }
      int changed = 0;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x) changed += !(frame.At(x, y) == before.At(x, y));
      const int printed = ref.printed;
      d.term->Present(frame);
      ref.Feed(p.Output());
      EXPECT_EQ(ref.printed - printed, changed);
      ExpectScreen(ref, frame, c.look, blank);
    }
  }
}

TEST_F(NcursesTerminalTest, PutsTheCursorBackAfterTheCells) {
  Driver d(pty);
  ReferenceTerminal ref(80, 24);
  TScreenBuffer frame(80, 24);
  d.term->SetCursor({3, 4}, TCursorShape::Underline);
  d.term->Present(frame);
  ref.Feed(pty.Output());
  EXPECT_EQ(ref.cursor, TPoint(3, 4));
  EXPECT_TRUE(ref.cursorVisible);
  frame.At(70, 20).Ch = U'x';
  d.term->Present(frame);
  ref.Feed(pty.Output());
  EXPECT_EQ(ref.cursor, TPoint(3, 4));

  const struct {
    TPoint where;
    TCursorShape shape;
    bool visible;
  } cases[] = {
      {{79, 23}, TCursorShape::Block, true},
      {{80, 5}, TCursorShape::Block, false},  // outside the screen
      {{10, 5}, TCursorShape::Underline, true},
      {{10, 5}, TCursorShape::Hidden, false},
  };
  for (const auto& c : cases) {
    d.term->SetCursor(c.where, c.shape);
    ref.Feed(pty.Output());
    EXPECT_EQ(ref.cursorVisible, c.visible);
    if (c.visible) {
      EXPECT_EQ(ref.cursor, c.where);
    }
  }
}

TEST_F(NcursesTerminalTest, ANewSizeRepaintsEverything) {
  Driver d(pty);
  TScreenBuffer frame(80, 24);
  frame.At(5, 5) = {U'R', 0x1E};
  d.term->Present(frame);
  pty.Output();

  pty.SetSize(100, 30);
  raise(SIGWINCH);
  TRawInput in;
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  ASSERT_EQ(in.kind, TRawInput::Kind::Resize);
  ReferenceTerminal ref(100, 30);  // garbage everywhere, as after the terminal reflowed
  TScreenBuffer bigger(100, 30);
  bigger.At(5, 5) = {U'R', 0x1E};
  bigger.At(99, 29) = {U'E', 0x70};
  d.term->Present(bigger);
  ref.Feed(pty.Output());
  EXPECT_EQ(ref.printed, 100 * 30);
  ExpectScreen(ref, bigger, Look::Sixteen);

  // A frame smaller than the screen: what it does not cover is blank.
  d.term->Present(frame);
  ref.Feed(pty.Output());
  EXPECT_EQ(ref.printed, 100 * 30 + 1);
  bigger.At(99, 29) = {};
  ExpectScreen(ref, bigger, Look::Sixteen);
}

TEST_F(NcursesTerminalTest, ReadsKeysMouseAndResize) {
  Driver d(pty);
  TRawInput in;
  pty.Type("\x1b[1;2P\xC3\xA4\x1b[<0;3;4M");
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.KeyCode, kbShiftF1);
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.Char, U'ä');
  EXPECT_EQ(in.KeyCode, 0x0084);
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.kind, TRawInput::Kind::Mouse);
  EXPECT_EQ(in.Where, TPoint(2, 3));
  EXPECT_EQ(in.Buttons, mbLeftButton);

  // A lone ESC comes out once nothing followed it for a moment.
  pty.Type("\x1b");
  const uint64_t t0 = d.term->Milliseconds();
  ASSERT_TRUE(d.term->ReadInput(in, 1000));
  EXPECT_EQ(in.KeyCode, kbEsc);
  EXPECT_GE(d.term->Milliseconds() - t0, 20u);

  // Nothing to read: the wait ends after the timeout.
  const uint64_t t1 = d.term->Milliseconds();
  EXPECT_FALSE(d.term->ReadInput(in, 30));
  EXPECT_GE(d.term->Milliseconds() - t1, 30u);
  EXPECT_FALSE(d.term->ReadInput(in, 0));

  pty.SetSize(100, 30);
  raise(SIGWINCH);
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.kind, TRawInput::Kind::Resize);
  EXPECT_EQ(d.term->Size(), TPoint(100, 30));
}

TEST_F(NcursesTerminalTest, SuspendGivesTheTerminalToTheShellAndResumeRepaints) {
  Driver d(pty);
  TScreenBuffer screen(80, 24);
  screen.At(1, 1).Ch = U'Q';
  screen.At(79, 23) = {U'E', 0x4F};
  d.term->SetCursor({2, 3}, TCursorShape::Underline);
  d.term->Present(screen);
  pty.Output();
  d.term->Suspend();
  const std::string suspended = pty.Output();
  EXPECT_TRUE(Contains(suspended, "\x1b[?1002l"));
  EXPECT_TRUE(Contains(suspended, "\x1b[?25h"));
  EXPECT_FALSE(pty.Raw());
  d.term->Present(screen);  // ignored while suspended
  d.term->Resume();
  const std::string resumed = pty.Output();
  EXPECT_TRUE(pty.Raw());
  EXPECT_TRUE(Contains(resumed, "\x1b[?1002h"));
  // Whatever the shell left: everything is painted again, with the cursor.
  ReferenceTerminal ref(80, 24);
  ref.Feed(resumed);
  EXPECT_EQ(ref.printed, 80 * 24);
  ExpectScreen(ref, screen, Look::Sixteen);
  EXPECT_EQ(ref.cursor, TPoint(2, 3));
  EXPECT_TRUE(ref.cursorVisible);
  // Nothing of curses' own picture comes later.
  d.term->Present(screen);
  EXPECT_EQ(pty.Output(), "");

  // The size changed while the shell ran: the repaint has the new size.
  d.term->Suspend();
  pty.Output();
  pty.SetSize(60, 20);
  d.term->Resume();
  EXPECT_EQ(d.term->Size(), TPoint(60, 20));
  ReferenceTerminal small(60, 20);
  small.Feed(pty.Output());
  EXPECT_EQ(small.printed, 60 * 20);
  EXPECT_EQ(small.At(1, 1).ch, U'Q');
  EXPECT_EQ(small.At(59, 19).ch, U' ');
}

// The tty is given back when the process dies of a fatal signal or std::terminate.
TEST_F(NcursesTerminalTest, RestoresOnFatalSignalsAndTerminate) {
  struct Case {
    const char* name;
    void (*die)();
  };
  const Case cases[] = {
      {"SIGTERM", [] { raise(SIGTERM); }},     {"SIGHUP", [] { raise(SIGHUP); }},
      {"SIGSEGV", [] { raise(SIGSEGV); }},     {"abort", [] { std::abort(); }},
      {"terminate", [] { std::terminate(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pty p;
    ASSERT_TRUE(p.Ok());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FILE* out = fdopen(dup(p.Slave()), "w");
      TNcursesTerminal term({p.Slave(), out, "xterm-256color"});
      c.die();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string out = p.Output();
    EXPECT_TRUE(Contains(out, "\x1b[?1002h"));
    EXPECT_TRUE(Contains(out, "\x1b[?1006l\x1b[?1002l"));
    EXPECT_TRUE(Contains(out, "\x1b[?1049l"));
    EXPECT_FALSE(p.Raw());
  }
}

}  // namespace
