#pragma once

#include <cstdint>

// How many more bytes the program can get and use: the memory the system
// reports as available (MemAvailable), and no more than the address-space
// limit leaves when one is set. The largest value when neither is known.
std::uint64_t availableMemory();

// The same, read from the files named in place of /proc/meminfo and
// /proc/self/statm. A file that cannot be read, or that does not hold its
// figure, leaves its bound unknown.
std::uint64_t availableMemory(const char* meminfo, const char* statm);
