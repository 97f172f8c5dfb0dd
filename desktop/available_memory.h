// The memory available to the program, as the start-up banner reports it.
#pragma once

#include <cstdint>

// Available memory in bytes: MemAvailable of /proc/meminfo where the system has it, else the
// free physical pages as the system reports them, else 0.
int64_t AvailableMemory();
