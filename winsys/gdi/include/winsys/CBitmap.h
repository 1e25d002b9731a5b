#pragma once

#include <winsys/CGdiObject.h>

class CDC;

// A bitmap. New bitmaps are black.
class CBitmap : public CGdiObject {
public:
    // Makes a 32-bit bitmap with the pixel density of the surface.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Makes a bitmap of 1 or 32 bits per pixel (one plane) from rows of
    // pixels: 32-bit pixels are 0x00RRGGBB, 1-bit rows are padded to 16 bits,
    // most significant bit first, 1 for white. Null bits give a black bitmap.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* description) const;

    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP bitmap);
};
