/*
 * Asks the primary screen for its density and pixel ratio on each call, with 96 and 1 when there
 * is no screen to ask.
 */
#include "gdi/ScreenDensity.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace winsys {

namespace {

constexpr int kDefaultLogPixels = 96;

QScreen* primaryScreen()
{
    // The cast gives null for a plain QCoreApplication, which has no screens.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

}

int screenLogPixels()
{
    QScreen* screen = primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : kDefaultLogPixels;
}

qreal screenPixelRatio()
{
    QScreen* screen = primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

}
