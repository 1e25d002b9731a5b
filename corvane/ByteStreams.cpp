/*
 * Implements byte sources over a text or a descriptor and a sink over a descriptor. Interrupted
 * system calls are retried; other read errors, and write errors except a full non-blocking
 * descriptor, are thrown with their errno.
 */
#include "ByteStreams.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

std::size_t TextSource::read(char* data, std::size_t size)
{
    const std::size_t n = std::min(size, m_rest.size());
    m_rest.copy(data, n);
    m_rest.remove_prefix(n);
    return n;
}

FdSource::FdSource(int fd) : m_fd(fd)
{
    struct stat info {};
    // When fstat fails, the descriptor counts as one that may wait.
    m_mayWait = ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode);
}

std::size_t FdSource::read(char* data, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, data, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw ReadError(errno);
    }
}

void FdSink::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n >= 0) {
            // A write may take only part of the bytes; the loop goes on with the rest.
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (errno == EAGAIN || (EWOULDBLOCK != EAGAIN && errno == EWOULDBLOCK)) {
            pollfd ready { m_fd, POLLOUT, 0 };
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                throw WriteError(errno);
        } else if (errno != EINTR) {
            throw WriteError(errno);
        }
    }
}
