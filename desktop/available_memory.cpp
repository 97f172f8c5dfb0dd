/*
 * Asks the kernel's memory report first and falls back to page counts from sysconf when that gives
 * no usable figure.
 */
#include "desktop/available_memory.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// MemAvailable in bytes, or -1 when /proc/meminfo does not tell it.
int64_t MemAvailableFromProc() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    // 13 is the length of "MemAvailable:". The figure is in kilobytes, so 2048 becomes 2097152
    // bytes.
    std::istringstream fields(line.substr(13));
    int64_t kilobytes = -1;
    if (fields >> kilobytes && kilobytes >= 0) return kilobytes * 1024;
    return -1;
  }
  return -1;
}

}  // namespace

int64_t AvailableMemory() {
  const int64_t fromProc = MemAvailableFromProc();
  if (fromProc >= 0) return fromProc;
  const long pageSize = sysconf(_SC_PAGESIZE);
#if defined(_SC_AVPHYS_PAGES)
  const long pages = sysconf(_SC_AVPHYS_PAGES);
#else
  const long pages = sysconf(_SC_PHYS_PAGES);
#endif
  // sysconf gives -1 for a value it cannot tell, which must not enter the product.
  if (pageSize <= 0 || pages <= 0) return 0;
  return static_cast<int64_t>(pageSize) * pages;
}
