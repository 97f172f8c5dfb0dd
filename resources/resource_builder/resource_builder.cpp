// resource_builder <output>: writes the program's resource file ZOLT.TVR. It is linked with the
// program's classes, so the objects are stored in exactly the formats the program loads.
//
// The file is written beside the output under a temporary name, read back to check that every
// resource loads, and only then renamed over the output; on any failure the output is left
// untouched and the exit code is 1.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/register_program.h"
#include "resources/resource_builder/find_dialogs_resource.h"
#include "resources/resource_builder/menu_bar_resource.h"
#include "resources/resource_builder/message_strings_resource.h"
#include "resources/resource_builder/option_dialogs_resource.h"
#include "resources/resource_builder/standard_dialogs_resource.h"
#include "resources/resource_builder/status_line_resource.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/resource_file.h"
#include "tv/objects/streamable.h"

namespace {

template <class T>
std::unique_ptr<TStreamable> Streamable(std::unique_ptr<T> object) {
  return std::unique_ptr<TStreamable>(std::move(object));
}

// One named resource and how to make it.
struct Resource {
  const char* name;
  std::function<std::unique_ptr<TStreamable>()> build;
};

std::vector<Resource> Resources() {
  return {
      {"MenuBar", [] { return Streamable(BuildMenuBar()); }},
      {"StatusLine", [] { return Streamable(BuildStatusLine()); }},
      {"Strings", [] { return Streamable(BuildMessageStrings()); }},
      {"EditorOptsDialog", [] { return Streamable(BuildEditorOptsDialog()); }},
      {"PrintDialog", [] { return Streamable(BuildPrintDialog()); }},
      {"FileOpenDialog", [] { return Streamable(BuildFileDialog("FileOpenDialog")); }},
      {"FileOpenDialogTeX", [] { return Streamable(BuildFileDialog("FileOpenDialogTeX")); }},
      {"FileOpenDialogSty", [] { return Streamable(BuildFileDialog("FileOpenDialogSty")); }},
      {"FileOpenDialogSub", [] { return Streamable(BuildFileDialog("FileOpenDialogSub")); }},
      {"SaveAsDialog", [] { return Streamable(BuildFileDialog("SaveAsDialog")); }},
      {"ChDirDialog", [] { return Streamable(BuildChDirDialog()); }},
      {"ColorSelectDialog", [] { return Streamable(BuildColorSelectDialog()); }},
      {"FindDialog", [] { return Streamable(BuildFindDialog()); }},
      {"ReplaceDialog", [] { return Streamable(BuildReplaceDialog()); }},
  };
}

bool Write(const std::string& path) {
  TResourceFile file(std::make_unique<TBufStream>(path, stCreate, 4096));
  if (file.Stream().Status != stOk) {
    std::fprintf(stderr, "resource_builder: cannot create %s (error %d)\n", path.c_str(),
                 file.Stream().ErrorInfo);
    return false;
  }
  for (const Resource& r : Resources()) {
    std::unique_ptr<TStreamable> obj = r.build();
    file.Put(obj.get(), r.name);
    if (file.Stream().Status != stOk) {
      std::fprintf(stderr, "resource_builder: writing %s failed (status %d, info %d)\n", r.name,
                   file.Stream().Status, file.Stream().ErrorInfo);
      return false;
    }
  }
  file.Flush();
  if (file.Stream().Status != stOk) {
    std::fprintf(stderr, "resource_builder: writing the index failed (status %d, info %d)\n",
                 file.Stream().Status, file.Stream().ErrorInfo);
    return false;
  }
  return true;
}

// Reads every resource back; a resource that does not load is a fault of this program.
bool Verify(const std::string& path) {
  TResourceFile file(std::make_unique<TBufStream>(path, stOpenRead, 4096));
  bool ok = file.Stream().Status == stOk;
  for (const Resource& r : Resources()) {
    if (!ok) break;
    std::unique_ptr<TStreamable> obj(file.Get(r.name));
    if (!obj || file.Stream().Status != stOk) {
      std::fprintf(stderr, "resource_builder: %s does not load back (status %d, info %d)\n", r.name,
                   file.Stream().Status, file.Stream().ErrorInfo);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resource_builder <output ZOLT.TVR>\n");
    return 2;
  }
  const std::string output = argv[1];
  const std::string temporary = output + ".tmp";
  RegisterProgramTypes();  // exactly what the program can read
  std::error_code ec;
  if (!Write(temporary) || !Verify(temporary)) {
    std::filesystem::remove(temporary, ec);
    return 1;
  }
  std::filesystem::rename(temporary, output, ec);
  if (ec) {
    std::fprintf(stderr, "resource_builder: cannot rename %s to %s: %s\n", temporary.c_str(),
                 output.c_str(), ec.message().c_str());
    std::filesystem::remove(temporary, ec);
    return 1;
  }
  return 0;
}
