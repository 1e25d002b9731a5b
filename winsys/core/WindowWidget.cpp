/*
 * Answers a Qt paint event with a short-lived CPaintDC, whose constructor starts the erasing;
 * without a Window nothing happens.
 */
#include "WindowWidget.h"

#include "Window.h"

#include <winsys/CPaintDC.h>
#include <winsys/CWnd.h>

namespace winsys {

WindowWidget::WindowWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    if (Window* window = windowOfWidget(this))
        CPaintDC dc(CWnd::FromHandle(window->handle));
}

}
