/*
 * Makes the Qt font once, at first use; the description is constant, so the kept font always
 * matches it.
 */
#include "FontData.h"

#include "QtFont.h"

#include <cstring>

namespace winsys {

const QFont& FontData::font() const
{
    if (!m_font)
        m_font = toQFont(logFont);
    return *m_font;
}

int FontData::describe(int size, void* buffer) const
{
    if (!buffer)
        return sizeof(LOGFONT);
    if (size < static_cast<int>(sizeof(LOGFONT)))
        return 0;
    std::memcpy(buffer, &logFont, sizeof logFont);
    return sizeof logFont;
}

}
