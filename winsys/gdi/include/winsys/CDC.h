#pragma once

#include <winsys/GdiTypes.h>

class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;

// A drawing surface: a window during its paint, an in-memory bitmap selected
// into a memory surface, or an image surface (CImageDC). Coordinates are the
// layer's pixels, the unit of window geometry; on a high-density screen a
// surface has more device pixels per pixel, and bitmaps compatible with it
// too, but every drawing rule below holds in pixels.
class CDC {
public:
    HDC m_hDC = nullptr;

    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    // Returns the CDC that owns the surface, or a wrapper that lives as long
    // as the surface; null for a dead handle.
    static CDC* FromHandle(HDC dc);

    // Makes a memory surface like dc (the screen when null), with a 1 × 1
    // bitmap selected until another one is.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // Each returns the object it replaced, or null on failure. Bitmaps can be
    // selected into memory surfaces only, and into one at a time.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Puts back what SelectStockObject returned, or any object of its kind.
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);

    // Fills with the colour, which also becomes the background colour.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);

    // Lines leave out their end point; a pen of width 0 or 1 sets exactly one
    // pixel per step, without antialiasing.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }

    // Outlines the rectangle inside its bounds with the pen and fills the rest
    // with the brush. With the null pen the filled area is the rectangle less
    // its last column and row.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }

    // Saves the selected objects, the colours, the background mode and the
    // current position, and returns the saved state's level (0 on failure);
    // RestoreDC puts back the state of that level, or with -1 the last one,
    // and forgets those saved after it. CSavedDC does both in a scope.
    int SaveDC();
    BOOL RestoreDC(int savedDC);

    int SetBkMode(int mode);
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color);

    // Draws the bytes as Latin-1 characters on one line, with (x, y) the
    // top-left corner of the text cell in the frame turned by the font's
    // escapement. In OPAQUE mode the cell is filled with the background colour first.
    BOOL TextOut(int x, int y, LPCSTR text, int length);
    // Gives the advance widths of the selected font for the codes first to last (at most 255).
    BOOL GetCharWidth(UINT first, UINT last, int* widths) const;

    // BITSPIXEL is 32 on every surface; LOGPIXELSX and LOGPIXELSY are the
    // surface's logical density (96 on a normal screen, whatever its device
    // pixel ratio); HORZRES and VERTRES its size in pixels.
    int GetDeviceCaps(int index) const;
    int GetClipBox(LPRECT rect) const;
    // Reads a pixel of a memory or image surface; CLR_INVALID outside it or on a window.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

    // Draws the icon at the standard icon size (SM_CXICON × SM_CYICON).
    BOOL DrawIcon(int x, int y, HICON icon);
};
