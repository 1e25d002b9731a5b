#pragma once

// What a window shows, in a memory surface whose pixels a test reads.

#include <winsys/CBitmap.h>
#include <winsys/CDC.h>
#include <winsys/TestInput.h>

#include <functional>

class Screenshot {
public:
    explicit Screenshot(HWND window)
    {
        m_bitmap.Attach(winsys::test::grabWindow(window));
        m_dc.CreateCompatibleDC(nullptr);
        m_previous = m_dc.SelectObject(&m_bitmap);
    }
    ~Screenshot() { m_dc.SelectObject(m_previous); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    CDC& dc() { return m_dc; }
    COLORREF at(int x, int y) const { return m_dc.GetPixel(x, y); }
    int width() const { return m_dc.GetDeviceCaps(HORZRES); }
    int height() const { return m_dc.GetDeviceCaps(VERTRES); }

private:
    CBitmap m_bitmap;
    CDC m_dc;
    CBitmap* m_previous = nullptr;
};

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
