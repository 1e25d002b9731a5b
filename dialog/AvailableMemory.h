#pragma once

#include <cstdint>

// How many more bytes the program can get and use: the memory the system
// reports as available (MemAvailable), and no more than the address-space
// limit leaves when one is set. The largest value when neither is known.
std::uint64_t availableMemory();
