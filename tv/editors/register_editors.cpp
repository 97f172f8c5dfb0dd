/*
 * Makes the editor views known to the stream system by number and name.
 */
#include "tv/editors/register_editors.h"

#include "tv/editors/editor.h"
#include "tv/editors/file_editor.h"
#include "tv/editors/indicator.h"
#include "tv/objects/streamable.h"

void RegisterEditors() {
  RegisterType<TEditor>(70, "TEditor");
  // This number and the next must equal what each class's StreamType() returns.
  RegisterType<TFileEditor>(72, "TFileEditor");
  RegisterType<TIndicator>(73, "TIndicator");
}
