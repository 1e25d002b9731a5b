/*
 * Takes each system colour from the application's current Qt palette and packs it as a COLORREF.
 * Nothing is cached, so a palette change shows at the next call. An unknown index gives black.
 */
#include <winsys/SysColors.h>

#include <QApplication>
#include <QPalette>

namespace {

QColor paletteColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::Text);
    case COLOR_BTNFACE:
        return palette.color(QPalette::Button);
    case COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_GRAYTEXT:
        // Grey text has no palette role of its own here; it is the normal text role in the
        // disabled colour group.
        return palette.color(QPalette::Disabled, QPalette::Text);
    default:
        return QColor(0, 0, 0);
    }
}

}

COLORREF GetSysColor(int index)
{
    const QColor color = paletteColor(index);
    return RGB(static_cast<BYTE>(color.red()), static_cast<BYTE>(color.green()), static_cast<BYTE>(color.blue()));
}
