#pragma once

// Dialog units: a quarter of the dialog font's average character width
// horizontally, an eighth of its height vertically.

#include <winsys/WinTypes.h>

class QFont;

namespace winsys {

struct DialogBaseUnits {
    // The average width of the letters A to Z and a to z, rounded, and the font's height.
    int cx = 0;
    int cy = 0;
};

DialogBaseUnits measureBaseUnits(const QFont& font);

// Converts a rectangle in dialog units to pixels, edge by edge, so that
// controls that touch in dialog units touch in pixels.
CRect dialogUnitsToPixels(const RECT& units, DialogBaseUnits base);

// The font of a dialog template: the face mapped as every face of the
// program is, at pointSize at the screen's density.
QFont dialogFont(const char* face, int pointSize);

}
