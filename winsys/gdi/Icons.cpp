/*
 * Turns stored icon bytes or a pair of bitmaps into icon handles, and a handle back into bitmaps.
 * RegisterIconResource only keeps the bytes; the first LoadIcon of an id decodes them, and later
 * calls return the same shared handle. CreateIconIndirect makes unshared icons, which live until
 * DestroyIcon deletes them.
 */
#include <winsys/Icons.h>

#include "BitmapData.h"
#include "IconData.h"

#include <winsys/SystemMetrics.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <map>
#include <memory>

using winsys::BitmapData;
using winsys::IconData;

namespace {

struct IconResource {
    QByteArray bytes;
    std::unique_ptr<IconData> icon;
    bool decoded = false;
};

// Icon resources and their shared icons live for the whole run, so that a
// shared handle stays valid wherever it has been handed.
std::map<UINT, IconResource>& resources()
{
    static auto* registry = new std::map<UINT, IconResource>;
    return *registry;
}

std::vector<QImage> decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    std::vector<QImage> images;
    // imageCount can be 0 for a format that holds a single image, so one read is tried in any
    // case.
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        // The reader already stands at the first image, so only the later ones need a jump.
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}

QSize standardIconSize()
{
    return { GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON) };
}

}

void RegisterIconResource(UINT id, const void* data, std::size_t size)
{
    IconResource& resource = resources()[id];
    // After the first LoadIcon new bytes are ignored, so a handle already given out keeps its
    // images; before it, the last registration wins.
    if (resource.decoded)
        return;
    resource.bytes = QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

HICON LoadIcon(HINSTANCE, UINT id)
{
    auto found = resources().find(id);
    if (found == resources().end())
        return nullptr;
    IconResource& resource = found->second;
    if (!resource.decoded) {
        // Set whatever the outcome, so that bytes without a readable image are tried once and
        // later calls return null directly.
        resource.decoded = true;
        std::vector<QImage> images = decode(resource.bytes);
        resource.bytes.clear();
        if (!images.empty())
            resource.icon = std::make_unique<IconData>(std::move(images), standardIconSize(), true);
    }
    return resource.icon ? resource.icon->handle() : nullptr;
}

HICON CreateIconIndirect(const ICONINFO* info)
{
    const auto* color = info ? winsys::GdiObjectData::find<BitmapData>(info->hbmColor) : nullptr;
    if (!color || color->image.isNull())
        return nullptr;
    QImage image = color->image.convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    if (const auto* mask = winsys::GdiObjectData::find<BitmapData>(info->hbmMask)) {
        // Stretched to the colour image's pixel size, so that the same x and y address both
        // images.
        const QImage maskImage = mask->image.scaled(image.size());
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            // White in the mask means transparent: a grey level of 128 clears the pixel, 127 keeps
            // it.
            for (int x = 0; x < image.width(); ++x)
                if (qGray(maskImage.pixel(x, y)) >= 128)
                    row[x] = qRgba(0, 0, 0, 0);
        }
    }
    const QSize size(color->width(), color->height());
    return (new IconData({ std::move(image) }, size, false))->handle();
}

BOOL DestroyIcon(HICON icon)
{
    IconData* data = IconData::find(icon);
    if (!data)
        return FALSE;
    // A shared icon stays alive and the call still succeeds.
    if (!data->shared)
        delete data;
    return TRUE;
}

BOOL GetIconInfo(HICON icon, ICONINFO* info)
{
    const IconData* data = IconData::find(icon);
    if (!data || !info)
        return FALSE;
    QImage color = data->imageFor(data->size);
    QImage mask(color.size(), QImage::Format_RGB32);
    // Only alpha 0 becomes white; a pixel with alpha 1 already counts as part of the icon.
    for (int y = 0; y < color.height(); ++y)
        for (int x = 0; x < color.width(); ++x)
            mask.setPixel(x, y, qAlpha(color.pixel(x, y)) == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    info->fIcon = TRUE;
    info->xHotspot = static_cast<DWORD>(data->size.width() / 2);
    info->yHotspot = static_cast<DWORD>(data->size.height() / 2);
    // Nothing here keeps either bitmap, so the caller must delete both through their handles.
    info->hbmColor = static_cast<HBITMAP>((new BitmapData(std::move(color), 32))->handle());
    info->hbmMask = static_cast<HBITMAP>((new BitmapData(std::move(mask), 1))->handle());
    return TRUE;
}
