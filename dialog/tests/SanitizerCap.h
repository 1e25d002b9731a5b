#pragma once

#include <cstddef>

// The largest allocation that AddressSanitizer grants in the dialog's memory
// tests (SanitizerCap.cpp sets it); elsewhere only memory limits apply.
inline constexpr std::size_t kSanitizerCap = std::size_t { 16 } << 20;
