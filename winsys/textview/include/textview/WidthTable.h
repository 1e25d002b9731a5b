#pragma once

#include <array>

// The advance in pixels of each of the 256 byte values, and the distance
// between tab stops: a tab advances to the next stop.
struct WidthTable {
    std::array<int, 256> advance {};
    int tabStop = 8;

    int advanceAt(unsigned char c, int x) const
    {
        return c == '\t' ? tabStop - x % tabStop : advance[c];
    }
};
