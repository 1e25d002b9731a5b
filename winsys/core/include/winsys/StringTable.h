#pragma once

// The program's string resources, registered by id as data.

#include <winsys/WinTypes.h>

#include <string>

namespace winsys {

// Registers (or replaces) the string resource id.
void registerString(UINT id, const char* text);
// The string resource id, or null when there is none.
const std::string* findString(UINT id);

// Registers a string resource from a static object, before the program starts.
struct StringResource {
    StringResource(UINT id, const char* text) { registerString(id, text); }
};

}
