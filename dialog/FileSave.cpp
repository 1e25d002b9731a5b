#include "FileSave.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries names beside the target until one is free, so that the new file
// lies on the same file system and the rename cannot fail for that.
int createBeside(const std::string& name, std::string& temporary)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = name + ".save-" + std::to_string(random() % 1000000);
        // 0666 leaves the permissions to the umask, as any new file gets them.
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

std::string reason(const std::string& name, int error)
{
    return "Cannot save \"" + name + "\": " + std::strerror(error) + ".";
}

}

int WriteAll(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

std::string SaveFile(const std::string& name, const std::function<int(int descriptor)>& write)
{
    if (name.empty())
        return reason(name, ENOENT);
    std::string temporary;
    const int descriptor = createBeside(name, temporary);
    if (descriptor < 0)
        return reason(name, errno);
    int error = 0;
    struct stat target {};
    if (::stat(name.c_str(), &target) == 0 && S_ISREG(target.st_mode) && ::fchmod(descriptor, target.st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = write(descriptor);
    // The bytes reach the disk before the name does, so that a crash leaves
    // the old file or the new one, never a part of it.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), name.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return reason(name, error);
    }
    return {};
}
