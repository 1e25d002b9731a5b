/*
 * Keeps an icon's images and makes each live icon findable by its handle. The constructor converts
 * the images and sorts them by width before it registers the object, and imageFor relies on that
 * order. The destructor takes the handle out of the table, so a later find gives null.
 */
#include "IconData.h"

#include "HandleTable.h"

#include <QPixmap>

#include <algorithm>

namespace winsys {

namespace {

HandleTable<IconData>& liveIcons()
{
    // Never destroyed, so that objects freed during exit still find it.
    static auto* table = new HandleTable<IconData>;
    return *table;
}

}

IconData::IconData(std::vector<QImage> images, QSize iconSize, bool isShared)
    : size(iconSize)
    , shared(isShared)
    , m_images(std::move(images))
{
    for (QImage& image : m_images)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::sort(m_images.begin(), m_images.end(),
              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    m_handle = static_cast<HICON>(liveIcons().add(this));
}

IconData::~IconData()
{
    liveIcons().remove(m_handle);
}

IconData* IconData::find(HICON handle)
{
    return handle ? liveIcons().find(handle) : nullptr;
}

QImage IconData::imageFor(QSize devicePixels) const
{
    if (m_images.empty())
        return {};
    // The smallest image at least as large, else the largest: scaling down looks better than up.
    auto best = std::find_if(m_images.begin(), m_images.end(),
                             [&](const QImage& image) { return image.width() >= devicePixels.width(); });
    // With widths 16, 32 and 48, a request for 24 takes the 32 image, and one for 64 falls back to
    // 48.
    const QImage& image = best != m_images.end() ? *best : m_images.back();
    if (image.size() == devicePixels)
        return image;
    return image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon IconData::icon() const
{
    QIcon result;
    for (const QImage& image : m_images)
        result.addPixmap(QPixmap::fromImage(image));
    return result;
}

}
