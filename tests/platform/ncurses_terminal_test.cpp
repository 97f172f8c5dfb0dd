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

#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "tv/platform/event.h"
#include "tv/platform/key_codes.h"

namespace {

// A pseudo terminal pair. The driver works on the slave side as on a real tty, while the test
// plays the terminal on the master side, reading the screen output and writing the keys.
class Pty {
 public:
  // Any failing step returns early and leaves slave_ at -1, which Ok() reports. O_NOCTTY keeps the
  // pty from becoming the controlling terminal of the test process.
  Pty(int cols = 80, int rows = 24) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    SetSize(cols, rows);
  }
  ~Pty() {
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
  // What the terminal side wrote, read until it stays quiet for quietMs.
  std::string Output(int quietMs = 50) {
    std::string out;
    char buf[4096];
    pollfd p{master_, POLLIN, 0};
    // The wait starts again after each chunk, so quietMs bounds the pause and not the total time.
    // Reading also empties the pty: each call returns only what came since the last one, and tests
    // call it just to discard earlier output.
    while (poll(&p, 1, quietMs) > 0) {
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  void Type(std::string_view bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }
  // Asks the slave side for its current modes. Line buffering and echo must both be off to count
  // as raw.
  bool Raw() const {
    termios t{};
    tcgetattr(slave_, &t);
    return !(t.c_lflag & ICANON) && !(t.c_lflag & ECHO);
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

// A terminal on the pty's slave side, writing through its own stream.
struct Driver {
  // The stream gets a duplicate of the slave descriptor, so closing it leaves the Pty's own
  // descriptor open for Raw() and for a later driver.
  explicit Driver(Pty& pty)
      : out(fdopen(dup(pty.Slave()), "w")),
        term(std::make_unique<TNcursesTerminal>(
            TNcursesOptions{pty.Slave(), out, "xterm-256color"})) {}
  ~Driver() {
    // The terminal goes first, since giving the tty back still writes to the stream.
    term.reset();
    std::fclose(out);
  }
  // Declared before term: members are initialised in this order, and the terminal is built with
  // the open stream.
  FILE* out;
  std::unique_ptr<TNcursesTerminal> term;
};

bool Contains(const std::string& s, std::string_view part) {
  return s.find(part) != std::string::npos;
}

class NcursesTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    // The size must come from the tty, not from the environment.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    // A fatal failure in SetUp() skips the test body, so no test runs on a broken pty.
    ASSERT_TRUE(pty.Ok());
  }
  Pty pty;
};

TEST_F(NcursesTerminalTest, TakesTheTerminalAndGivesItBack) {
  // The pty starts in line mode, so the raw mode seen below is the driver's doing.
  ASSERT_FALSE(pty.Raw());
  {
    Driver d(pty);
    const std::string start = pty.Output();
    EXPECT_TRUE(Contains(start, "\x1b[?1049h"));  // alternate screen
    // Mouse reports while a button is held, and the SGR form of their coordinates. They are
    // switched off in the opposite order at the end.
    EXPECT_TRUE(Contains(start, "\x1b[?1002h\x1b[?1006h"));
    EXPECT_TRUE(pty.Raw());
    EXPECT_EQ(d.term->Size(), TPoint(80, 24));
    EXPECT_FALSE(d.term->IsLinuxConsole());
    EXPECT_EQ(d.term->ShiftState(), 0);
    EXPECT_FALSE(d.term->SetTypematic(0, 0));  // not a console: the exchange fails
    // Only one terminal may exist at a time. The second is refused while d is alive.
    EXPECT_THROW(TNcursesTerminal({pty.Slave(), d.out, "xterm-256color"}), std::logic_error);
  }
  // Read after the block, because the driver's destructor writes the closing sequences.
  const std::string end = pty.Output();
  EXPECT_TRUE(Contains(end, "\x1b[?1006l\x1b[?1002l"));
  EXPECT_TRUE(Contains(end, "\x1b[?1049l"));
  EXPECT_FALSE(pty.Raw());
}

TEST_F(NcursesTerminalTest, PresentWritesOnlyWhatChanged) {
  Driver d(pty);
  pty.Output();
  TScreenBuffer screen(80, 24);
  const std::u32string text = U"Hallo Welt ─ ü";
  // The text fills columns 5 to 18 of row 2.
  for (size_t i = 0; i < text.size(); ++i) screen.At(static_cast<int>(5 + i), 2) = {text[i], 0x1E};
  screen.At(0, 5) = {char32_t{0x10}, 0x07};  // a control character shows as its glyph
  d.term->Present(screen);
  const std::string first = pty.Output();
  EXPECT_TRUE(Contains(first, "Hallo Welt \xE2\x94\x80 \xC3\xBC"));
  EXPECT_TRUE(Contains(first, "\xE2\x96\xBA"));  // ►
  EXPECT_TRUE(Contains(first, "44"));            // blue background

  d.term->Present(screen);
  EXPECT_EQ(pty.Output(), "");

  // Column 11 is the seventh character of the text, the W. Only this cell differs from the screen
  // shown before, so a short cursor move and one character should do.
  screen.At(11, 2).Ch = U'X';
  d.term->Present(screen);
  const std::string change = pty.Output();
  EXPECT_TRUE(Contains(change, "X"));
  EXPECT_FALSE(Contains(change, "Hallo"));
  EXPECT_LT(change.size(), 64u);

  // The cursor: moved and shown as a block, then hidden.
  d.term->SetCursor({3, 4}, TCursorShape::Block);
  const std::string cursor = pty.Output();
  // The position is zero-based with x first, the escape sequence one-based with the row first: (3,
  // 4) becomes 5;4.
  EXPECT_TRUE(Contains(cursor, "\x1b[5;4H"));
  EXPECT_TRUE(Contains(cursor, "25h"));  // cvvis of xterm: ESC [ ? 12 ; 25 h
  d.term->SetCursor({3, 4}, TCursorShape::Hidden);
  EXPECT_TRUE(Contains(pty.Output(), "\x1b[?25l"));
}

TEST_F(NcursesTerminalTest, ReadsKeysMouseAndResize) {
  Driver d(pty);
  TRawInput in;
  // Three inputs in one write: Shift+F1, an ä as two UTF-8 bytes, and a left press at column 3,
  // row 4. Each ReadInput() must take one and leave the rest for the next call.
  pty.Type("\x1b[1;2P\xC3\xA4\x1b[<0;3;4M");
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.KeyCode, kbShiftF1);
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.Char, U'ä');
  EXPECT_EQ(in.KeyCode, 0x0084);
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.kind, TRawInput::Kind::Mouse);
  // The report counts from 1, the event from 0.
  EXPECT_EQ(in.Where, TPoint(2, 3));
  EXPECT_EQ(in.Buttons, mbLeftButton);

  // A lone ESC comes out once nothing followed it for a moment.
  pty.Type("\x1b");
  const uint64_t t0 = d.term->Milliseconds();
  ASSERT_TRUE(d.term->ReadInput(in, 1000));
  EXPECT_EQ(in.KeyCode, kbEsc);
  // ESC also begins every escape sequence, so the driver has to wait a little before it may call
  // it a key.
  EXPECT_GE(d.term->Milliseconds() - t0, 20u);

  // Nothing to read: the wait ends after the timeout.
  const uint64_t t1 = d.term->Milliseconds();
  EXPECT_FALSE(d.term->ReadInput(in, 30));
  EXPECT_GE(d.term->Milliseconds() - t1, 30u);
  EXPECT_FALSE(d.term->ReadInput(in, 0));

  pty.SetSize(100, 30);
  // The pty is not the controlling terminal of this process, so the size change sends it no signal
  // and the test raises one itself.
  raise(SIGWINCH);
  ASSERT_TRUE(d.term->ReadInput(in, 500));
  EXPECT_EQ(in.kind, TRawInput::Kind::Resize);
  EXPECT_EQ(d.term->Size(), TPoint(100, 30));
}

TEST_F(NcursesTerminalTest, SuspendGivesTheTerminalToTheShellAndResumeRepaints) {
  Driver d(pty);
  TScreenBuffer screen(80, 24);
  screen.At(1, 1).Ch = U'Q';
  d.term->Present(screen);
  pty.Output();
  d.term->Suspend();
  const std::string suspended = pty.Output();
  EXPECT_TRUE(Contains(suspended, "\x1b[?1002l"));
  EXPECT_FALSE(pty.Raw());
  d.term->Present(screen);  // ignored while suspended
  d.term->Resume();
  const std::string resumed = pty.Output();
  EXPECT_TRUE(pty.Raw());
  EXPECT_TRUE(Contains(resumed, "\x1b[?1002h"));
  // The screen did not change and no Present() follows Resume(), so the Q has to come from a full
  // repaint.
  EXPECT_TRUE(Contains(resumed, "Q"));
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
    // A pty of its own for each case, so modes and output left by one death cannot satisfy the
    // checks of the next.
    Pty p;
    ASSERT_TRUE(p.Ok());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FILE* out = fdopen(dup(p.Slave()), "w");
      TNcursesTerminal term({p.Slave(), out, "xterm-256color"});
      c.die();
      // Reached only if die() returns. Status 0 then makes the parent's check fail, and _exit()
      // keeps the child from running the test program's exit handlers.
      _exit(0);
    }
    int status = 0;
    // Waiting first means that the child has written everything before the output is read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string out = p.Output();
    EXPECT_TRUE(Contains(out, "\x1b[?1002h"));
    EXPECT_TRUE(Contains(out, "\x1b[?1006l\x1b[?1002l"));
    EXPECT_TRUE(Contains(out, "\x1b[?1049l"));
    // The parent still holds the slave side open, so the modes the child left behind can be read
    // after its death.
    EXPECT_FALSE(p.Raw());
  }
}

}  // namespace
