// The desktop file: any bytes are read as a desktop into the running application, and either
// load or end in a stream error, without a crash or a read past the data. Every stored object
// type the program registers is reached through it.
#include "desktop/desktop_file.h"

#include <vector>

#include "app/tex_app.h"
#include "desktop/banner_box.h"
#include "desktop/clip_window.h"
#include "editor/tex_edit_window.h"
#include "tests/fuzz/fuzz_support.h"
#include "tv/app/desktop.h"
#include "tv/objects/memory_stream.h"
#include "tv/views/background.h"
#include "tv/views/group.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TTexApp& app = fuzz::Application();
  // Half of the inputs get the signature, so that the fuzzer reaches the windows at once.
  std::string bytes;
  if (size > 0 && (data[0] & 1)) bytes = std::string(kDesktopSignature);
  bytes.append(fuzz::Bytes(data, size));
  TMemoryStream s(bytes);
  ReadDesktop(s, app.BannerBox);
  ForgetMissingWindowFiles();  // a damaged name may name a missing file; no note between inputs
  // Every window read goes again, also one stored without a close box (loading the next
  // desktop would keep it), so that each input starts from the same desktop.
  TDesktop* desktop = TProgram::Desktop;
  const std::vector<TView*> views = desktop->Subviews();
  for (TView* v : views) {
    if (v == desktop->Background || v == app.BannerBox || v == ClipWindow) continue;
    desktop->Remove(v);
    DestroyLater(v);
  }
  FlushDestroyed();  // what the event loop does between events
  return 0;
}
