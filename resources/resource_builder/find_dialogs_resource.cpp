#include "resources/resource_builder/find_dialogs_resource.h"

// The program and the resource file share one layout, so the dialogs built at run time in
// tests and the stored ones cannot drift apart.
std::unique_ptr<TFindDialog> BuildFindDialog() {
  return MakeFindDialog();
}

std::unique_ptr<TReplaceDialog> BuildReplaceDialog() {
  return MakeReplaceDialog();
}
