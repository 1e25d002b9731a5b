/*
 * Measures lines of text from a table of byte widths. nextLineStart finds where a line breaks,
 * contentEnd cuts the line ending off that result, and xOf and offsetAt turn offsets into x
 * positions and back within one line. Nothing is remembered between calls, so the caller passes
 * each line's bounds.
 */
#include "textview/LineLayout.h"

#include <algorithm>

namespace {

// How many plain bytes the wrap adds up at once before it looks at each.
constexpr std::size_t kGroup = 8;

}

LineLayout::LineLayout(const WidthTable& widths, int width)
    : m_widths(widths)
    , m_width(std::max(width, 1))
{
    m_plainAdvance = widths.advance;
    m_plainAdvance['\t'] = m_plainAdvance['\n'] = m_plainAdvance['\r'] = kSpecial;
}

// Whole runs of the text at a time, and within a run eight plain bytes at a
// time while they fit: this is what wrapping spends its time on.
std::size_t LineLayout::nextLineStart(const ByteReader& text, std::size_t start) const
{
    const std::size_t size = text.size();
    std::size_t afterBlank = start;
    int x = 0;
    for (std::size_t runStart = start; runStart < size;) {
        const std::string_view run = text.runFrom(runStart);
        const auto* bytes = reinterpret_cast<const unsigned char*>(run.data());
        std::size_t k = 0;
        for (; k + kGroup <= run.size(); k += kGroup) {
            int advance = 0;
            int special = 0;
            std::size_t blankEnd = 0;
            for (std::size_t j = 0; j < kGroup; ++j) {
                const int a = m_plainAdvance[bytes[k + j]];
                advance += a;
                special |= a;
                if (bytes[k + j] == ' ')
                    blankEnd = j + 1;
            }
            // One negative advance among the eight makes the OR negative, so a tab or line ending
            // sends the group to the loop below, as does a group that would not fit.
            if (special < 0 || x + advance > m_width)
                break;
            x += advance;
            if (blankEnd > 0)
                afterBlank = runStart + k + blankEnd;
        }
        for (; k < run.size(); ++k) {
            const std::size_t i = runStart + k;
            const unsigned char c = bytes[k];
            int advance = m_plainAdvance[c];
            if (advance == kSpecial) {
                if (c == '\n')
                    return i + 1;
                // The pair may straddle two runs, so the second byte is read through text.
                if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
                    return i + 2;
                advance = m_widths.advanceAt(c, x);
            }
            const bool blank = c == ' ' || c == '\t';
            // The line's first byte is taken however wide it is, so a narrow width still makes
            // progress. With advances of 1 and width 5, "ab cdef" overflows at e and breaks after
            // the blank, at 3.
            if (x + advance > m_width && i > start) {
                if (blank)
                    return i + 1;
                return afterBlank > start ? afterBlank : i;
            }
            x += advance;
            if (blank)
                afterBlank = i + 1;
        }
        runStart += run.size();
    }
    return size;
}

std::size_t LineLayout::contentEnd(const ByteReader& text, std::size_t start, std::size_t next)
{
    if (next == start || text[next - 1] != '\n')
        return next;
    --next;
    if (next > start && text[next - 1] == '\r')
        --next;
    return next;
}

int LineLayout::xOf(const ByteReader& text, std::size_t start, std::size_t offset) const
{
    int x = 0;
    for (std::size_t i = start; i < offset; ++i)
        x += m_widths.advanceAt(static_cast<unsigned char>(text[i]), x);
    return x;
}

std::size_t LineLayout::offsetAt(const ByteReader& text, std::size_t start, std::size_t end, int x) const
{
    int left = 0;
    for (std::size_t i = start; i < end; ++i) {
        const int advance = m_widths.advanceAt(static_cast<unsigned char>(text[i]), left);
        // An x left of a character's middle picks that character: with an advance of 7 from 0, x 3
        // gives i and x 4 goes on to the next.
        if (x < left + (advance + 1) / 2)
            return i;
        left += advance;
    }
    return end;
}
