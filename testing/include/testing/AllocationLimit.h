#pragma once

// For the tests of what a program holds and does when memory runs out. The
// test program's own global operator new, which every allocation of the
// standard library goes through, fails with std::bad_alloc for a request
// above the limit that an AllocationLimit sets, or for one of another thread
// while an OtherThreadsFail lives, remembers the largest request made, and
// counts the bytes it has handed out and not yet been given back. A test
// program links it as corvane::counted_allocations.

#include <cstddef>

class AllocationLimit {
public:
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

// While it lives, the requests of at least bytes that threads other than the
// one that made it make fail, as for workers that find no memory.
class OtherThreadsFail {
public:
    explicit OtherThreadsFail(std::size_t bytes);
    OtherThreadsFail(const OtherThreadsFail&) = delete;
    OtherThreadsFail& operator=(const OtherThreadsFail&) = delete;
    ~OtherThreadsFail();
};
