#pragma once

// The Qt platforms that are installed, found where Qt itself looks for them,
// without starting Qt.

#include <set>
#include <string>

namespace winsys {

// The names of the installed platform plugins, in lower case.
std::set<std::string> installedPlatforms();

}
