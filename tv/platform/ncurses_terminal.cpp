#include "tv/platform/ncurses_terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tv/platform/key_decoder.h"
#include "tv/platform/linux_console.h"
#include "tv/platform/terminal_signals.h"
#include "tv/platform/text_rule.h"

namespace {

constexpr char kMouseOn[] = "\x1b[?1002h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1002l";

// DOS colour numbers (black, blue, green, cyan, red, magenta, brown, light grey) in curses'.
constexpr short kDosToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

TNcursesTerminal::TImpl* g_instance = nullptr;

std::string TerminfoString(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

bool LocaleIsUtf8() {
  const char* cs = nl_langinfo(CODESET);
  return cs != nullptr && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

void WriteAll(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t w = write(fd, s.data(), s.size());
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    s.remove_prefix(static_cast<size_t>(w));
  }
}

}  // namespace

// Everything that needs curses types stays here, out of the header.
struct TNcursesTerminal::TImpl {
  int inFd = 0;
  FILE* out = nullptr;
  int outFd = 1;
  FILE* inFile = nullptr;  // a stream on a copy of inFd, for newterm
  SCREEN* screen = nullptr;
  termios saved{};  // tty modes before we took over, for the emergency restore
  bool haveSaved = false;
  bool utf8 = true;
  bool console = false;  // input is a Linux virtual console
  bool restored = false;
  bool suspended = false;
  bool inputClosed = false;  // end of file on the input: only the wake pipe is watched

  TKeyDecoder decoder;
  TScreenBuffer shown;  // what the terminal shows now, at the terminal's size
  bool shownValid = false;
  std::vector<cchar_t> run;  // the changed cells of one row, written at once

  TPoint cursorPos;
  TCursorShape cursorShape = TCursorShape::Hidden;
  int appliedVisibility = -1;  // last curs_set value

  int colors = 0;
  // Curses attribute and colour pair of each DOS attribute, made on first use.
  struct TStyle {
    attr_t attr = A_NORMAL;
    short pair = 0;
    bool ready = false;
  };
  TStyle styles[256];
  short pairOfKey[256] = {};  // colour pair made for a (foreground, background) key, 0 = none
  short nextPair = 1;

  // Finished curses cells of recent (character, attribute) pairs, direct-mapped: building a
  // cell is the costly part of a redraw.
  struct TCellSlot {
    uint64_t key = 0;  // character * 256 + attribute + 1; 0 = empty
    cchar_t cell;
  };
  std::vector<TCellSlot> cellCache = std::vector<TCellSlot>(4096);

  const TStyle& Style(uint8_t dosAttr);
  wchar_t Glyph(char32_t ch) const;
  const cchar_t& Cell(const TScreenCell& c);
  void MouseOn() const { WriteAll(outFd, kMouseOn); }
  void MouseOff() const { WriteAll(outFd, kMouseOff); }
  void ApplyCursor();
  void TakeNewSize();
  void Arm();
  void Restore();
};

const TNcursesTerminal::TImpl::TStyle& TNcursesTerminal::TImpl::Style(uint8_t dosAttr) {
  TStyle& s = styles[dosAttr];
  if (s.ready) return s;
  s.ready = true;
  const int fg = dosAttr & 0x0F, bg = dosAttr >> 4;
  if (colors < 8) {  // no colours: reverse for a lit background, bold for a bright foreground
    s.attr = ((bg & 7) != 0 ? A_REVERSE : A_NORMAL) | ((fg & 8) ? A_BOLD : A_NORMAL);
    return s;
  }
  const bool sixteen = colors >= 16;
  const int key = sixteen ? fg * 16 + bg : (fg & 7) * 8 + (bg & 7);
  if (!sixteen && (fg & 8)) s.attr = A_BOLD;
  if (pairOfKey[key] == 0 && nextPair < COLOR_PAIRS && nextPair < 0x7FFF) {
    auto curses = [&](int dos) {
      return static_cast<short>(kDosToCurses[dos & 7] + (sixteen && (dos & 8) ? 8 : 0));
    };
    if (init_pair(nextPair, curses(fg), curses(bg)) == OK) pairOfKey[key] = nextPair++;
  }
  s.pair = pairOfKey[key];
  return s;
}

wchar_t TNcursesTerminal::TImpl::Glyph(char32_t ch) const {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<wchar_t>(ch);
  if (ch < 0x20 || ch == 0x7F) ch = Cp437ToUnicode(static_cast<uint8_t>(ch));
  if (ch < 0x80) return static_cast<wchar_t>(ch);
  if (!utf8 || (ch >= 0x80 && ch < 0xA0)) return L'?';
  // One cell per character: what would take none or two cells is shown as a replacement.
  if (wcwidth(static_cast<wchar_t>(ch)) != 1) return wcwidth(0xFFFD) == 1 ? 0xFFFD : L'?';
  return static_cast<wchar_t>(ch);
}

const cchar_t& TNcursesTerminal::TImpl::Cell(const TScreenCell& c) {
  const uint64_t key = (uint64_t{c.Ch} << 8 | c.Attr) + 1;
  TCellSlot& slot = cellCache[(c.Ch * 2654435761u ^ c.Attr * 40503u) >> 4 & 4095];
  if (slot.key != key) {
    const TStyle& style = Style(c.Attr);
    const wchar_t text[2] = {Glyph(c.Ch), 0};
    setcchar(&slot.cell, text, style.attr, style.pair, nullptr);
    slot.key = key;
  }
  return slot.cell;
}

void TNcursesTerminal::TImpl::ApplyCursor() {
  const bool inside =
      cursorPos.x >= 0 && cursorPos.y >= 0 && cursorPos.x < COLS && cursorPos.y < LINES;
  const int visibility = (!inside || cursorShape == TCursorShape::Hidden) ? 0
                         : cursorShape == TCursorShape::Underline         ? 1
                                                                          : 2;
  if (visibility != appliedVisibility) {
    // A terminal without the requested shape keeps its cursor visible at least.
    if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
    appliedVisibility = visibility;
  }
  if (inside) wmove(stdscr, cursorPos.y, cursorPos.x);
}

void TNcursesTerminal::TImpl::TakeNewSize() {
  winsize ws{};
  if ((ioctl(outFd, TIOCGWINSZ, &ws) == 0 || ioctl(inFd, TIOCGWINSZ, &ws) == 0) && ws.ws_row > 0 &&
      ws.ws_col > 0) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
  shownValid = false;
  clearok(curscr, TRUE);
}

void TNcursesTerminal::TImpl::Arm() {
  std::string bytes = kMouseOff;
  bytes += TerminfoString("sgr0");
  bytes += TerminfoString("cnorm");
  bytes += TerminfoString("rmcup");
  terminal_signals::Arm(inFd, outFd, haveSaved ? &saved : nullptr, bytes);
}

void TNcursesTerminal::TImpl::Restore() {
  if (restored) return;
  restored = true;
  terminal_signals::Disarm();
  if (!suspended) {
    MouseOff();
    curs_set(1);
    endwin();
  }
}

namespace {

void RestoreOnTerminate() {
  if (g_instance) g_instance->Restore();
}

}  // namespace

TNcursesTerminal::TNcursesTerminal(const TNcursesOptions& options)
    : impl_(std::make_unique<TImpl>()) {
  if (g_instance) throw std::logic_error("TNcursesTerminal: the terminal is already in use");
  TImpl& m = *impl_;
  m.inFd = options.inputFd;
  m.out = options.output ? options.output : stdout;
  m.outFd = fileno(m.out);

  std::setlocale(LC_CTYPE, "");
  if (!LocaleIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  m.utf8 = LocaleIsUtf8();
  m.haveSaved = tcgetattr(m.inFd, &m.saved) == 0;

  // Our SIGWINCH handler goes in before newterm, so that curses does not install its own.
  if (!terminal_signals::Install(RestoreOnTerminate))
    throw std::logic_error("TNcursesTerminal: terminal signal handlers are in use");
  const int inCopy = dup(m.inFd);
  m.inFile = inCopy >= 0 ? fdopen(inCopy, "r") : nullptr;
  if (m.inFile == nullptr) {
    if (inCopy >= 0) close(inCopy);
    terminal_signals::Uninstall();
    throw std::runtime_error("TNcursesTerminal: cannot open the input");
  }
  m.screen = newterm(options.termName, m.out, m.inFile);
  if (m.screen == nullptr) {
    fclose(m.inFile);
    terminal_signals::Uninstall();
    const char* name = options.termName ? options.termName : std::getenv("TERM");
    throw std::runtime_error(std::string("TNcursesTerminal: unknown terminal type ") +
                             (name ? name : "(TERM is not set)"));
  }
  set_term(m.screen);
  g_instance = impl_.get();
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the key decoder reads the bytes itself
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // never hold back output because input is waiting
  if (has_colors()) {
    start_color();
    m.colors = COLORS;
  }
  m.console = linux_console::IsConsole(m.inFd);
  m.ApplyCursor();
  wnoutrefresh(stdscr);
  doupdate();
  m.MouseOn();
  m.Arm();
}

TNcursesTerminal::~TNcursesTerminal() {
  Restore();
  delscreen(impl_->screen);
  fclose(impl_->inFile);
  terminal_signals::Uninstall();
  g_instance = nullptr;
}

void TNcursesTerminal::Restore() {
  impl_->Restore();
}

bool TNcursesTerminal::IsLinuxConsole() const {
  return impl_->console;
}

TPoint TNcursesTerminal::Size() {
  return {COLS, LINES};
}

void TNcursesTerminal::Present(const TScreenBuffer& screen) {
  TImpl& m = *impl_;
  if (m.restored || m.suspended) return;
  const int width = COLS, height = LINES;
  if (m.shown.Width() != width || m.shown.Height() != height) {
    m.shown.Resize(width, height);
    m.shownValid = false;
  }
  const TScreenCell blank{};
  m.run.resize(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    int x = 0;
    while (x < width) {
      const int start = x;
      int n = 0;
      for (; x < width; ++x) {
        const TScreenCell& cell = screen.Inside(x, y) ? screen.At(x, y) : blank;
        TScreenCell& old = m.shown.At(x, y);
        if (m.shownValid && cell == old) break;
        old = cell;
        m.run[static_cast<size_t>(n++)] = m.Cell(cell);
      }
      if (n > 0) mvwadd_wchnstr(stdscr, y, start, m.run.data(), n);
      if (x < width && n == 0) ++x;  // an unchanged cell
    }
  }
  m.shownValid = true;
  m.ApplyCursor();
  wnoutrefresh(stdscr);
  doupdate();
}

void TNcursesTerminal::SetCursor(TPoint where, TCursorShape shape) {
  TImpl& m = *impl_;
  if (where == m.cursorPos && shape == m.cursorShape) return;
  m.cursorPos = where;
  m.cursorShape = shape;
  if (m.restored || m.suspended) return;
  m.ApplyCursor();
  wnoutrefresh(stdscr);
  doupdate();
}

bool TNcursesTerminal::ReadInput(TRawInput& in, int timeoutMs) {
  TImpl& m = *impl_;
  const uint64_t start = Milliseconds();
  // Every pass polls once (the first also when timeoutMs is 0) and ends when time is up.
  for (int pass = 0;; ++pass) {
    if (m.decoder.Pop(in)) return true;
    if (terminal_signals::TakeResize()) {
      if (!m.restored && !m.suspended) m.TakeNewSize();
      in = TRawInput{};
      in.kind = TRawInput::Kind::Resize;
      return true;
    }
    const uint64_t now = Milliseconds();
    int wait = -1;
    if (timeoutMs >= 0) {
      const uint64_t elapsed = now - start;
      wait =
          elapsed >= static_cast<uint64_t>(timeoutMs) ? 0 : static_cast<int>(timeoutMs - elapsed);
      if (wait == 0 && pass > 0) return false;
    }
    const int escWait = m.decoder.MsUntilTimeout(now);
    if (escWait >= 0 && (wait < 0 || escWait < wait)) wait = escWait;

    pollfd fds[2] = {{m.inputClosed ? -1 : m.inFd, POLLIN, 0},
                     {terminal_signals::WakeFd(), POLLIN, 0}};
    const int ready = poll(fds, 2, wait);
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && (fds[1].revents & POLLIN)) terminal_signals::DrainWake();
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      unsigned char buf[512];
      const ssize_t got = read(m.inFd, buf, sizeof buf);
      if (got > 0) {
        // The console sends plain sequences for modified keys; its shift state completes them.
        if (m.console) m.decoder.SetHeldModifiers(linux_console::ShiftState(m.inFd));
        m.decoder.Push(
            std::string_view(reinterpret_cast<const char*>(buf), static_cast<size_t>(got)),
            Milliseconds());
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        m.inputClosed = true;  // the terminal is gone; from now on only signals wake us
      }
    }
    m.decoder.Timeout(Milliseconds());
  }
}

uint8_t TNcursesTerminal::ShiftState() {
  return impl_->console ? linux_console::ShiftState(impl_->inFd) : 0;
}

uint64_t TNcursesTerminal::Milliseconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TNcursesTerminal::Tone(unsigned hz, unsigned ms) {
  TImpl& m = *impl_;
  if (m.console && linux_console::StartTone(m.inFd, hz, ms)) {
    // The speaker sounds by itself; wait like the hardware tone does.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  if (!m.restored && !m.suspended)
    beep();
  else
    WriteAll(m.outFd, "\a");
}

bool TNcursesTerminal::SetTypematic(uint8_t delay, uint8_t rate) {
  TTypematicTiming timing;
  if (!impl_->console || !TypematicTiming(delay, rate, timing)) return false;
  return linux_console::SetRepeat(impl_->inFd, timing.delayMs, timing.periodMs);
}

void TNcursesTerminal::Suspend() {
  TImpl& m = *impl_;
  if (m.restored || m.suspended) return;
  m.MouseOff();
  curs_set(1);
  m.appliedVisibility = -1;
  endwin();
  terminal_signals::Disarm();
  m.suspended = true;
}

void TNcursesTerminal::Resume() {
  TImpl& m = *impl_;
  if (m.restored || !m.suspended) return;
  m.suspended = false;
  // The size may have changed while the shell ran; curses repaints everything after endwin.
  m.TakeNewSize();
  m.ApplyCursor();
  wnoutrefresh(stdscr);
  doupdate();
  m.MouseOn();
  m.Arm();
}
