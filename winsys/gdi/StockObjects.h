#pragma once

namespace winsys {

class BitmapData;
class GdiObjectData;

// The stock object of the index (WHITE_BRUSH ...), or null for an unknown index.
GdiObjectData* stockObject(int index);
// The 1 × 1 bitmap that a new memory surface holds until another is selected.
BitmapData* stockBitmap();

}
