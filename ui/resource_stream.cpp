#include "ui/resource_stream.h"

#include <unistd.h>

#include "base/console_message.h"

std::function<void()> FrameworkShutdown;

namespace {

TStreamFatalHandler fatalHandler;

void DefaultStreamFatal(int status, int info) {
  if (FrameworkShutdown) FrameworkShutdown();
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

TResourceStream::TResourceStream(const std::string& path)
    : TBufStream(path, stOpenRead, kBufferSize) {
  // The base constructor could not reach this class's Error.
  if (Status != stOk) {
    const int status = Status, info = ErrorInfo;
    Reset();
    Error(status, info);
  }
}

void TResourceStream::Error(int code, int info) {
  const bool first = Status == stOk;
  TBufStream::Error(code, info);
  if (!first) return;
  if (fatalHandler)
    fatalHandler(Status, ErrorInfo);
  else
    DefaultStreamFatal(Status, ErrorInfo);
}
