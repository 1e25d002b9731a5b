#pragma once

// The running program's own folder, found without the working directory,
// for the modules that lie at a fixed place beside it.

#include <filesystem>
#include <optional>

namespace winsys {

// The folder of the program that link names (the target of /proc/self/exe)
// when that is absolute, else of executedName (the file name the program was
// started with, AT_EXECFN) with its links resolved when that is absolute;
// else nothing, since a relative name is read from whatever the working
// directory now is.
std::optional<std::filesystem::path> programFolderOf(const std::filesystem::path& link, const char* executedName);

// The running program's folder, from /proc/self/exe and AT_EXECFN.
std::optional<std::filesystem::path> programFolder();

}
