#pragma once

#include <filesystem>
#include <optional>

namespace winsys {

// Whether LoadLibrary may open the module of that name. In the programs every
// module may; the testing library links a definition of its own that hides
// the modules a test names.
bool moduleLoadAllowed(const char* name);

// The program's folder, from which LoadLibrary finds the project's modules:
// programFolder() in the programs; the testing library's definition gives
// the answer a test sets in its place.
std::optional<std::filesystem::path> moduleProgramFolder();

}
