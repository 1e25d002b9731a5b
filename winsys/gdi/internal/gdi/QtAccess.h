#pragma once

// What the other areas of the layer need from the drawing services in Qt's
// terms. Nothing here is for the system's code.

#include "gdi/ScreenDensity.h"

#include <winsys/GdiTypes.h>

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>

class CDC;
class QPainter;

namespace winsys {

// Makes dc, which must hold no surface yet, a window surface that draws
// through painter (begun on a widget inside its paint event) until
// dc.DeleteDC() or dc's destruction, which must come before the painter
// ends. clipBox, in the widget's pixels, is what GetClipBox reports (the
// update rectangle). The surface reports the screen's logical pixels per inch.
bool bindPainter(CDC& dc, QPainter& painter, const QRect& clipBox);

// The icon with all its sizes (for window icons), or a null QIcon for a dead handle.
QIcon iconOf(HICON icon);
// The icon drawn at size × size pixels, with the device pixel ratio given.
QPixmap pixmapOf(HICON icon, int size, qreal devicePixelRatio = 1.0);
// Makes an owned icon from an image (freed by DestroyIcon).
HICON createIcon(const QImage& image);

// The pixels of a bitmap, null for a dead handle.
QImage imageOf(HBITMAP bitmap);

// The Qt font for a description, with the dialog faces mapped and a
// trailing " Bold" read as the weight.
QFont fontOf(const LOGFONT& description);
QFont fontOf(HFONT font);

}
