#include "ThreadCreationLimit.h"

#include <atomic>
#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> g_limited { false };
std::atomic<std::size_t> g_left { 0 };
std::atomic<std::size_t> g_refused { 0 };

// Takes one thread from what the limit has left, if any is left.
bool takeOne()
{
    std::size_t left = g_left.load();
    while (left > 0 && !g_left.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

}

ThreadCreationLimit::ThreadCreationLimit(std::size_t threads)
{
    g_refused.store(0);
    g_left.store(threads);
    g_limited.store(true);
}

ThreadCreationLimit::~ThreadCreationLimit()
{
    g_limited.store(false);
}

std::size_t ThreadCreationLimit::refused() const
{
    return g_refused.load();
}

// Takes the place of the C library's for the whole program; the real one,
// or a sanitizer's in front of it, is the next definition after this one.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept
{
    if (g_limited.load() && !takeOne()) {
        g_refused.fetch_add(1);
        return EAGAIN;
    }
    static const auto real = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    return real(thread, attributes, start, argument);
}
