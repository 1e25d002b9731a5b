#pragma once

// The services that the layer lends to the run-time modules it loads. A
// module that exports corvane_module_attach receives the table from
// LoadLibrary before any of its functions can be looked up, so the module
// draws on the program's surfaces without a second copy of the layer.

#include <winsys/WinTypes.h>

extern "C" {

struct CorvaneModuleHost {
    // Fills a rectangle of the surface with a colour, leaving its state alone.
    BOOL (*fillRect)(HDC dc, const RECT* rect, COLORREF color);
};

using CorvaneModuleAttach = void (*)(const CorvaneModuleHost* host);
}

inline constexpr const char kCorvaneModuleAttachName[] = "corvane_module_attach";
