#include <winsys/WindowSystemState.h>

#include "core/Window.h"

#include <QApplication>
#include <QWidget>

namespace winsys::test {

HWND activeModalWindow()
{
    const Window* w = windowOfWidget(QApplication::activeModalWidget());
    return w ? w->handle : nullptr;
}

bool isApplicationModal(HWND window)
{
    const Window* w = findWindow(window);
    // A dead handle and a window that is modal only to its parent both give false.
    return w && w->widget->windowModality() == Qt::ApplicationModal;
}

std::string desktopFileName()
{
    return QGuiApplication::desktopFileName().toStdString();
}

// The offscreen platform says it cannot grab the mouse, yet Qt keeps its
// record of the grab, which is what GetCapture reads.
void captureMouse(HWND window)
{
    if (const Window* w = findWindow(window))
        w->widget->grabMouse();
}

}
