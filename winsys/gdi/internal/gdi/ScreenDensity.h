#pragma once

#include <QtGlobal>

namespace winsys {

// The logical pixels per inch of the screen, the density that window
// surfaces report (96 unless the desktop asks for larger text).
int screenLogPixels();
// Device pixels per layer pixel on the primary screen.
qreal screenPixelRatio();

}
