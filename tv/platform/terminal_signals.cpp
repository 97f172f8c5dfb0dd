/*
 * Catches signals that would end the process and uncaught C++ termination, so the terminal is put
 * back first, and turns window size changes into something an event loop can poll. Install hooks
 * the handlers and creates the pipe; Arm then stores what FatalHandler will write and set, and
 * Disarm withdraws it. Handlers and ordinary code share only the file-level variables here. A size
 * change travels from WinchHandler through g_resized and the pipe to WakeFd, DrainWake and
 * TakeResize.
 */
#include "tv/platform/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace terminal_signals {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,
                                 SIGTERM, SIGHUP,  SIGQUIT, SIGINT};
constexpr size_t kFatalCount = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);

// State the handlers read; written only while the handlers cannot run on it concurrently
// (single-threaded program, armed flag set last).
bool g_installed = false;
struct sigaction g_oldFatal[kFatalCount];
bool g_hookedFatal[kFatalCount] = {};
struct sigaction g_oldWinch;
int g_pipe[2] = {-1, -1};
std::terminate_handler g_oldTerminate = nullptr;
void (*g_onTerminate)() = nullptr;

volatile sig_atomic_t g_armed = 0;
volatile sig_atomic_t g_resized = 0;
int g_ttyFd = -1;
int g_outFd = -1;
termios g_saved;
bool g_haveSaved = false;
// A fixed copy, so the handler touches neither the heap nor a string the caller may have
// destroyed.
char g_bytes[512];
size_t g_byteCount = 0;

void (*g_before)() = nullptr;
void (*g_after)() = nullptr;
volatile sig_atomic_t g_beforeState = 0;  // 0 not run, 1 running, 2 done
volatile sig_atomic_t g_afterDone = 0;

// Continues after short writes: if 200 of 300 bytes go out, the loop sends the other 100. An
// interrupted write is retried; any other failure drops the rest.
void WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    p += w;
    n -= static_cast<size_t>(w);
  }
}

void FatalHandler(int sig, siginfo_t* info, void*) {
  // Ctrl+C or Ctrl+\ typed to a shell that shares our terminal: not meant for us.
  if ((sig == SIGINT || sig == SIGQUIT) && info != nullptr && info->si_code > 0) return;
  RunEmergencyBefore();
  if (g_armed) {
    // Cleared before the writing, so a second fatal signal arriving meanwhile does not start the
    // restore again.
    g_armed = 0;
    WriteAll(g_outFd, g_bytes, g_byteCount);
    if (g_haveSaved) tcsetattr(g_ttyFd, TCSANOW, &g_saved);
  }
  RunEmergencyAfter();
  // Let the signal take its course: the handler that was there before, else the default.
  for (size_t i = 0; i < kFatalCount; ++i)
    if (kFatalSignals[i] == sig) sigaction(sig, &g_oldFatal[i], nullptr);
  // SA_NODEFER left this signal unblocked, so it is delivered here at once, under the disposition
  // just put back.
  raise(sig);
}

void WinchHandler(int) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  g_resized = 1;
  if (g_pipe[1] >= 0) {
    const char b = 'w';
    [[maybe_unused]] ssize_t w = write(g_pipe[1], &b, 1);
  }
  errno = saved;
}

void TerminateHandler() {
  RunEmergencyBefore();
  if (g_onTerminate) g_onTerminate();
  RunEmergencyAfter();
  if (g_oldTerminate) g_oldTerminate();
  // Raises SIGABRT, which can enter FatalHandler; emergency actions already run are not repeated
  // there.
  std::abort();
}

}  // namespace

bool Install(void (*onTerminate)()) {
  if (g_installed) return false;
  if (pipe(g_pipe) != 0) return false;
  for (int fd : g_pipe) {
    // Non-blocking at both ends: WinchHandler cannot hang on a full pipe, and the loop in
    // DrainWake ends once the pipe is empty.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_sigaction = FatalHandler;
  sa.sa_flags = SA_NODEFER | SA_SIGINFO;
  for (size_t i = 0; i < kFatalCount; ++i) {
    sigaction(kFatalSignals[i], nullptr, &g_oldFatal[i]);
    // A signal the caller chose to ignore (nohup) stays ignored.
    g_hookedFatal[i] = g_oldFatal[i].sa_handler != SIG_IGN;
    if (g_hookedFatal[i]) sigaction(kFatalSignals[i], &sa, nullptr);
  }
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = WinchHandler;
  sa.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &sa, &g_oldWinch);
  g_onTerminate = onTerminate;
  g_oldTerminate = std::set_terminate(TerminateHandler);
  g_installed = true;
  return true;
}

void Uninstall() {
  if (!g_installed) return;
  g_armed = 0;
  for (size_t i = 0; i < kFatalCount; ++i)
    if (g_hookedFatal[i]) sigaction(kFatalSignals[i], &g_oldFatal[i], nullptr);
  sigaction(SIGWINCH, &g_oldWinch, nullptr);
  std::set_terminate(g_oldTerminate);
  g_oldTerminate = nullptr;
  g_onTerminate = nullptr;
  for (int& fd : g_pipe) {
    close(fd);
    // With -1 here, DrainWake does nothing and WakeFd reports no descriptor.
    fd = -1;
  }
  g_resized = 0;
  g_installed = false;
}

void Arm(int ttyFd, int outFd, const termios* saved, const std::string& restoreBytes) {
  // Disarmed while the fields change, so a signal in between never uses a half-written set.
  g_armed = 0;
  g_ttyFd = ttyFd;
  g_outFd = outFd;
  g_haveSaved = saved != nullptr;
  if (saved) g_saved = *saved;
  g_byteCount = restoreBytes.size() < sizeof g_bytes ? restoreBytes.size() : sizeof g_bytes;
  std::memcpy(g_bytes, restoreBytes.data(), g_byteCount);
  g_armed = 1;
}

void Disarm() {
  g_armed = 0;
}

void SetEmergencyActions(void (*before)(), void (*after)()) {
  g_before = before;
  g_after = after;
  g_beforeState = 0;
  g_afterDone = 0;
}

void RunEmergencyBefore() {
  if (g_beforeState != 0 || g_before == nullptr) return;
  g_beforeState = 1;
  g_before();
  g_beforeState = 2;
}

void RunEmergencyAfter() {
  if (g_afterDone || g_after == nullptr) return;
  // Set before the call, so a fatal signal inside g_after does not enter it again.
  g_afterDone = 1;
  g_after();
}

int WakeFd() {
  return g_pipe[0];
}

void DrainWake() {
  char buf[64];
  while (g_pipe[0] >= 0 && read(g_pipe[0], buf, sizeof buf) > 0) {
  }
}

bool TakeResize() {
  if (!g_resized) return false;
  // Several size changes before this call count as one.
  g_resized = 0;
  return true;
}

}  // namespace terminal_signals
