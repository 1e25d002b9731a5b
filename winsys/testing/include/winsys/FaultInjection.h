#pragma once

// Failures that tests provoke on purpose, so that the code that handles them
// runs: a window class that cannot be registered, a module that is missing.

#include <winsys/WinTypes.h>

namespace winsys::test {

// Makes every window-class registration fail while set.
void setClassRegistrationFails(bool fails);

// While hidden, LoadLibrary of that name fails as if the module were missing.
void setModuleHidden(LPCSTR name, BOOL hidden);

}
