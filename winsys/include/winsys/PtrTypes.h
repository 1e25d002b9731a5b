#pragma once

// Integers as wide as a pointer, for results and ids that may carry one.

#include <cstdint>

using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
