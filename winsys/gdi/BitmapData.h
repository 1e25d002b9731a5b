#pragma once

#include "GdiObjectData.h"

#include <winsys/CBitmap.h>

#include <QImage>

namespace winsys {

class DeviceContext;

// A bitmap: an image of device pixels whose device pixel ratio maps it to
// the layer's pixels, and the colour depth it reports.
class BitmapData : public GdiObjectData {
public:
    static constexpr GdiKind kKind = GdiKind::Bitmap;

    // Makes a black bitmap of width × height pixels.
    BitmapData(int width, int height, qreal pixelRatio, int bitsPerPixel);
    // Takes over an image whose device pixel ratio is already set.
    BitmapData(QImage image, int bitsPerPixel);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int describe(int size, void* buffer) const override;

    QImage image;
    const int bitsPerPixel;
    // The memory surface the bitmap is selected into; stock bitmaps record none.
    DeviceContext* selectedInto = nullptr;

private:
    std::unique_ptr<CGdiObject> makeWrapper() override { return std::make_unique<CBitmap>(); }

    int m_width;
    int m_height;
};

}
