/*
 * Creates fonts for the CFont wrapper from a point size or a LOGFONT, and reads the description
 * back.
 */
#include <winsys/CFont.h>

#include "FontData.h"
#include "gdi/ScreenDensity.h"

#include <winsys/CDC.h>
#include <winsys/MulDiv.h>

#include <cstring>

using winsys::FontData;

BOOL CFont::CreatePointFont(int tenthsOfPoint, LPCSTR faceName, CDC* dc)
{
    const int logPixels = dc ? dc->GetDeviceCaps(LOGPIXELSY) : winsys::screenLogPixels();
    LOGFONT description;
    // 720 is 72 points per inch times ten: 90 tenths at 96 pixels per inch give 90 * 96 / 720 =
    // 12, stored as -12.
    description.lfHeight = -MulDiv(tenthsOfPoint, logPixels, 720);
    description.lfCharSet = DEFAULT_CHARSET;
    if (faceName)
        std::strncpy(description.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&description);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (m_hObject || !font)
        return FALSE;
    LOGFONT description = *font;
    // Ends a name that fills the whole array.
    description.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Attach((new FontData(description))->handle());
}

int CFont::GetLogFont(LOGFONT* font) const
{
    return font ? GetObject(sizeof(LOGFONT), font) : 0;
}
