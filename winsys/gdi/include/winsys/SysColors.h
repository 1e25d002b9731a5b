#pragma once

#include <winsys/WinTypes.h>

// Indices of the system colours that GetSysColor knows.
constexpr int COLOR_WINDOW = 0;
constexpr int COLOR_WINDOWTEXT = 1;
constexpr int COLOR_BTNFACE = 2;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_BTNTEXT = 3;
constexpr int COLOR_BTNSHADOW = 4;
constexpr int COLOR_BTNHIGHLIGHT = 5;
constexpr int COLOR_HIGHLIGHT = 6;
constexpr int COLOR_HIGHLIGHTTEXT = 7;
constexpr int COLOR_GRAYTEXT = 8;

// Returns the colour of the application palette for the index, or 0 for an
// index the layer does not know.
COLORREF GetSysColor(int index);
