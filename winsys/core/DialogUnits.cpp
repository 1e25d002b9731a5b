/*
 * Converts dialog units to pixels, using the size of the dialog's font.
 */
#include "DialogUnits.h"

#include "gdi/QtAccess.h"

#include <winsys/MulDiv.h>

#include <QFontMetrics>

#include <cstring>

namespace winsys {

DialogBaseUnits measureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Averages the 52 letters with rounding: a width of 364 gives 364 / 26 = 14, then 15 / 2 = 7.
    return { (letters / 26 + 1) / 2, metrics.height() };
}

CRect dialogUnitsToPixels(const RECT& units, DialogBaseUnits base)
{
    return { MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8),
             MulDiv(units.right, base.cx, 4), MulDiv(units.bottom, base.cy, 8) };
}

QFont dialogFont(const char* face, int pointSize)
{
    LOGFONT description;
    // A negative height means character height: 10 points at 96 dpi give -13.
    description.lfHeight = -MulDiv(pointSize, screenLogPixels(), 72);
    description.lfCharSet = DEFAULT_CHARSET;
    if (face)
        std::strncpy(description.lfFaceName, face, LF_FACESIZE - 1);
    return fontOf(description);
}

}
