/*
 * Replaces the test program's global new and delete so that a test can make memory run out. The
 * forms of new here all end in allocate, which notes the size asked for, checks it against the
 * limit and then calls malloc. An AllocationLimit object only sets the limit that allocate reads,
 * so it acts on the whole program, on every thread.
 */
#include "AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> g_limit { std::numeric_limits<std::size_t>::max() };
std::atomic<std::size_t> g_largest { 0 };

void* allocate(std::size_t size)
{
    std::size_t largest = g_largest.load(std::memory_order_relaxed);
    // A failed exchange reloads largest, so the loop ends once this size or one at least as large
    // is stored. It runs before the limit check, so refused requests count too.
    while (size > largest && !g_largest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
    if (size > g_limit.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}

AllocationLimit::AllocationLimit(std::size_t bytes)
{
    g_limit.store(bytes, std::memory_order_relaxed);
}

AllocationLimit::~AllocationLimit()
{
    g_limit.store(std::numeric_limits<std::size_t>::max(), std::memory_order_relaxed);
}

std::size_t AllocationLimit::largestRequest()
{
    return g_largest.load(std::memory_order_relaxed);
}

void AllocationLimit::forgetRequests()
{
    g_largest.store(0, std::memory_order_relaxed);
}

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// AddressSanitizer reads its options here first, where it runs: its malloc
// then gives null above the cap instead of ending the program.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=16";
}
