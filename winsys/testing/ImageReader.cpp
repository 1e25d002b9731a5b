/*
 * Decodes the pictures of an image file held in memory with Qt's image reader and hands back plain
 * pixel vectors, so that callers need no Qt types.
 */
#include <winsys/ImageReader.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace winsys::test {

std::vector<Image> readImages(const void* data, std::size_t size, const char* format)
{
    QByteArray bytes(static_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    std::vector<Image> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        // The entry is added before the null check, so a picture that fails to decode keeps its
        // place: if the second of three fails, the result still has three entries, the middle one
        // empty.
        Image& out = images.emplace_back();
        if (image.isNull())
            continue;
        out.width = image.width();
        out.height = image.height();
        out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            out.pixels.insert(out.pixels.end(), row, row + image.width());
        }
    }
    return images;
}

}
