#pragma once

#include <winsys/CGdiObject.h>

// A pen. Width 0 and width 1 draw lines exactly one pixel wide.
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    // Supports PS_SOLID and PS_NULL.
    BOOL CreatePen(int style, int width, COLORREF color);
};
