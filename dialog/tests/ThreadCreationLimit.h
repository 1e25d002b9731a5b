#pragma once

// For the tests of what the program does when no thread can be made. The
// test program's own pthread_create, which std::thread goes through, lets
// through as many threads as a ThreadCreationLimit allows, then fails with
// EAGAIN, as at the system's limit of threads, until the limit goes.

#include <cstddef>

class ThreadCreationLimit {
public:
    explicit ThreadCreationLimit(std::size_t threads);
    ThreadCreationLimit(const ThreadCreationLimit&) = delete;
    ThreadCreationLimit& operator=(const ThreadCreationLimit&) = delete;
    ~ThreadCreationLimit();

    // How many threads this limit has refused.
    std::size_t refused() const;
};
