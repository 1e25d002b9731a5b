/*
 * Builds a QFont from a LOGFONT in an order that matters. Face, weight and slant are set first,
 * because a positive height is converted by measuring that very font. The stretch comes last,
 * since it compares the wanted width with the font at its final size.
 */
#include "QtFont.h"

#include "gdi/FontFaces.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace winsys {

namespace {

// A height of 0 takes the dialog size, 8 points at 96 pixels per inch.
constexpr int kDefaultEmPixels = 11;

int emPixels(QFont font, LONG height)
{
    if (height < 0)
        return -height;
    if (height == 0)
        return kDefaultEmPixels;
    constexpr int kProbe = 100;
    font.setPixelSize(kProbe);
    // Measured at 100 pixels and scaled back: if the cell is 125 high, a height of 20 gives an em
    // size of 16. The font is a copy, so the caller's keeps its size.
    const qreal cell = QFontMetricsF(font).height();
    return static_cast<int>(std::lround(height * kProbe / cell));
}

}

QFont toQFont(const LOGFONT& description)
{
    installFontSubstitutions();
    // One byte longer than the copied name, so that a name filling the whole field still ends in a
    // null.
    char face[LF_FACESIZE + 1] = {};
    std::copy_n(description.lfFaceName, LF_FACESIZE, face);
    const FaceName name = parseFaceName(face);

    QFont font(name.family);
    font.setHintingPreference(QFont::PreferFullHinting);
    int strategy = QFont::NoSubpixelAntialias;
    if (description.lfQuality == NONANTIALIASED_QUALITY)
        strategy |= QFont::NoAntialias;
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(strategy));
    // Text is drawn as the sum of its characters' advances, without kerning pairs.
    font.setKerning(false);

    int weight = description.lfWeight > 0 ? std::clamp<int>(description.lfWeight, 1, 1000) : FW_NORMAL;
    // A " Bold" suffix raises a lighter weight to FW_BOLD but leaves a heavier one alone.
    if (name.bold)
        weight = std::max<int>(weight, FW_BOLD);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    font.setPixelSize(std::max(1, emPixels(font, description.lfHeight)));

    if (description.lfWidth > 0) {
        // With a natural average of 5 pixels, a width of 6 gives a stretch of 120 percent.
        const qreal natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(100 * description.lfWidth / natural)), 1, 4000));
    }
    return font;
}

}
