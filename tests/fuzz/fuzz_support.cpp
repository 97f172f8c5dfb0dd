/*
 * Sets up process-wide state for the fuzz targets, built on first use and kept for later inputs.
 * Application() calls WorkDir() first, so the current directory and XDG_CONFIG_HOME are set before
 * the start steps run.
 */
#include "tests/fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/start_and_end.h"
#include "app/tex_app.h"
#include "base/own_file_name.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/text_file.h"
#include "tv/platform/headless_terminal.h"
#include "tv/views/modal_host.h"
#include "tv/views/screen.h"

namespace fuzz {

const std::string& WorkDir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zolt-fuzz-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern holds the real path from here on.
    if (!mkdtemp(pattern.data())) abort();
    std::filesystem::current_path(pattern);
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    // Whatever a stored name points at is read at most this far.
    TextFileMemoryLimit = 1 << 20;
    return pattern;
  }();
  return dir;
}

std::string WriteTemp(const std::string& name, std::string_view bytes) {
  const std::string path = WorkDir() + "/" + name;
  // Truncating drops what an earlier input left under this name; the stream closes on return,
  // before the caller reads the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

namespace {
uint16_t CancelEverything(int, void*) {
  return cmCancel;
}
TGroup* NoHost() {
  return nullptr;
}
}  // namespace

void NoQuestions() {
  EditorDialog = &CancelEverything;
  SetModalHostSource(&NoHost);
}

TTexApp& Application() {
  static TTexApp* app = [] {
    WorkDir();
    static THeadlessTerminal terminal(80, 25);
    TScreen::Attach(&terminal);
    SetProgramFile(std::string(ZOLT_PROGRAM_DIR) + "/ZOLT");
    RunStartStepsAfterProgramFile();
    auto* built = new TTexApp({});
    // Comes after the constructor, so these hooks replace any set there.
    NoQuestions();
    return built;
  }();
  return *app;
}

}  // namespace fuzz
