/*
 * Moves bytes between memory, file descriptors and the program. Both FdSource reads share one
 * loop, which polls a descriptor that may wait before reading it and can end early on a stop
 * descriptor. A read of 0 bytes means the end of the input. Interrupted calls are retried; other
 * errors are thrown with their errno.
 */
#include <corvane/ByteStreams.h>

#include "StopSignal.h"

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
    // When fstat fails the descriptor counts as one that may wait, so it is polled first and a bad
    // one fails in read.
    m_mayWait = ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode);
}

std::optional<std::uint64_t> FdSource::knownSize() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::size_t FdSource::read(char* data, std::size_t size)
{
    // Without a stop descriptor the loop returns a count or throws, so the optional holds a value
    // here.
    return *readOrStop(data, size, -1);
}

std::optional<std::size_t> FdSource::readUnlessStopped(char* data, std::size_t size, const StopSignal& stop)
{
    return readOrStop(data, size, stop.fd());
}

// A named pipe opened in non-blocking mode reads as ended until a writer
// comes, so a descriptor that may wait is polled before each read.
std::optional<std::size_t> FdSource::readOrStop(char* data, std::size_t size, int stopFd)
{
    for (;;) {
        if (m_mayWait) {
            pollfd ready[2] = { { m_fd, POLLIN, 0 }, { stopFd, POLLIN, 0 } };
            if (::poll(ready, stopFd < 0 ? 1 : 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                throw ReadError(errno);
            }
            // The stop is looked at before the input, so it wins when both are ready. With stopFd
            // at -1 this entry is not polled and its revents stays 0.
            if (ready[1].revents != 0)
                return std::nullopt;
            if (ready[0].revents == 0)
                continue;
        }
        const ssize_t n = ::read(m_fd, data, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        const bool wouldWait = errno == EAGAIN || (EWOULDBLOCK != EAGAIN && errno == EWOULDBLOCK);
        // A descriptor that cannot wait is a disk file, which never asks to be waited for.
        if (errno != EINTR && !(wouldWait && m_mayWait))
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
