#pragma once

#include <winsys/WinTypes.h>

#include <QIcon>
#include <QImage>
#include <QSize>

#include <vector>

namespace winsys {

// What an HICON points to: the icon's images (one per size it comes in) and
// the size it reports. Shared icons belong to the resource registry.
class IconData {
public:
    IconData(std::vector<QImage> images, QSize size, bool shared);
    IconData(const IconData&) = delete;
    IconData& operator=(const IconData&) = delete;
    ~IconData();

    static IconData* find(HICON handle);
    HICON handle() const { return m_handle; }

    // An image of exactly that many device pixels, from the closest size the icon has.
    QImage imageFor(QSize devicePixels) const;
    QIcon icon() const;

    const QSize size;
    const bool shared;

private:
    std::vector<QImage> m_images;
    HICON m_handle = nullptr;
};

}
