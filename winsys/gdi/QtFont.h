#pragma once

#include <winsys/GdiTypes.h>

#include <QFont>

namespace winsys {

// Makes the Qt font of a description. Sizes are in the layer's pixels: a
// negative height is the em size (the character height without internal
// leading), a positive one the ascent plus descent. Hinting and antialiasing
// are fixed here so that the same text gives the same pixels on every run,
// whatever the desktop's font settings.
QFont toQFont(const LOGFONT& description);

}
