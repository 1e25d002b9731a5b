/*
 * Finds the running executable's directory, trying the kernel's link first and the name given at
 * exec second.
 */
#include "ProgramFolder.h"

#include <sys/auxv.h>

#include <system_error>

namespace winsys {

std::optional<std::filesystem::path> programFolderOf(const std::filesystem::path& link, const char* executedName)
{
    if (link.is_absolute())
        return link.parent_path();
    if (!executedName || !std::filesystem::path(executedName).is_absolute())
        return std::nullopt;
    // The program's real file, as /proc/self/exe gives it, when it was started through a link.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical(executedName, error);
    // Resolving needs the file to exist still, so a program since moved or deleted gives no
    // folder.
    if (error)
        return std::nullopt;
    return program.parent_path();
}

std::optional<std::filesystem::path> programFolder()
{
    std::error_code error;
    // A failed read returns an empty path, which is not absolute, so the error goes unchecked and
    // the executed name decides.
    const std::filesystem::path link = std::filesystem::read_symlink("/proc/self/exe", error);
    return programFolderOf(link, reinterpret_cast<const char*>(getauxval(AT_EXECFN)));
}

}
