#pragma once

// Failures that tests provoke on purpose, so that the code that handles them
// runs: a window class that cannot be registered, a module that is missing,
// a program whose folder cannot be found.

#include <winsys/WinTypes.h>

namespace winsys::test {

// Makes every window-class registration fail while set.
void setClassRegistrationFails(bool fails);

// While hidden, LoadLibrary of that name fails as if the module were missing.
void setModuleHidden(LPCSTR name, BOOL hidden);

// Until reset, LoadLibrary takes folder as the program's own, even when it
// is relative, or finds none for nullptr, as when /proc/self/exe cannot be
// read and the program was started by a relative name.
void setProgramFolder(LPCSTR folder);
void resetProgramFolder();

}
