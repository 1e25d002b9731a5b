/*
 * Finds where matching pixels lie by testing each pixel of an area and growing a rectangle around
 * the hits.
 */
#include <winsys/PixelBounds.h>

#include <algorithm>

namespace winsys::test {

CRect boundsOf(const CDC& dc, CRect area, const std::function<bool(COLORREF)>& matches)
{
    CRect bounds;
    bool found = false;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!matches(dc.GetPixel(x, y)))
                continue;
            // The first hit replaces the empty rectangle, whose zero edges would otherwise hold
            // left and top at 0. Hits at (3, 4) and then (1, 6) give left 1, top 4, right 4,
            // bottom 7, with right and bottom exclusive.
            if (!found)
                bounds = CRect(x, y, x + 1, y + 1);
            bounds.left = std::min<LONG>(bounds.left, x);
            bounds.top = std::min<LONG>(bounds.top, y);
            bounds.right = std::max<LONG>(bounds.right, x + 1);
            bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            found = true;
        }
    }
    return bounds;
}

CRect boundsOfColor(const CDC& dc, CRect area, COLORREF color)
{
    return boundsOf(dc, area, [color](COLORREF pixel) { return pixel == color; });
}

}
