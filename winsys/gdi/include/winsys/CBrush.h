#pragma once

#include <winsys/CGdiObject.h>

class CBitmap;

// A brush: a solid colour, or a bitmap tiled from the origin of the surface it fills.
class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color);
    // The brush keeps its own copy of the bitmap's pixels.
    BOOL CreatePatternBrush(CBitmap* bitmap);

    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH brush);
};
