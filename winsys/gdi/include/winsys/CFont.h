#pragma once

#include <winsys/CGdiObject.h>

class CDC;

// A font made from a description. The description is kept as given and
// turned into a concrete font when text is drawn or measured.
class CFont : public CGdiObject {
public:
    // Makes a font of tenthsOfPoint / 10 points on the surface (the screen when
    // null): the height is -MulDiv(tenths, pixels per inch, 720), the character
    // set DEFAULT_CHARSET and every other field 0.
    BOOL CreatePointFont(int tenthsOfPoint, LPCSTR faceName, CDC* dc = nullptr);
    BOOL CreateFontIndirect(const LOGFONT* font);
    int GetLogFont(LOGFONT* font) const;

    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
