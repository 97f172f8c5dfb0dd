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
#include <stdexcept>
#include <string>
#include <thread>

#include "tv/platform/key_decoder.h"
#include "tv/platform/linux_console.h"
#include "tv/platform/terminal_output.h"
#include "tv/platform/terminal_signals.h"

namespace {

constexpr char kMouseOn[] = "\x1b[?1002h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1002l";

TNcursesTerminal::TImpl* g_instance = nullptr;

std::string TerminfoString(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

int TerminfoNumber(const char* name) {
  const int n = tigetnum(const_cast<char*>(name));
  return n < 0 ? 0 : n;
}

bool TerminfoFlag(const char* name) {
  return tigetflag(const_cast<char*>(name)) > 0;
}

// What the screen output needs of the current terminal.
TTerminalCaps TerminfoCaps() {
  TTerminalCaps caps;
  caps.cursorAddress = TerminfoString("cup");
  caps.clearScreen = TerminfoString("clear");
  caps.exitAttributes = TerminfoString("sgr0");
  caps.origPair = TerminfoString("op");
  caps.bold = TerminfoString("bold");
  caps.reverse = TerminfoString("rev");
  caps.setForeground = TerminfoString("setaf");
  caps.setBackground = TerminfoString("setab");
  caps.setForegroundOld = TerminfoString("setf");
  caps.setBackgroundOld = TerminfoString("setb");
  caps.cursorInvisible = TerminfoString("civis");
  caps.cursorNormal = TerminfoString("cnorm");
  caps.cursorVisible = TerminfoString("cvvis");
  caps.autoMarginsOff = TerminfoString("rmam");
  caps.autoMarginsOn = TerminfoString("smam");
  caps.colors = has_colors() ? TerminfoNumber("colors") : 0;
  caps.noColorVideo = TerminfoNumber("ncv");
  caps.autoMargins = TerminfoFlag("am");
  caps.newlineGlitch = TerminfoFlag("xenl");
  return caps;
}

bool LocaleIsUtf8() {
  const char* cs = nl_langinfo(CODESET);
  return cs != nullptr && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

// Writes all of s, also in pieces and across interruptions; gives up when the terminal is gone.
void WriteAll(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t w = write(fd, s.data(), s.size());
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (poll(&p, 1, 1000) > 0) continue;
      return;
    }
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
  // The screen bytes are made here; curses only sets the terminal up and gives it back.
  std::unique_ptr<TTerminalOutput> output;
  std::string bell;  // bel, or BEL itself

  // Writes bytes of our own after anything curses may still hold back.
  void Write(std::string_view bytes) const {
    if (bytes.empty()) return;
    std::fflush(out);
    WriteAll(outFd, bytes);
  }
  void MouseOn() const { Write(kMouseOn); }
  // The bytes that give the screen back: mouse off, attributes reset, normal cursor.
  std::string Leave() { return kMouseOff + std::string(output->Leave()); }
  void TakeNewSize();
  void Arm();
  void Restore();

  bool clearAtExit = false;  // the terminal has no alternate screen (vt100 and the like)
  std::string clearScreen;   // its clear-screen string
};

void TNcursesTerminal::TImpl::TakeNewSize() {
  winsize ws{};
  if ((ioctl(outFd, TIOCGWINSZ, &ws) == 0 || ioctl(inFd, TIOCGWINSZ, &ws) == 0) && ws.ws_row > 0 &&
      ws.ws_col > 0) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
  output->Resize(COLS, LINES);
  output->Invalidate();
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
    Write(Leave());
    endwin();
    // Without an alternate screen the editor's picture would stay behind in the shell.
    if (clearAtExit) Write(clearScreen);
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
  const char* name = options.termName ? options.termName : std::getenv("TERM");
  m.screen = newterm(options.termName, m.out, m.inFile);
  if (m.screen == nullptr) {
    fclose(m.inFile);
    terminal_signals::Uninstall();
    throw std::runtime_error(std::string("TNcursesTerminal: unknown terminal type ") +
                             (name ? name : "(TERM is not set)"));
  }
  set_term(m.screen);
  TTerminalCaps caps = TerminfoCaps();
  if (caps.cursorAddress.empty()) {
    endwin();
    delscreen(m.screen);
    fclose(m.inFile);
    terminal_signals::Uninstall();
    throw std::runtime_error(std::string("TNcursesTerminal: the terminal type ") +
                             (name ? name : "(TERM is not set)") + " cannot place the cursor");
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the key decoder reads the bytes itself
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // never hold back output because input is waiting
  m.clearAtExit = TerminfoString("smcup").empty();
  m.clearScreen = caps.clearScreen;
  m.bell = TerminfoString("bel");
  if (m.bell.empty()) m.bell.push_back('\a');
  m.console = linux_console::IsConsole(m.inFd);
  m.output = std::make_unique<TTerminalOutput>(caps, m.utf8);
  m.output->Resize(COLS, LINES);
  g_instance = impl_.get();
  // curses enters its screen mode (alternate screen, keypad transmit) and clears the screen.
  wnoutrefresh(stdscr);
  doupdate();
  m.Write(m.output->Cursor());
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
  if (m.output->Width() != COLS || m.output->Height() != LINES) m.output->Resize(COLS, LINES);
  m.Write(m.output->Frame(screen));
}

void TNcursesTerminal::SetCursor(TPoint where, TCursorShape shape) {
  TImpl& m = *impl_;
  m.output->SetCursor(where, shape);
  if (m.restored || m.suspended) return;
  m.Write(m.output->Cursor());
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
  m.Write(m.restored || m.suspended ? std::string_view("\a") : std::string_view(m.bell));
}

bool TNcursesTerminal::SetTypematic(uint8_t delay, uint8_t rate) {
  TTypematicTiming timing;
  if (!impl_->console || !TypematicTiming(delay, rate, timing)) return false;
  return linux_console::SetRepeat(impl_->inFd, timing.delayMs, timing.periodMs);
}

void TNcursesTerminal::Suspend() {
  TImpl& m = *impl_;
  if (m.restored || m.suspended) return;
  m.Write(m.Leave());
  endwin();
  terminal_signals::Disarm();
  m.suspended = true;
}

void TNcursesTerminal::Resume() {
  TImpl& m = *impl_;
  if (m.restored || !m.suspended) return;
  m.suspended = false;
  // curses takes the tty modes and its screen mode back; the size may have changed while the
  // shell ran. curses' own picture of the screen is blank: everything is painted again here.
  m.TakeNewSize();
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  m.Write(m.output->Repaint());
  m.MouseOn();
  m.Arm();
}
