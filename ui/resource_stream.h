// The stream the resource file is read through. The file is small and read whole when the
// stream is made, so that another copy written over it while the editor runs cannot break the
// dialogs to come. Any error (missing file, read error, an unknown type in a resource) is
// fatal: the modified texts are saved as emergency copies (tv/editors/emergency_save.h), the
// framework is shut down, "Error in stream: Code = <status> Info = <info>" and a line end go to
// the message output, and the program ends with exit code 1 at once (the shutdown steps of the
// main program do not run).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "tv/objects/memory_stream.h"

class TResourceStream : public TMemoryStream {
 public:
  // Reads path whole; a file that cannot be opened or read is fatal right here (stInitError
  // with errno).
  explicit TResourceStream(const std::string& path);

  void Error(int code, int info) override;
};

// The line written for a fatal stream error, with its line end.
std::string StreamErrorMessage(int status, int info);

// What a fatal resource-stream error does. The default shuts the framework down (below),
// writes StreamErrorMessage to the message output and ends the process with exit code 1;
// tests install a handler that records the error and returns, leaving the stream in error.
using TStreamFatalHandler = std::function<void(int status, int info)>;
void SetStreamFatalHandler(TStreamFatalHandler handler);  // an empty handler: the default

// Run by the default fatal handler before the message: gives the terminal back to the shell.
// The main program sets it once the terminal is taken over.
extern std::function<void()> FrameworkShutdown;
