/*
 * Builds the image behind a bitmap handle and reports its dimensions. The image counts device
 * pixels while m_width and m_height count layer pixels, so the two constructors convert in
 * opposite directions.
 */
#include "BitmapData.h"

#include <cmath>
#include <cstring>

namespace winsys {

// At ratio 1.5 a width of 101 gives lround(151.5) = 152 device pixels, while m_width stays 101.
BitmapData::BitmapData(int width, int height, qreal pixelRatio, int bitsPerPixelValue)
    : GdiObjectData(kKind)
    , image(static_cast<int>(std::lround(width * pixelRatio)), static_cast<int>(std::lround(height * pixelRatio)),
            QImage::Format_RGB32)
    , bitsPerPixel(bitsPerPixelValue)
    , m_width(width)
    , m_height(height)
{
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::black);
}

// The image member is declared before m_width and m_height, so it is already filled when they are
// computed from it.
BitmapData::BitmapData(QImage imageValue, int bitsPerPixelValue)
    : GdiObjectData(kKind)
    , image(std::move(imageValue))
    , bitsPerPixel(bitsPerPixelValue)
    , m_width(static_cast<int>(std::lround(image.width() / image.devicePixelRatio())))
    , m_height(static_cast<int>(std::lround(image.height() / image.devicePixelRatio())))
{
}

int BitmapData::describe(int size, void* buffer) const
{
    // A null buffer asks for the size needed.
    if (!buffer)
        return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP description;
    description.bmWidth = m_width;
    description.bmHeight = m_height;
    // Rows of 1-bit bitmaps are padded to 16 bits, as CreateBitmap takes them.
    description.bmWidthBytes = bitsPerPixel == 1 ? (m_width + 15) / 16 * 2 : m_width * 4;
    description.bmPlanes = 1;
    description.bmBitsPixel = static_cast<WORD>(bitsPerPixel);
    std::memcpy(buffer, &description, sizeof description);
    return sizeof description;
}

}
