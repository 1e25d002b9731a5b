/*
 * Creates solid and null pens; other styles and negative widths are refused.
 */
#include <winsys/CPen.h>

#include "PenData.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (m_hObject || (style != PS_SOLID && style != PS_NULL) || width < 0)
        return FALSE;
    return Attach((new winsys::PenData(style, width, color))->handle());
}
