/*
 * Creates bitmaps for the CBitmap wrapper, either blank at a surface's density or from the
 * caller's pixel rows. A creator refuses when the wrapper already holds a handle; otherwise it
 * makes a BitmapData and attaches its handle.
 */
#include <winsys/CBitmap.h>

#include "BitmapData.h"
#include "DeviceContext.h"
#include "gdi/ScreenDensity.h"

#include <winsys/CDC.h>

#include <cstring>

using winsys::BitmapData;

namespace {

// Reads the rows from the top down; null bits give an all-black image.
QImage imageFromBits(int width, int height, UINT bitsPerPixel, const unsigned char* bits)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!bits)
        return image;
    // A 1-bit row of 17 pixels takes (17 + 15) / 16 * 2 = 4 bytes.
    const int rowBytes = bitsPerPixel == 1 ? (width + 15) / 16 * 2 : width * 4;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bits + static_cast<std::ptrdiff_t>(y) * rowBytes;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bitsPerPixel == 1) {
                // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
                const bool white = (row[x / 8] >> (7 - x % 8)) & 1;
                out[x] = white ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            } else {
                std::uint32_t pixel;
                // Copied bytewise because the caller's data need not be aligned for a 32-bit read.
                std::memcpy(&pixel, row + 4 * x, sizeof pixel);
                out[x] = 0xFF000000u | (pixel & 0x00FFFFFFu);
            }
        }
    }
    return image;
}

}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (m_hObject || width < 0 || height < 0)
        return FALSE;
    const winsys::DeviceContext* surface = dc ? winsys::DeviceContext::find(dc->m_hDC) : nullptr;
    // Without a live surface the screen's density is used.
    const qreal ratio = surface ? surface->pixelRatio : winsys::screenPixelRatio();
    return Attach((new BitmapData(width, height, ratio, 32))->handle());
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (m_hObject || width < 0 || height < 0 || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return FALSE;
    // This image keeps Qt's default ratio of 1, so its layer and device pixels are the same.
    QImage image = imageFromBits(width, height, bitsPerPixel, static_cast<const unsigned char*>(bits));
    return Attach((new BitmapData(std::move(image), static_cast<int>(bitsPerPixel)))->handle());
}

int CBitmap::GetBitmap(BITMAP* description) const
{
    return description ? GetObject(sizeof(BITMAP), description) : 0;
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    auto* data = winsys::GdiObjectData::find<BitmapData>(bitmap);
    return data ? data->wrapperAs<CBitmap>() : nullptr;
}
