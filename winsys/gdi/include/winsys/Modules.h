#pragma once

#include <winsys/WinTypes.h>

// Run-time modules. "MSIMG32.DLL" names the project's gradient module in the
// module folder next to the program; other names go to the dynamic loader
// as they are.
HMODULE LoadLibrary(LPCSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
