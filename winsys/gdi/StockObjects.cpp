/*
 * Creates the stock brushes, pens, fonts and bitmap together at the first request and hands out
 * the same objects from then on. Those with an index sit in a table behind stockObject; the bitmap
 * has no index and is reached through stockBitmap.
 */
#include "StockObjects.h"

#include "BitmapData.h"
#include "BrushData.h"
#include "FontData.h"
#include "PenData.h"

#include <array>
#include <cstring>

namespace winsys {

namespace {

// The table ends at DEFAULT_GUI_FONT, so a stock object with a higher index would need a larger
// count.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

GdiObjectData* makeStock(GdiObjectData* object)
{
    object->stock = true;
    return object;
}

GdiObjectData* makeDialogFont(LONG weight)
{
    LOGFONT description;
    // A negative height is the em size itself, here 11 pixels, so no measuring is needed.
    description.lfHeight = -11;
    description.lfWeight = weight;
    description.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(description.lfFaceName, "MS Shell Dlg");
    return makeStock(new FontData(description));
}

// Stock objects live for the whole run and are never freed, so no font or
// image of theirs outlives the application object's clean-up.
struct StockObjects {
    // Starts out all null, so an index in range that the constructor does not fill gives null.
    std::array<GdiObjectData*, kStockCount> objects {};
    BitmapData* bitmap = nullptr;

    StockObjects()
    {
        objects[WHITE_BRUSH] = makeStock(new BrushData(RGB(255, 255, 255), false));
        objects[BLACK_BRUSH] = makeStock(new BrushData(RGB(0, 0, 0), false));
        objects[NULL_BRUSH] = makeStock(new BrushData(0, true));
        objects[WHITE_PEN] = makeStock(new PenData(PS_SOLID, 0, RGB(255, 255, 255)));
        objects[BLACK_PEN] = makeStock(new PenData(PS_SOLID, 0, RGB(0, 0, 0)));
        objects[NULL_PEN] = makeStock(new PenData(PS_NULL, 0, 0));
        objects[SYSTEM_FONT] = makeDialogFont(FW_BOLD);
        objects[DEFAULT_GUI_FONT] = makeDialogFont(FW_NORMAL);
        bitmap = new BitmapData(1, 1, 1.0, 1);
        bitmap->stock = true;
    }
};

StockObjects& stock()
{
    static StockObjects* objects = new StockObjects;
    return *objects;
}

}

GdiObjectData* stockObject(int index)
{
    return index >= 0 && index < kStockCount ? stock().objects[static_cast<std::size_t>(index)] : nullptr;
}

BitmapData* stockBitmap()
{
    return stock().bitmap;
}

}
