#pragma once

#include <winsys/WinTypes.h>

// Run-time modules. "MSIMG32.DLL" names the project's gradient module in the
// module folder next to the program, missing when the program's folder
// cannot be found; other names go to the dynamic loader as they are, except
// relative paths, which would be read from the working directory.
HMODULE LoadLibrary(LPCSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
