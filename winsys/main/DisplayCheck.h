#pragma once

// Qt ends the program with an abort when none of its platforms can start,
// so the entry point asks first and explains.

#include <optional>
#include <string>

namespace winsys {

// Why none of the platforms that Qt would try can show windows (a platform
// that is not installed, a display that is not set or cannot be reached), or
// nothing when one can. The platform list and the X display are those of the
// command line, or, where empty, of QT_QPA_PLATFORM and DISPLAY.
std::optional<std::string> displayProblem(const std::string& platform, const std::string& display);

}
