/*
 * Owns a grabbed bitmap and the memory surface it stays selected into for as long as the object
 * lives.
 */
#pragma once

// Test support: what a window shows, copied into a memory surface whose
// pixels a test reads.

#include <winsys/CBitmap.h>
#include <winsys/CDC.h>
#include <winsys/TestInput.h>

namespace winsys::test {

class Screenshot {
public:
    explicit Screenshot(HWND window)
    {
        m_bitmap.Attach(winsys::test::grabWindow(window));
        m_dc.CreateCompatibleDC(nullptr);
        m_previous = m_dc.SelectObject(&m_bitmap);
    }
    // The earlier bitmap is selected back before the members go, because GDI does not delete a
    // bitmap that is still selected into a device context; m_dc, declared later, then goes before
    // m_bitmap.
    ~Screenshot() { m_dc.SelectObject(m_previous); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    CDC& dc() { return m_dc; }
    const CDC& dc() const { return m_dc; }
    COLORREF at(int x, int y) const { return m_dc.GetPixel(x, y); }
    int width() const { return m_dc.GetDeviceCaps(HORZRES); }
    int height() const { return m_dc.GetDeviceCaps(VERTRES); }

private:
    CBitmap m_bitmap;
    CDC m_dc;
    CBitmap* m_previous = nullptr;
};

}
