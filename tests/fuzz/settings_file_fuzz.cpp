// The settings file: any bytes in place of ZOLT.INI load (or give the load message) and leave
// a record that everything reading the settings can use.
#include <fcntl.h>

#include "base/console_message.h"
#include "base/own_file_name.h"
#include "settings/editor_options.h"
#include "settings/recent_files.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/template_trust.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    SetProgramFile(fuzz::WorkDir() + "/prog/ZOLT");  // no file of the program directory
    SetConsoleMessageFd(open("/dev/null", O_WRONLY));
    return true;
  }();
  (void)ready;
  fuzz::WriteTemp("ZOLT.INI", fuzz::Bytes(data, size));
  Settings = TSettings{};
  ApplyDefaults();
  LoadSettings();
  const EditorOptions options = EditorOptionsOf(Settings);
  (void)options;
  for (const std::string& line : TemplateLines(Settings)) (void)line.size();
  (void)TemplatesDigest(Settings);
  for (int i = 0; i < 5; ++i) (void)RecentFileName(i);
  (void)TemplatesTrusted();
  return 0;
}
