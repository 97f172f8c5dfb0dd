// The desktop file: any bytes are read as a desktop into the running application, and either
// load or end in a stream error, without a crash or a read past the data. Every stored object
// type the program registers is reached through it.
#include "desktop/desktop_file.h"

#include "app/tex_app.h"
#include "tests/fuzz/fuzz_support.h"
#include "tv/objects/memory_stream.h"
#include "tv/views/group.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Application();
  // Half of the inputs get the signature, so that the fuzzer reaches the windows at once.
  std::string bytes;
  if (size > 0 && (data[0] & 1)) bytes = std::string(kDesktopSignature);
  bytes.append(fuzz::Bytes(data, size));
  TMemoryStream s(bytes);
  ReadDesktop(s, nullptr);
  FlushDestroyed();  // what the event loop does between events: closed windows go
  return 0;
}
