/*
 * Routes the global operator new and delete through allocate and release, which keep their counts
 * in process-wide atomics. The two guard classes hold no state of their own: they set thresholds
 * that allocate reads on each call. Guards of one class therefore don't nest, as a destructor
 * lifts the threshold altogether instead of restoring an earlier one.
 */
#include <testing/AllocationLimit.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <thread>

#include <malloc.h>

namespace {

std::atomic<std::size_t> g_limit { std::numeric_limits<std::size_t>::max() };
std::atomic<std::size_t> g_largest { 0 };
std::atomic<std::size_t> g_held { 0 };
std::atomic<std::size_t> g_peak { 0 };
std::atomic<std::size_t> g_othersFailFrom { std::numeric_limits<std::size_t>::max() };
std::atomic<std::thread::id> g_spared;

void raise(std::atomic<std::size_t>& mark, std::size_t value)
{
    // A failed exchange reloads seen, so the loop also ends once another thread has stored a mark
    // at least as high.
    std::size_t seen = mark.load(std::memory_order_relaxed);
    while (value > seen && !mark.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

void* allocate(std::size_t size)
{
    raise(g_largest, size);
    if (size > g_limit.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    // This bound is inclusive, unlike the limit above: with both at 100, a request of 100 passes
    // the limit but fails here on another thread.
    if (size >= g_othersFailFrom.load(std::memory_order_relaxed) && std::this_thread::get_id() != g_spared.load())
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for exhausted memory.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    // Counts the block's usable size, not the requested one, because release has only the pointer
    // to work out what to subtract.
    const std::size_t usable = malloc_usable_size(p);
    raise(g_peak, g_held.fetch_add(usable, std::memory_order_relaxed) + usable);
    return p;
}

void release(void* p)
{
    // The size must be read before free ends the block's life.
    if (p)
        g_held.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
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

std::size_t AllocationLimit::heldBytes()
{
    return g_held.load(std::memory_order_relaxed);
}

std::size_t AllocationLimit::peakHeldBytes()
{
    return g_peak.load(std::memory_order_relaxed);
}

void AllocationLimit::forgetPeak()
{
    // Restarts from what is still held, since a peak can't lie below it.
    g_peak.store(g_held.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

OtherThreadsFail::OtherThreadsFail(std::size_t bytes)
{
    g_spared.store(std::this_thread::get_id());
    g_othersFailFrom.store(bytes);
}

OtherThreadsFail::~OtherThreadsFail()
{
    g_othersFailFrom.store(std::numeric_limits<std::size_t>::max());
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
    // An exception leaving this noexcept function would terminate the program.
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

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

