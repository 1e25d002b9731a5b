/*
 * Looks up a glyph index and a whole-pixel advance for each of the 256 byte values once per font,
 * so that drawing bytes needs no text shaping. The constructor fills both tables, and draw turns a
 * run of bytes into a single glyph run, stepping x by the stored widths.
 */
#include "textview/LatinGlyphs.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace {

bool isControl(int c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}

LatinGlyphs::LatinGlyphs(const QFont& font)
    : m_rawFont(QRawFont::fromFont(font))
{
    const QFontMetrics metrics(font);
    m_ascent = metrics.ascent();
    m_lineHeight = std::max(metrics.height(), 1);
    m_widths.tabStop = std::max(8 * metrics.horizontalAdvance(QLatin1Char(' ')), 1);

    const char16_t replacement = m_rawFont.supportsCharacter(QChar(0xFFFD)) ? 0xFFFD : '?';
    QString characters;
    for (int c = 0; c < 256; ++c)
        characters += isControl(c) ? QChar(replacement) : QChar(c);
    const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(characters);
    const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(glyphs);
    for (int c = 0; c < 256; ++c) {
        // Where the font returns fewer entries than asked for, glyph 0 and the width from the
        // metrics stand in.
        const bool known = c < glyphs.size() && c < advances.size();
        const auto byte = static_cast<std::size_t>(c);
        m_glyphs[byte] = known ? glyphs[c] : 0;
        const int advance = known ? qRound(advances[c].x()) : metrics.horizontalAdvance(characters[c]);
        // A zero advance is raised to 1, so that each table width takes up room.
        m_widths.advance[byte] = std::max(advance, 1);
    }
}

void LatinGlyphs::draw(QPainter& painter, QPoint origin, std::string_view bytes, int x) const
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(bytes.size()));
    positions.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        // A tab adds no glyph but still moves x below.
        if (c != '\t') {
            glyphs.append(m_glyphs[c]);
            positions.append(QPointF(x, 0));
        }
        x += m_widths.advanceAt(c, x);
    }
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // The origin is the top of the line, while the glyph positions lie on the baseline, one ascent
    // lower.
    painter.drawGlyphRun(QPointF(origin.x(), origin.y() + m_ascent), run);
}
