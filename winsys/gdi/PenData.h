/*
 * Describes a pen by a style, width and colour fixed at construction; the base class gives it a
 * handle and asks it for a CPen when a wrapper is needed.
 */
#pragma once

#include "GdiObjectData.h"

#include <winsys/CPen.h>

namespace winsys {

class PenData : public GdiObjectData {
public:
    static constexpr GdiKind kKind = GdiKind::Pen;

    PenData(int penStyle, int penWidth, COLORREF penColor)
        : GdiObjectData(kKind), style(penStyle), width(penWidth), color(penColor) { }

    bool isNull() const { return style == PS_NULL; }

    const int style;
    const int width;
    const COLORREF color;

private:
    std::unique_ptr<CGdiObject> makeWrapper() override { return std::make_unique<CPen>(); }
};

}
