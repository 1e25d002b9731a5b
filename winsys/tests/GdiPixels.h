#pragma once

// Pixel helpers for the drawing tests.

#include <winsys/CDC.h>

#include <functional>

namespace gdi_test {

// The smallest rectangle holding every pixel of the area that is not the background colour.
inline CRect inkBox(const CDC& dc, CRect area, COLORREF background)
{
    CRect box(area.right, area.bottom, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (dc.GetPixel(x, y) != background) {
                box.left = std::min<int>(box.left, x);
                box.top = std::min<int>(box.top, y);
                box.right = std::max<int>(box.right, x + 1);
                box.bottom = std::max<int>(box.bottom, y + 1);
            }
    return box;
}

inline int countPixels(const CDC& dc, CRect area, const std::function<bool(COLORREF)>& matches)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += matches(dc.GetPixel(x, y)) ? 1 : 0;
    return count;
}

}
