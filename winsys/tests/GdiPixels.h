#pragma once

// Pixel helpers for the drawing tests.

#include <winsys/CDC.h>
#include <winsys/PixelBounds.h>

#include <functional>

namespace gdi_test {

// The smallest rectangle holding every pixel of the area that is not the background colour.
inline CRect inkBox(const CDC& dc, CRect area, COLORREF background)
{
    return winsys::test::boundsOf(dc, area, [background](COLORREF c) { return c != background; });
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
