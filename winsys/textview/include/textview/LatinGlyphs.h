#pragma once

#include "WidthTable.h"

#include <QFont>
#include <QRawFont>

#include <array>
#include <cstddef>
#include <string_view>

class QPainter;

// The glyphs of the 256 byte values, each read as its Latin-1 character, in
// one font, with their whole-pixel advances. A control character shows as
// the font's replacement character, a tab as empty space to the next stop.
class LatinGlyphs {
public:
    explicit LatinGlyphs(const QFont& font);

    const WidthTable& widths() const { return m_widths; }
    int lineHeight() const { return m_lineHeight; }

    // Draws bytes, which begin x pixels into their line, on the line whose
    // top left is origin; every glyph stands where the width table puts it.
    void draw(QPainter& painter, QPoint origin, std::string_view bytes, int x) const;

private:
    QRawFont m_rawFont;
    std::array<quint32, 256> m_glyphs {};
    WidthTable m_widths;
    int m_ascent = 0;
    int m_lineHeight = 1;
};
