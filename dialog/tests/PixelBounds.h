#pragma once

// Pixel helpers of the dialog's tests.

#include <winsys/Screenshot.h>

#include <functional>

using winsys::test::Screenshot;

// The smallest rectangle inside area that holds every pixel of dc for which
// test holds; empty when there is none.
inline CRect boundsOf(const CDC& dc, const CRect& area, const std::function<bool(COLORREF)>& test)
{
    CRect bounds;
    bool found = false;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!test(dc.GetPixel(x, y)))
                continue;
            if (!found)
                bounds = CRect(x, y, x + 1, y + 1);
            bounds.left = std::min<LONG>(bounds.left, x);
            bounds.right = std::max<LONG>(bounds.right, x + 1);
            bounds.top = std::min<LONG>(bounds.top, y);
            bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            found = true;
        }
    }
    return bounds;
}

inline bool isDark(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100;
}
