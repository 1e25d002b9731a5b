#include "FileText.h"

#include "AvailableMemory.h"
#include "DescriptorText.h"

#include <cstdint>
#include <new>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor when the read is over, however it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

// A file larger than the memory the program can still get is not read:
// asking for that much would fail at best, and where the system grants any
// request it would end the program when the memory is touched.
bool couldHold(std::uint64_t size)
{
    return size <= availableMemory();
}

}

std::string ReadFileText(const std::string& name)
{
    // Looking before opening keeps a FIFO from blocking the open and a device
    // from being opened at all; fstat checks again what was really opened.
    struct stat info { };
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};

    if (!couldHold(static_cast<std::uint64_t>(info.st_size)))
        return {};
    try {
        // The size is only a hint: files under /proc report 0 yet have bytes,
        // and a file may grow while it is read.
        return descriptorText(file.get(), static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return {};
    } catch (const std::length_error&) {
        return {};
    }
}
