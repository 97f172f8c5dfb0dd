// Messages written before the user interface exists and after it is gone: plain bytes on
// standard output through write(2), not through any buffered stream.
#pragma once

#include <string_view>

// Writes text completely to the message output; errors are dropped (there is nowhere left to
// report them).
void WriteConsoleMessage(std::string_view text);

// Redirects the message output to fd (standard output by default); returns the previous fd.
// Tests use it to capture the messages.
int SetConsoleMessageFd(int fd);
