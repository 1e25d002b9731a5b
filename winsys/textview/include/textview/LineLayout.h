#pragma once

#include "ByteReader.h"
#include "WidthTable.h"

#include <array>
#include <cstddef>

// How one visual line of an 8-bit text is laid out: its bytes side by side at
// the advances of a width table, wrapped at a width in pixels.
class LineLayout {
public:
    LineLayout()
        : LineLayout(WidthTable {}, 1)
    {
    }
    LineLayout(const WidthTable& widths, int width);

    // The start of the visual line after the one that starts at start: after
    // its line feed, else after the last blank that fits, else at the first
    // byte that does not fit. A line holds at least one byte, and a blank
    // that overflows stays at the end of its line.
    std::size_t nextLineStart(const ByteReader& text, std::size_t start) const;

    // The end of what the line [start, next) shows: before its "\n" or "\r\n".
    static std::size_t contentEnd(const ByteReader& text, std::size_t start, std::size_t next);

    // The distance from the line's start to the byte at offset.
    int xOf(const ByteReader& text, std::size_t start, std::size_t offset) const;

    // The offset in [start, end] whose position lies nearest to x.
    std::size_t offsetAt(const ByteReader& text, std::size_t start, std::size_t end, int x) const;

    const WidthTable& widths() const { return m_widths; }
    int width() const { return m_width; }

private:
    // The advance of each byte as the widths give it, but kSpecial for the
    // bytes whose place depends on their neighbours or on x: tab, line feed
    // and carriage return. Any negative advance sends a byte the slow way.
    static constexpr int kSpecial = -1;
    std::array<int, 256> m_plainAdvance {};

    WidthTable m_widths;
    int m_width = 1;
};
