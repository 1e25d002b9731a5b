/*
 * Looks up the Qt image behind a bitmap handle or a device context and writes it out as PNG.
 */
#include <winsys/PngFile.h>

#include "gdi/BitmapData.h"
#include "gdi/DeviceContext.h"

namespace {

BOOL save(const QImage* image, LPCSTR path)
{
    // The format is named outright, so the path's extension has no say; a missing image, an empty
    // one or a null path gives FALSE.
    return image && !image->isNull() && path && image->save(QString::fromLocal8Bit(path), "PNG") ? TRUE : FALSE;
}

}

BOOL SavePng(HBITMAP bitmap, LPCSTR path)
{
    const auto* data = winsys::GdiObjectData::find<winsys::BitmapData>(bitmap);
    return save(data ? &data->image : nullptr, path);
}

BOOL SavePng(const CDC& dc, LPCSTR path)
{
    const winsys::DeviceContext* surface = winsys::DeviceContext::find(dc.m_hDC);
    return save(surface ? surface->image() : nullptr, path);
}
