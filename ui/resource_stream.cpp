#include "ui/resource_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/console_message.h"
#include "tv/platform/regular_file.h"
#include "tv/platform/terminal_signals.h"

std::function<void()> FrameworkShutdown;

namespace {

TStreamFatalHandler fatalHandler;

void DefaultStreamFatal(int status, int info) {
  // The texts first, then the terminal, then where the copies went on the shell's screen.
  terminal_signals::RunEmergencyBefore();
  if (FrameworkShutdown) FrameworkShutdown();
  terminal_signals::RunEmergencyAfter();
  WriteConsoleMessage(StreamErrorMessage(status, info));
  // At once: no destructor of the half-built program may run after the framework is down.
  _exit(1);
}

}  // namespace

std::string StreamErrorMessage(int status, int info) {
  return "Error in stream: Code = " + std::to_string(status) + " Info = " + std::to_string(info) +
         "\n";
}

void SetStreamFatalHandler(TStreamFatalHandler handler) {
  fatalHandler = std::move(handler);
}

namespace {

// The whole file, or the errno of the failure.
bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes, int& error) {
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) {
    error = errno;
    return false;
  }
  uint8_t buf[16 * 1024];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buf, buf + n);
  }
  close(fd);
  return true;
}

}  // namespace

TResourceStream::TResourceStream(const std::string& path) {
  std::vector<uint8_t> bytes;
  int error = 0;
  if (!ReadWhole(path, bytes, error)) {
    Error(stInitError, error);
    return;
  }
  Write(bytes.data(), bytes.size());
  Seek(0);
}

void TResourceStream::Error(int code, int info) {
  const bool first = Status == stOk;
  TMemoryStream::Error(code, info);
  if (!first) return;
  if (fatalHandler)
    fatalHandler(Status, ErrorInfo);
  else
    DefaultStreamFatal(Status, ErrorInfo);
}
