/*
 * Supplies the ids that TStream::Put and Get look up; streams contain them, so a changed id makes
 * stored objects unreadable.
 */
#include "tv/objects/register_objects.h"

#include "tv/objects/collection.h"
#include "tv/objects/streamable.h"
#include "tv/objects/string_collection.h"
#include "tv/objects/string_list.h"

void RegisterObjects() {
  RegisterType<TCollection>(50, "TCollection");
  RegisterType<TStringCollection>(51, "TStringCollection");
  RegisterType<TStringList>(52, "TStringList");
}
