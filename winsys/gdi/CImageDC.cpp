#include <winsys/CImageDC.h>

#include "DeviceContext.h"

CImageDC::CImageDC(int width, int height, int logPixels, double pixelRatio)
{
    auto* surface = new winsys::DeviceContext(logPixels, pixelRatio);
    surface->owner = this;
    m_hDC = surface->handle();
    m_image.CreateCompatibleBitmap(this, width, height);
    SelectObject(&m_image);
}

CImageDC::~CImageDC()
{
    // The image must leave the surface before it can be deleted.
    DeleteDC();
}
