/*
 * Answers questions about modality and the desktop entry from Qt's own state, translating between
 * window handles and widgets.
 */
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

}
