#pragma once

// Qt ends the program with an abort when its platform cannot reach a
// display, so the entry point asks first and explains.

#include <optional>
#include <string>

namespace winsys {

// Why no display is reachable for the platform that Qt would choose, or
// nothing when one is.
std::optional<std::string> displayProblem();

}
