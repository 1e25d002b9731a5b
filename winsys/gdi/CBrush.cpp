/*
 * Creates solid and pattern brushes for the CBrush wrapper, which must not hold a handle yet.
 */
#include <winsys/CBrush.h>

#include "BitmapData.h"
#include "BrushData.h"

#include <winsys/CBitmap.h>

using winsys::BrushData;
using winsys::GdiObjectData;

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_hObject)
        return FALSE;
    return Attach((new BrushData(color, false))->handle());
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    const auto* data = bitmap ? GdiObjectData::find<winsys::BitmapData>(bitmap->m_hObject) : nullptr;
    if (m_hObject || !data)
        return FALSE;
    // The brush holds its own QImage value, so later drawing into the bitmap or deleting it leaves
    // the pattern as it was.
    return Attach((new BrushData(data->image))->handle());
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    auto* data = GdiObjectData::find<BrushData>(brush);
    return data ? data->wrapperAs<CBrush>() : nullptr;
}
