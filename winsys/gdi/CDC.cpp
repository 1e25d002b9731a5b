/*
 * Carries out drawing calls on a surface that is looked up from the CDC's handle on every call, so
 * a CDC whose surface has gone fails with a neutral value instead of drawing. The pen position,
 * colours, background mode and selected objects live in the DeviceContext, not in the CDC.
 * Selections pass through one template that checks the wrapper class before the surface swaps the
 * object. Drawing is handed as a lambda to the surface's paint, which supplies the QPainter, while
 * the pixel reads in BitBlt and GetPixel need a surface that has an image.
 */
#include <winsys/CDC.h>

#include "DeviceContext.h"
#include "IconData.h"
#include "LinePixels.h"
#include "gdi/ScreenDensity.h"
#include "StockObjects.h"

#include <winsys/CBitmap.h>
#include <winsys/CBrush.h>
#include <winsys/CFont.h>
#include <winsys/CPen.h>
#include <winsys/SystemMetrics.h>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <utility>

using winsys::DeviceContext;
using winsys::GdiObjectData;

namespace {

QColor toQColor(COLORREF color)
{
    return winsys::BrushData::toQColor(color);
}

// Selects the object behind a wrapper and returns the replaced object's
// wrapper. A wrapper of one class holding an object of another kind is refused.
template<typename Wrapper>
Wrapper* selectInto(HDC dc, const Wrapper* object)
{
    DeviceContext* surface = DeviceContext::find(dc);
    GdiObjectData* data = object ? GdiObjectData::find(object->m_hObject) : nullptr;
    // The class check comes before select, so a refused object leaves the surface as it was.
    if (!surface || !data || !data->wrapperAs<Wrapper>())
        return nullptr;
    GdiObjectData* previous = surface->select(data);
    // Null here means that select itself refused, as it does for a bitmap held by another surface.
    return previous ? previous->wrapperAs<Wrapper>() : nullptr;
}

}

CDC::~CDC()
{
    DeleteDC();
}

CDC* CDC::FromHandle(HDC dc)
{
    DeviceContext* surface = DeviceContext::find(dc);
    return surface ? surface->wrapper() : nullptr;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // A CDC holds one surface at a time; DeleteDC must come before a second creation.
    if (m_hDC)
        return FALSE;
    // A null dc, or one whose surface has gone, falls back to the density of the screen.
    const DeviceContext* like = dc ? DeviceContext::find(dc->m_hDC) : nullptr;
    auto* surface = like ? new DeviceContext(like->logPixels, like->pixelRatio)
                         : new DeviceContext(winsys::screenLogPixels(), winsys::screenPixelRatio());
    // With the owner set, FromHandle gives back this CDC, and the surface clears m_hDC here when
    // it is destroyed.
    surface->owner = this;
    m_hDC = surface->handle();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    // Cleared before the delete, because a CDC that the surface made as its own wrapper is
    // destroyed along with it. Nothing after the delete may touch a member.
    m_hDC = nullptr;
    if (!surface)
        return FALSE;
    delete surface;
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen)
{
    return selectInto<CPen>(m_hDC, pen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return selectInto<CBrush>(m_hDC, brush);
}

CFont* CDC::SelectObject(CFont* font)
{
    return selectInto<CFont>(m_hDC, font);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return selectInto<CBitmap>(m_hDC, bitmap);
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return selectInto<CGdiObject>(m_hDC, object);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    GdiObjectData* object = winsys::stockObject(index);
    if (!surface || !object)
        return nullptr;
    GdiObjectData* previous = surface->select(object);
    return previous ? previous->wrapper() : nullptr;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface)
        return;
    // The colour stays behind as the background colour, so later opaque text is drawn on it too.
    surface->bkColor = color;
    surface->paint([&](QPainter& painter) { painter.fillRect(QRect(x, y, width, height), toQColor(color)); });
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    const DeviceContext* from = source ? DeviceContext::find(source->m_hDC) : nullptr;
    // A surface bound to a painter has no image, so only a memory surface can be the source.
    const QImage* pixels = from ? from->image() : nullptr;
    if (!surface || !pixels || rop != SRCCOPY || width < 0 || height < 0)
        return FALSE;
    // Copy the source part first, so that a surface can copy onto itself.
    const qreal ratio = pixels->devicePixelRatio();
    // Callers count in logical units, the image in device pixels: at a ratio of 1.5 a width of 10
    // becomes 15, and an offset of 3 becomes 4.5 and rounds to 5.
    const auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    QImage part = pixels->copy(scaled(sourceX), scaled(sourceY), scaled(width), scaled(height));
    part.setDevicePixelRatio(ratio);
    return surface->paint([&](QPainter& painter) {
        // Source mode replaces the target pixels, alpha included, where the default mode would
        // blend them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The target is in logical units and the source rectangle in the part's own pixels, so the
        // copy keeps its logical size on a surface of another ratio.
        painter.drawImage(QRectF(x, y, width, height), part, QRectF(part.rect()));
    });
}

CPoint CDC::MoveTo(int x, int y)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface)
        return {};
    const QPoint previous = std::exchange(surface->position, QPoint(x, y));
    return { previous.x(), previous.y() };
}

BOOL CDC::LineTo(int x, int y)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface)
        return FALSE;
    // The position moves to the end point even when a null pen draws nothing, so a chain of LineTo
    // calls stays connected.
    const QPoint from = std::exchange(surface->position, QPoint(x, y));
    const winsys::PenData& pen = surface->pen();
    if (pen.isNull())
        return TRUE;
    const QColor color = toQColor(pen.color);
    return surface->paint([&](QPainter& painter) {
        // Widths 0 and 1 both give a thin line, filled as runs of whole pixels; only wider pens
        // use Qt's own line drawing.
        if (pen.width <= 1) {
            for (const QRect& run : winsys::linePixels(from, QPoint(x, y)))
                painter.fillRect(run, color);
            return;
        }
        painter.setPen(QPen(color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, QPoint(x, y));
    });
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface)
        return FALSE;
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // The right and bottom edges are exclusive, so corners 0 and 10 cover pixels 0 to 9.
    const QRect area(left, top, right - left, bottom - top);
    const winsys::PenData& pen = surface->pen();
    const QBrush& brush = surface->brush().brush();
    return surface->paint([&](QPainter& painter) {
        if (pen.isNull()) {
            // Without a pen the fill is one column and one row smaller: a 10 by 10 area gets 9 by
            // 9 pixels.
            painter.fillRect(area.adjusted(0, 0, -1, -1), brush);
            return;
        }
        const int w = std::max(1, pen.width);
        // The border lies wholly inside the area. With a pen of 3 on 10 by 10 pixels, the inside
        // is the 4 by 4 block from 3 to 6, the top strip takes rows 0 to 2 and the bottom strip
        // rows 7 to 9.
        const QRect inner = area.adjusted(w, w, -w, -w);
        painter.fillRect(inner, brush);
        const QColor color = toQColor(pen.color);
        painter.fillRect(QRect(area.left(), area.top(), area.width(), std::min(w, area.height())), color);
        painter.fillRect(QRect(area.left(), std::max(area.top(), area.bottom() + 1 - w), area.width(), std::min(w, area.height())), color);
        // The sides fill only the rows between the two strips. In an area 4 high with a pen of 3
        // the strips overlap and already cover every row, so no sides are needed.
        if (inner.height() > 0) {
            painter.fillRect(QRect(area.left(), inner.top(), std::min(w, area.width()), inner.height()), color);
            painter.fillRect(QRect(std::max(area.left(), area.right() + 1 - w), inner.top(), std::min(w, area.width()), inner.height()), color);
        }
    });
}

int CDC::SaveDC()
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    // Levels count from 1, which leaves 0 free to report failure.
    return surface ? surface->save() : 0;
}

BOOL CDC::RestoreDC(int savedDC)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    return surface && surface->restore(savedDC) ? TRUE : FALSE;
}

int CDC::SetBkMode(int mode)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(surface->bkMode, mode);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    return surface ? std::exchange(surface->bkColor, color) : CLR_INVALID;
}

COLORREF CDC::GetBkColor() const
{
    const DeviceContext* surface = DeviceContext::find(m_hDC);
    return surface ? surface->bkColor : CLR_INVALID;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    return surface ? std::exchange(surface->textColor, color) : CLR_INVALID;
}

BOOL CDC::TextOut(int x, int y, LPCSTR text, int length)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface || !text || length < 0)
        return FALSE;
    // Each byte is one Latin-1 character, so length counts both bytes and characters and no NUL is
    // needed.
    const QString string = QString::fromLatin1(text, length);
    const QFont& font = surface->font().font();
    const QFontMetrics metrics(font);
    const LONG escapement = surface->font().logFont.lfEscapement;
    return surface->paint([&](QPainter& painter) {
        // Moving the origin first makes (x, y) the top left corner of the text and the point it
        // turns about. An escapement of 900 then rotates by -90 degrees.
        painter.translate(x, y);
        // Escapement turns counter-clockwise on the screen; Qt's positive angles turn clockwise.
        if (escapement != 0)
            painter.rotate(-escapement / 10.0);
        // Filled after the rotation, so the background turns with the text.
        if (surface->bkMode == OPAQUE)
            painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(string), metrics.height()), toQColor(surface->bkColor));
        painter.setFont(font);
        painter.setPen(toQColor(surface->textColor));
        // Qt places text by its baseline, hence the ascent below the top edge.
        painter.drawText(QPoint(0, metrics.ascent()), string);
    });
}

BOOL CDC::GetCharWidth(UINT first, UINT last, int* widths) const
{
    const DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface || !widths || first > last || last > 255)
        return FALSE;
    const QFontMetrics metrics(surface->font().font());
    // The caller's array needs last - first + 1 elements; the width of first lands in element 0.
    for (UINT code = first; code <= last; ++code)
        widths[code - first] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
    return TRUE;
}

int CDC::GetDeviceCaps(int index) const
{
    const DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface)
        return 0;
    switch (index) {
    case HORZRES:
        return surface->bounds().width();
    case VERTRES:
        return surface->bounds().height();
    case BITSPIXEL:
        // Fixed values, whatever depth the selected bitmap reports.
        return 32;
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return surface->logPixels;
    default:
        return 0;
    }
}

int CDC::GetClipBox(LPRECT rect) const
{
    const DeviceContext* surface = DeviceContext::find(m_hDC);
    if (!surface || !rect)
        return 0;
    // QRect's right and bottom name the last pixel inside, RECT's the first one outside, hence the
    // + 1. The rectangle is written even when the box is empty.
    const QRect box = surface->clipBox();
    *rect = RECT { box.left(), box.top(), box.right() + 1, box.bottom() + 1 };
    return box.isEmpty() ? NULLREGION : SIMPLEREGION;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const DeviceContext* surface = DeviceContext::find(m_hDC);
    const QImage* image = surface ? surface->image() : nullptr;
    if (!image)
        return CLR_INVALID;
    const qreal ratio = image->devicePixelRatio();
    // Reads the top left device pixel of the logical one: at a ratio of 1.5, x = 3 gives 4.5 and
    // so column 4.
    const QPoint device(static_cast<int>(std::floor(x * ratio)), static_cast<int>(std::floor(y * ratio)));
    if (!image->valid(device))
        return CLR_INVALID;
    const QRgb pixel = image->pixel(device);
    return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)), static_cast<BYTE>(qBlue(pixel)));
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    DeviceContext* surface = DeviceContext::find(m_hDC);
    const winsys::IconData* data = winsys::IconData::find(icon);
    if (!surface || !data)
        return FALSE;
    const QSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    return surface->paint([&](QPainter& painter) {
        // The image is chosen for the device's real pixels but drawn into the logical size: 32
        // units at a ratio of 2 ask for a 64 pixel image.
        const qreal ratio = painter.device()->devicePixelRatioF();
        const QImage image = data->imageFor((QSizeF(size) * ratio).toSize());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(x, y), size), image);
    });
}
