#pragma once

#include "GdiObjectData.h"

#include <winsys/CBrush.h>

#include <QBrush>
#include <QImage>

namespace winsys {

class BrushData : public GdiObjectData {
public:
    static constexpr GdiKind kKind = GdiKind::Brush;

    // A solid brush, or the null brush when null is set.
    BrushData(COLORREF color, bool null) : GdiObjectData(kKind), m_brush(null ? QBrush() : QBrush(toQColor(color))) { }
    // A pattern brush. Qt anchors a texture at the painter's origin, which is the surface origin.
    explicit BrushData(const QImage& pattern) : GdiObjectData(kKind), m_brush(pattern) { }

    bool isNull() const { return m_brush.style() == Qt::NoBrush; }
    const QBrush& brush() const { return m_brush; }

    static QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

private:
    std::unique_ptr<CGdiObject> makeWrapper() override { return std::make_unique<CBrush>(); }

    QBrush m_brush;
};

}
