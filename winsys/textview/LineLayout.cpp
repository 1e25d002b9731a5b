/*
 * Wraps text by adding up byte advances, and converts between byte offsets and x within a line.
 * nextLineStart finds where the following line begins, contentEnd takes the line break off, and
 * xOf and offsetAt walk a line's bytes with the same widths as the wrapping.
 */
#include "textview/LineLayout.h"

#include <algorithm>

LineLayout::LineLayout(const WidthTable& widths, int width)
    : m_widths(widths)
    , m_width(std::max(width, 1))
{
}

// Whole runs of the text at a time: this is what wrapping spends its time on.
std::size_t LineLayout::nextLineStart(const ByteReader& text, std::size_t start) const
{
    const std::size_t size = text.size();
    std::size_t afterBlank = start;
    int x = 0;
    for (std::size_t i = start; i < size;) {
        const std::string_view run = text.runFrom(i);
        const std::size_t runStart = i;
        for (const char byte : run) {
            const auto c = static_cast<unsigned char>(byte);
            if (c == '\n')
                return i + 1;
            // The "\n" may lie in the next piece, so it is read through text and not from run.
            if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
                return i + 2;
            const bool blank = c == ' ' || c == '\t';
            const int advance = m_widths.advanceAt(c, x);
            // The first byte is taken even when it is too wide, so a line is never empty. At width
            // 10 with advances of 4, "a bc" breaks at 2, after the blank, and "abc" also at 2,
            // inside the word.
            if (x + advance > m_width && i > start) {
                // A blank that overflows stays on this line instead of opening the next.
                if (blank)
                    return i + 1;
                return afterBlank > start ? afterBlank : i;
            }
            x += advance;
            if (blank)
                afterBlank = i + 1;
            ++i;
        }
        i = runStart + run.size();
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
        // The nearer edge wins: an advance of 5 at left 10 gives i for x up to 12.
        if (x < left + (advance + 1) / 2)
            return i;
        left += advance;
    }
    return end;
}
