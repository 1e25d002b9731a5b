/*
 * Opens an input as a byte source: a text in memory, the standard input passed in, or a descriptor
 * opened here. Only that descriptor is closed by the destructor. The Input is held by reference
 * and must outlive the object, since size reads it again.
 */
#include "InputSource.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string inputName(const Input& input)
{
    if (input.kind == Input::Kind::Text)
        return "<arg>";
    return input.content == "-" ? "<stdin>" : input.content;
}

InputSource::InputSource(const Input& input, ByteSource& standardInput) : m_input(input), m_source(&standardInput)
{
    if (input.kind == Input::Kind::Text) {
        m_source = &m_text.emplace(input.content);
    } else if (input.content != "-") {
        // Opening a named pipe in blocking mode would wait for its writer
        // where no stop can end the wait; its reads wait in poll instead.
        m_fd = ::open(input.content.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (m_fd < 0)
            throw ReadError(errno);
        struct stat info {};
        // Anything but a named pipe goes back to blocking reads; if fstat fails, the descriptor
        // stays non-blocking.
        if (::fstat(m_fd, &info) == 0 && !S_ISFIFO(info.st_mode))
            ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
        m_source = &m_file.emplace(m_fd);
    }
}

InputSource::~InputSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<std::uint64_t> InputSource::size() const
{
    if (m_input.kind == Input::Kind::Text)
        return m_input.content.size();
    struct stat info {};
    // Standard input has no descriptor here, so its size is unknown even when it is redirected
    // from a file.
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return static_cast<std::uint64_t>(info.st_size);
}
