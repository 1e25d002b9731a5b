#pragma once

// For the tests of what the program does when memory runs out. The test
// program's own global operator new, which every allocation of the standard
// library goes through, fails with std::bad_alloc for a request above the
// limit that an AllocationLimit sets, remembers the largest request made,
// and counts the bytes it has handed out and not yet been given back.
// Under AddressSanitizer, whose operator new ends the program instead, it is
// also what turns an allocation that the sanitizer refuses into
// std::bad_alloc; the sanitizer refuses every allocation above kSanitizerCap,
// those of Qt too.

#include <cstddef>

class AllocationLimit {
public:
    static constexpr std::size_t kSanitizerCap = std::size_t { 16 } << 20;

    explicit AllocationLimit(std::size_t bytes);
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
    ~AllocationLimit();

    // The largest request since the last forgetRequests, granted or not.
    static std::size_t largestRequest();
    static void forgetRequests();

    // The bytes held now, and the most held at once since the last forgetPeak.
    static std::size_t heldBytes();
    static std::size_t peakHeldBytes();
    static void forgetPeak();
};
