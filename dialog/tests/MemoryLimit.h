#pragma once

#include <cstddef>

// AddressSanitizer cannot run under an address-space limit: its shadow
// memory alone takes more address space than any limit leaves.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#elif defined(__has_feature)
inline constexpr bool kAddressSpaceCanBeLimited = !__has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Limits the address space of this process to budget bytes beyond what it
// uses now, so that any allocation that would go past it fails; meant for
// the child process of a death test, in the threadsafe style since Qt keeps
// threads. Does nothing where the address space cannot be limited.
void limitAddressSpace(std::size_t budget);
