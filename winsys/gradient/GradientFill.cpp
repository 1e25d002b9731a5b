// The gradient module: GradientFill over the surfaces of the program that
// loaded it, drawn as one solid band per pixel column or row through the
// layer's fill service.

#include "gdi/ModuleHost.h"

#include <winsys/GradientFill.h>

#include <algorithm>
#include <cstdint>

namespace {

const CorvaneModuleHost* g_host = nullptr;

// The 8-bit value of a channel at step i of last, from its 16-bit end values;
// the ends are exact and the steps between rounded to the nearest.
BYTE channelAt(COLOR16 from, COLOR16 to, LONG i, LONG last)
{
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    const std::int64_t value = last == 0 ? from : from + (span * i * 2 + (span < 0 ? -last : last)) / (2 * last);
    return static_cast<BYTE>(std::clamp<std::int64_t>(value, 0, 0xFFFF) >> 8);
}

COLORREF colorAt(const TRIVERTEX& from, const TRIVERTEX& to, LONG i, LONG last)
{
    return RGB(channelAt(from.Red, to.Red, i, last), channelAt(from.Green, to.Green, i, last),
               channelAt(from.Blue, to.Blue, i, last));
}

// Fills the rectangle spanned by two vertices; the colour follows x when
// horizontal, else y, from the first vertex's side to the second's.
bool fillRect(HDC dc, const TRIVERTEX& a, const TRIVERTEX& b, bool horizontal)
{
    const LONG left = std::min(a.x, b.x);
    const LONG right = std::max(a.x, b.x);
    const LONG top = std::min(a.y, b.y);
    const LONG bottom = std::max(a.y, b.y);
    const LONG length = horizontal ? right - left : bottom - top;
    const bool reversed = horizontal ? a.x > b.x : a.y > b.y;
    for (LONG i = 0; i < length; ++i) {
        const COLORREF color = reversed ? colorAt(b, a, i, length - 1) : colorAt(a, b, i, length - 1);
        const RECT band = horizontal ? RECT { left + i, top, left + i + 1, bottom } : RECT { left, top + i, right, top + i + 1 };
        if (!g_host->fillRect(dc, &band, color))
            return false;
    }
    return true;
}

}

extern "C" {

void corvane_module_attach(const CorvaneModuleHost* host)
{
    g_host = host;
}

BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh,
                                                         ULONG meshCount, ULONG mode)
{
    if (!g_host || !vertices || !mesh || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V))
        return FALSE;
    const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
    for (ULONG r = 0; r < meshCount; ++r) {
        if (rects[r].UpperLeft >= vertexCount || rects[r].LowerRight >= vertexCount)
            return FALSE;
        if (!fillRect(dc, vertices[rects[r].UpperLeft], vertices[rects[r].LowerRight], mode == GRADIENT_FILL_RECT_H))
            return FALSE;
    }
    return TRUE;
}
}
