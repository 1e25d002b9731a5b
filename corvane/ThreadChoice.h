#pragma once

#include <corvane/ByteStreams.h>
#include "Settings.h"

#include <cstdint>

// Below this much input, starting threads costs more than they save.
inline constexpr std::uint64_t minThreadedInputBytes = 16u << 20;

// Whether the run converts on threads: when --jobs asks for more than one
// and a file or standard input is read; by default only when the regular
// files among the inputs hold at least minThreadedInputBytes. A pipe or a
// terminal, whose size is not known, goes on one thread by default, which
// also shows its values as they come.
bool convertsOnThreads(const Settings& settings, const ByteSource& standardInput);
