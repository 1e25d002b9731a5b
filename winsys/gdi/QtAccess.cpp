/*
 * Lets a CDC draw through an existing QPainter, and converts icons, bitmaps and fonts between
 * handles and Qt values. Handles are looked up before use, so an unknown one gives an empty icon,
 * pixmap or image, or a default font.
 */
#include "gdi/QtAccess.h"

#include "BitmapData.h"
#include "DeviceContext.h"
#include "FontData.h"
#include "IconData.h"
#include "QtFont.h"

#include <winsys/CDC.h>

#include <cmath>

namespace winsys {

bool bindPainter(CDC& dc, QPainter& painter, const QRect& clipBox)
{
    // A CDC that already has a surface is refused, so that its handle is not overwritten.
    if (dc.m_hDC)
        return false;
    auto* surface = new DeviceContext(screenLogPixels(), painter.device()->devicePixelRatioF());
    surface->bindPainter(painter, clipBox);
    surface->owner = &dc;
    dc.m_hDC = surface->handle();
    return true;
}

QIcon iconOf(HICON icon)
{
    const IconData* data = IconData::find(icon);
    return data ? data->icon() : QIcon();
}

QPixmap pixmapOf(HICON icon, int size, qreal devicePixelRatio)
{
    const IconData* data = IconData::find(icon);
    if (!data)
        return {};
    // At ratio 1.5 a size of 16 needs 24 device pixels; the ratio set on the pixmap keeps it 16
    // wide in layout.
    const int devicePixels = static_cast<int>(std::lround(size * devicePixelRatio));
    QPixmap pixmap = QPixmap::fromImage(data->imageFor(QSize(devicePixels, devicePixels)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

HICON createIcon(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    return (new IconData({ image }, image.deviceIndependentSize().toSize(), false))->handle();
}

QImage imageOf(HBITMAP bitmap)
{
    const auto* data = GdiObjectData::find<BitmapData>(bitmap);
    return data ? data->image : QImage();
}

QFont fontOf(const LOGFONT& description)
{
    return toQFont(description);
}

QFont fontOf(HFONT font)
{
    const auto* data = GdiObjectData::find<FontData>(font);
    return data ? data->font() : QFont();
}

}
