/*
 * Writes straight to a file descriptor kept in one global, repeating until the text is out or a
 * write fails.
 */
#include "base/console_message.h"

#include <unistd.h>

#include <cerrno>

namespace {
int messageFd = STDOUT_FILENO;
}

void WriteConsoleMessage(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(messageFd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero ends the loop too, because retrying without progress could go on forever.
    if (written <= 0) return;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

int SetConsoleMessageFd(int fd) {
  const int previous = messageFd;
  messageFd = fd;
  return previous;
}
