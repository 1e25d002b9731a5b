#pragma once

// The structures and constants of the drawing services. Values are the
// layer's own; callers use the names only.

#include <winsys/WinTypes.h>

constexpr int LF_FACESIZE = 32;

// A font description. A negative height is the character height in pixels
// (the cell without its internal leading), a positive one the cell height,
// zero the default size. Escapement is in tenths of a degree, counter-clockwise;
// the characters turn with the line, so the orientation is not looked at.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
using LPLOGFONT = LOGFONT*;

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;

constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE NONANTIALIASED_QUALITY = 1;
constexpr BYTE ANTIALIASED_QUALITY = 2;

// A bitmap description. bmBits is always null: bitmaps keep their pixels to themselves.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

struct ICONINFO {
    BOOL fIcon = TRUE;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask = nullptr;
    HBITMAP hbmColor = nullptr;
};

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 1;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr DWORD SRCCOPY = 1;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Stock objects for SelectStockObject and GetStockObject.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 1;
constexpr int NULL_BRUSH = 2;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 3;
constexpr int BLACK_PEN = 4;
constexpr int NULL_PEN = 5;
constexpr int SYSTEM_FONT = 6;
constexpr int DEFAULT_GUI_FONT = 7;

// Indices for GetDeviceCaps.
constexpr int HORZRES = 0;
constexpr int VERTRES = 1;
constexpr int BITSPIXEL = 2;
constexpr int PLANES = 3;
constexpr int LOGPIXELSX = 4;
constexpr int LOGPIXELSY = 5;

// Results of GetClipBox; 0 means failure.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
