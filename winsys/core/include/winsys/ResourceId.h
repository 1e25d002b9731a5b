#pragma once

// Resources named by number, and the program's one module instance.

#include <winsys/WinTypes.h>

#include <cstdint>

// A resource id passed where a name is expected.
inline LPCSTR MAKEINTRESOURCE(UINT id)
{
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id & 0xFFFF));
}
inline bool IS_INTRESOURCE(LPCSTR name)
{
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

// The program has a single module, so every instance handle is this one.
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
