#include <winsys/DarkTheme.h>

#include <QApplication>
#include <QPalette>

namespace winsys::test {

struct DarkTheme::Saved {
    QPalette palette;
};

namespace {

// The colours of a common dark desktop theme: dark grey faces, near-white
// text, a darker page for edit controls and a blue selection.
QPalette darkPalette()
{
    const QColor face(53, 53, 53);
    const QColor text(238, 238, 236);
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::Highlight, QColor(33, 93, 156));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(QPalette::Disabled, role, QColor(145, 145, 144));
    return palette;
}

}

DarkTheme::DarkTheme()
    : m_saved(std::make_unique<Saved>(Saved { QApplication::palette() }))
{
    QApplication::setPalette(darkPalette());
}

DarkTheme::~DarkTheme()
{
    QApplication::setPalette(m_saved->palette);
}

}
