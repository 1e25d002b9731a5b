#include <banner/CLumoSideBannerWnd.h>

#include <winsys/CBitmap.h>
#include <winsys/CBrush.h>
#include <winsys/CPaintDC.h>
#include <winsys/CPen.h>
#include <winsys/CSavedDC.h>

#include <utility>

namespace {

// A gradient corner: 16 bits a channel, the 8-bit value shifted left by 8.
TRIVERTEX Vertex(LONG x, LONG y, COLORREF color)
{
    TRIVERTEX vertex;
    vertex.x = x;
    vertex.y = y;
    vertex.Red = static_cast<COLOR16>(GetRValue(color) << 8);
    vertex.Green = static_cast<COLOR16>(GetGValue(color) << 8);
    vertex.Blue = static_cast<COLOR16>(GetBValue(color) << 8);
    vertex.Alpha = 0;
    return vertex;
}

}

void CLumoSideBannerWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);

    CDC buffer;
    buffer.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
    {
        const CSavedDC saved(buffer);
        buffer.SelectObject(&bitmap);
        DrawBackground(&buffer, rect);
        DrawBannerText(&buffer, rect);
        dc.BitBlt(0, 0, rect.Width(), rect.Height(), &buffer, 0, 0, SRCCOPY);
    }
    bitmap.DeleteObject();
    buffer.DeleteDC();
}

// Every paint covers the whole window from the buffer, so erasing first would only flicker.
BOOL CLumoSideBannerWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CLumoSideBannerWnd::DrawBackground(CDC* dc, CRect rect)
{
    if ((m_fillMode & FILL_SOLID) || ((m_fillMode & FILL_GRADIENT) && m_fillColor1 == m_fillColor2))
        dc->FillSolidRect(&rect, m_fillColor1);
    else if (m_fillMode & FILL_GRADIENT)
        FillBackgroundGradient(dc, rect);
    else if (m_fillMode & FILL_PATTERN)
        FillBackgroundPattern(dc, rect);
    else
        return;
    DrawEdgeLine(dc, rect);
}

void CLumoSideBannerWnd::FillBackgroundGradient(CDC* dc, const CRect& rect)
{
    if (!m_gradientFill) {
        // Tested so that a banner not yet docked (edge 0) gets the horizontal
        // gradient of the module path as well; for one edge bit this is
        // horizontal on the top and bottom edges, swapped on all but the left.
        const bool vertical = (m_edge & (EDGE_LEFT | EDGE_RIGHT)) != 0;
        FillGradient(dc, m_fillColor1, m_fillColor2, rect, !vertical, (m_edge & EDGE_LEFT) == 0);
        return;
    }
    TRIVERTEX vertices[2];
    ULONG mode = GRADIENT_FILL_RECT_H;
    if (m_edge & EDGE_LEFT) {
        vertices[0] = Vertex(rect.left, rect.top, m_fillColor2);
        vertices[1] = Vertex(rect.right, rect.bottom, m_fillColor1);
        mode = GRADIENT_FILL_RECT_V;
    } else if (m_edge & EDGE_RIGHT) {
        vertices[0] = Vertex(rect.right, rect.top, m_fillColor1);
        vertices[1] = Vertex(rect.left, rect.bottom, m_fillColor2);
        mode = GRADIENT_FILL_RECT_V;
    } else {
        vertices[0] = Vertex(rect.left, rect.top, m_fillColor1);
        vertices[1] = Vertex(rect.right, rect.bottom, m_fillColor2);
    }
    GRADIENT_RECT mesh { 0, 1 };
    m_gradientFill(dc->GetSafeHdc(), vertices, 2, &mesh, 1, mode);
}

void CLumoSideBannerWnd::FillBackgroundPattern(CDC* dc, const CRect& rect)
{
    // Without a pattern the strip falls back to fill colour 1, so the buffer's
    // old content never shows through.
    CBitmap* pattern = m_pattern ? CBitmap::FromHandle(m_pattern) : nullptr;
    CBrush brush;
    if (!pattern || !brush.CreatePatternBrush(pattern)) {
        dc->FillSolidRect(&rect, m_fillColor1);
        return;
    }
    const CSavedDC saved(*dc);
    dc->SelectObject(&brush);
    dc->SelectStockObject(NULL_PEN);
    // With no outline a rectangle leaves out its last row and column, hence one pixel more on every side.
    dc->Rectangle(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
}

void CLumoSideBannerWnd::FillGradient(CDC* dc, COLORREF colorA, COLORREF colorB, CRect rect, bool horizontal,
                                      bool swap)
{
    if (rect.IsRectNull())
        dc->GetClipBox(&rect);
    if (swap)
        std::swap(colorA, colorB);
    if (dc->GetDeviceCaps(BITSPIXEL) <= 8) {
        dc->FillSolidRect(&rect, colorA);
        return;
    }
    const int last = (horizontal ? rect.Width() : rect.Height()) - 1;
    for (int i = 0; i <= last; ++i) {
        // A single band would divide zero by zero; it takes colour B, as the first band of a longer gradient does.
        const double t = last > 0 ? static_cast<double>(i) / last : 0.0;
        const auto channel = [t](BYTE a, BYTE b) { return static_cast<BYTE>(a * t + b * (1.0 - t)); };
        const COLORREF color = RGB(channel(GetRValue(colorA), GetRValue(colorB)),
                                   channel(GetGValue(colorA), GetGValue(colorB)),
                                   channel(GetBValue(colorA), GetBValue(colorB)));
        if (horizontal)
            dc->FillSolidRect(rect.left + i, rect.top, 1, rect.Height(), color);
        else
            dc->FillSolidRect(rect.left, rect.top + i, rect.Width(), 1, color);
    }
}

void CLumoSideBannerWnd::DrawEdgeLine(CDC* dc, CRect rect)
{
    // The line lies on the side that faces the rest of the parent; without an edge there is none.
    CPoint from;
    CPoint to;
    if (m_edge & EDGE_LEFT) {
        from = { rect.right - 1, rect.top };
        to = { rect.right - 1, rect.bottom };
    } else if (m_edge & EDGE_RIGHT) {
        from = { rect.left, rect.top };
        to = { rect.left, rect.bottom };
    } else if (m_edge & EDGE_TOP) {
        from = { rect.left, rect.bottom - 1 };
        to = { rect.right, rect.bottom - 1 };
    } else if (m_edge & EDGE_BOTTOM) {
        from = { rect.left, rect.top };
        to = { rect.right, rect.top };
    } else {
        return;
    }
    CPen pen(PS_SOLID, 0, m_edgeColor);
    const CSavedDC saved(*dc);
    dc->SelectObject(&pen);
    dc->MoveTo(from);
    dc->LineTo(to);
}
