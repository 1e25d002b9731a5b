#include <winsys/WindowApi.h>

#include "Dispatch.h"
#include "Geometry.h"
#include "Window.h"
#include "WindowLifetime.h"
#include "WindowText.h"

#include <winsys/WindowStyles.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWidget>

#include <vector>

using winsys::findWindow;
using winsys::Window;

namespace {

// A scroll area paints its viewport.
QWidget* paintTarget(const Window& window)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window.widget))
        return area->viewport();
    return window.widget;
}

// Visits each child before that child's own descendants. A false result from the callback ends the
// whole walk, as it is passed up through every level.
bool enumerate(const Window& parent, WNDENUMPROC proc, LPARAM lParam)
{
    // The callback may move or destroy windows, so the children are copied first.
    const std::vector<HWND> children = parent.children;
    for (HWND child : children) {
        // An earlier callback may have destroyed this child, so a copied handle is looked up
        // before use.
        const Window* w = findWindow(child);
        if (!w)
            continue;
        if (!proc(child, lParam))
            return false;
        // The callback may have destroyed the child it was given, so the record is fetched anew
        // before going deeper.
        if (const Window* still = findWindow(child); still && !enumerate(*still, proc, lParam))
            return false;
    }
    return true;
}

}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return winsys::sendMessage(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return FALSE;
    // Handles are never used again, so the window found then is the one posted to.
    QMetaObject::invokeMethod(
        application,
        [=] {
            if (findWindow(window))
                winsys::sendMessage(window, message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return findWindow(window) != nullptr;
}

HWND GetParent(HWND window)
{
    const Window* w = findWindow(window);
    if (!w)
        return nullptr;
    // A child gives its parent, a top-level window its owner, which may be null.
    return w->isChild() ? w->parent : w->owner;
}

HWND GetDlgItem(HWND dialog, int id)
{
    const Window* w = findWindow(dialog);
    if (!w)
        return nullptr;
    // Only direct children are searched; when two share an id, the one created first wins.
    for (HWND child : w->children) {
        if (const Window* c = findWindow(child); c && c->id == id)
            return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window)
{
    const Window* w = findWindow(window);
    return w ? w->id : 0;
}

BOOL SetWindowText(HWND window, LPCTSTR text)
{
    Window* w = findWindow(window);
    return w && winsys::setWindowText(*w, text);
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    const Window* w = findWindow(window);
    if (!w || !rect)
        return FALSE;
    *rect = winsys::windowRect(*w);
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect)
{
    const Window* w = findWindow(window);
    if (!w || !rect)
        return FALSE;
    *rect = winsys::clientRect(*w);
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point)
{
    const Window* w = findWindow(window);
    if (!w || !point)
        return FALSE;
    // The point is converted in place.
    const QPoint p = winsys::clientToScreen(*w, QPoint(point->x, point->y));
    *point = { p.x(), p.y() };
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point)
{
    const Window* w = findWindow(window);
    if (!w || !point)
        return FALSE;
    const QPoint p = winsys::screenToClient(*w, QPoint(point->x, point->y));
    *point = { p.x(), p.y() };
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* w = findWindow(window);
    return w && winsys::setWindowPos(*w, insertAfter, x, y, cx, cy, flags);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    Window* w = findWindow(window);
    if (!w)
        return FALSE;
    // The rectangle takes corners, not sizes: x 10 and width 100 give a right edge of 110.
    winsys::setPlacement(*w, CRect(x, y, x + width, y + height));
    // InvalidateRect looks the handle up again, so it does not depend on w still being valid after
    // the move.
    if (repaint)
        InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// The erase flag is ignored. The update is only scheduled, and Qt paints when control returns to
// its event loop.
BOOL InvalidateRect(HWND window, LPCRECT rect, BOOL)
{
    const Window* w = findWindow(window);
    if (!w)
        return FALSE;
    if (rect)
        paintTarget(*w)->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    else
        paintTarget(*w)->update();
    return TRUE;
}

BOOL ShowWindow(HWND window, int command)
{
    const Window* w = findWindow(window);
    if (!w)
        return FALSE;
    QWidget* widget = w->widget;
    // Read before the change, as the function returns the earlier visibility. Qt also reports
    // false for a widget whose parent is hidden.
    const BOOL wasVisible = widget->isVisible();
    switch (command) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        widget->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        widget->showMaximized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        // A child has no minimized or maximized state to leave, so it is simply shown.
        widget->isWindow() ? widget->showNormal() : widget->show();
        break;
    // Other commands, SW_SHOW among them, show the widget without changing its window state.
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    const Window* w = findWindow(window);
    if (!w)
        return FALSE;
    // This attribute marks a widget that was disabled itself, so a child that is disabled only
    // through its parent reports FALSE.
    const BOOL wasDisabled = w->widget->testAttribute(Qt::WA_ForceDisabled);
    w->widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam)
{
    const Window* w = findWindow(parent);
    if (!w || !proc)
        return FALSE;
    // The result is dropped: a walk that the callback stopped early still returns TRUE.
    enumerate(*w, proc, lParam);
    return TRUE;
}

HWND GetCapture()
{
    // The grabber may be an inner widget without a record, such as a viewport; enclosingWindow
    // climbs to the window it belongs to. No grabber gives null.
    const Window* w = winsys::enclosingWindow(QWidget::mouseGrabber());
    return w ? w->handle : nullptr;
}

BOOL ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return TRUE;
}

HWND GetFocus()
{
    // Focus is resolved like the capture above, from an inner widget up to its window.
    const Window* w = winsys::enclosingWindow(QApplication::focusWidget());
    return w ? w->handle : nullptr;
}
