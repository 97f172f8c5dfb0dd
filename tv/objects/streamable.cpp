/*
 * Maps type ids to builders in one map for the whole program, which TStream::Put and Get query
 * through FindBuilder.
 */
#include "tv/objects/streamable.h"

#include <map>

namespace {
struct Registration {
  // Only the pointer is kept, so the text must outlive the registry.
  const char* name;
  TStreamableBuilder build;
};

// Made at the first call, so types can be registered during static initialization in any order.
std::map<uint16_t, Registration>& Registry() {
  static std::map<uint16_t, Registration> registry;
  return registry;
}
}  // namespace

void RegisterType(uint16_t type, const char* name, TStreamableBuilder build) {
  Registry()[type] = Registration{name, build};
}

TStreamableBuilder FindBuilder(uint16_t type) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : it->second.build;
}

std::vector<std::pair<uint16_t, const char*>> RegisteredTypes() {
  std::vector<std::pair<uint16_t, const char*>> types;
  for (const auto& [type, registration] : Registry()) types.emplace_back(type, registration.name);
  return types;
}
