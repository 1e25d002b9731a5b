#pragma once

#include <winsys/CBitmap.h>
#include <winsys/CDC.h>

// A surface that paints into an in-memory image of its own, for off-screen
// buffers and for tests that read pixels. The image starts black.
class CImageDC : public CDC {
public:
    // logPixels is what GetDeviceCaps reports for LOGPIXELSX and LOGPIXELSY;
    // pixelRatio the device pixels per pixel along each axis.
    CImageDC(int width, int height, int logPixels = 96, double pixelRatio = 1.0);
    ~CImageDC() override;

    CBitmap& Image() { return m_image; }

private:
    CBitmap m_image;
};
