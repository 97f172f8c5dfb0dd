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

#include "app/check_mark_menu_bar.h"
#include "resources/resource_builder/menu_bar_resource.h"
#include "resources/resource_builder/message_strings_resource.h"
#include "resources/resource_builder/status_line_resource.h"
#include "tv/menus/register_menus.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/register_objects.h"
#include "tv/objects/resource_file.h"
#include "tv/objects/streamable.h"

namespace {

// One named resource and how to make it.
struct Resource {
  const char* name;
  std::function<std::unique_ptr<TStreamable>()> build;
};

std::vector<Resource> Resources() {
  return {
      {"MenuBar", [] { return std::unique_ptr<TStreamable>(BuildMenuBar()); }},
      {"StatusLine", [] { return std::unique_ptr<TStreamable>(BuildStatusLine()); }},
      {"Strings", [] { return std::unique_ptr<TStreamable>(BuildMessageStrings()); }},
      // Still to come, each from the classes that other parts of the program provide:
      // TODO(file dialog): "FileOpenDialog", "FileOpenDialogTeX", "FileOpenDialogSty",
      //   "FileOpenDialogSub" and "SaveAsDialog" (the file dialog class, data: a file name).
      // TODO(find dialogs): "FindDialog" (type 6075) and "ReplaceDialog" (type 6076) with the
      //   from-the-start check box.
      // TODO(standard dialogs): "ChDirDialog" (change-directory dialog) and
      //   "ColorSelectDialog" (colour dialog with the groups of the 135-entry palette).
      // TODO(dialog controls): "EditorOptsDialog" and "PrintDialog".
  };
}

void RegisterTypes() {
  RegisterObjects();
  RegisterMenus();
  RegisterCheckMenuBar();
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
  RegisterTypes();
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
