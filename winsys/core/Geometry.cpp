/*
 * Converts between a window's outer rectangle and the geometry of its widget, which is the client
 * area alone. placement reads the coordinates that setPlacement takes, so moving and centring read
 * the rectangle, change it and write it back. setPlacement ends in notifySize, whose WM_SIZE
 * handler runs at once and may destroy the window; code that goes on afterwards must look the
 * handle up again.
 */
#include "Geometry.h"

#include "Dispatch.h"
#include "Window.h"

#include <winsys/Messages.h>
#include <winsys/WindowPos.h>
#include <winsys/WindowStyles.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace winsys {

namespace {

// A border of 3 pixels, and a caption bar of 23 above the client area.
constexpr int kBorder = 3;
constexpr int kCaption = 23;

QRect toQRect(const CRect& r)
{
    return { r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()) };
}

// QRect::right() is the last pixel inside, while a CRect's right edge lies one past it, so the
// edges come from the width: left 10 and width 5 give right 15, not 14.
CRect toCRect(const QRect& r)
{
    return { r.left(), r.top(), r.left() + r.width(), r.top() + r.height() };
}

}

QMargins frameMargins(const Window& window)
{
    if (window.isChild())
        return {};
    return frameMargins(window.style, window.kind == WindowKind::Dialog);
}

QMargins frameMargins(DWORD style, bool dialog)
{
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be present; testing
    // for either would give a merely bordered window a caption.
    if ((style & WS_CAPTION) == WS_CAPTION)
        return { kBorder, kBorder + kCaption, kBorder, kBorder };
    const bool modalFrame = dialog && (style & DS_MODALFRAME);
    if ((style & (WS_THICKFRAME | WS_DLGFRAME)) || modalFrame)
        return { kBorder, kBorder, kBorder, kBorder };
    if (style & WS_BORDER)
        return { 1, 1, 1, 1 };
    return {};
}

CRect windowRect(const Window& window)
{
    // A captioned window with a client area of 100 by 50 at (200, 300) has the outer rectangle
    // (197, 274) to (303, 353).
    const QRect client(window.widget->mapToGlobal(QPoint(0, 0)), window.widget->size());
    return toCRect(client.marginsAdded(frameMargins(window)));
}

CRect placement(const Window& window)
{
    if (!window.isChild())
        return windowRect(window);
    return toCRect(window.widget->geometry());
}

CRect clientRect(const Window& window)
{
    return { 0, 0, window.widget->width(), window.widget->height() };
}

QPoint clientToScreen(const Window& window, QPoint point)
{
    return window.widget->mapToGlobal(point);
}

QPoint screenToClient(const Window& window, QPoint point)
{
    return window.widget->mapFromGlobal(point);
}

void setPlacement(Window& window, const CRect& outer)
{
    QWidget* widget = window.widget;
    QRect client = toQRect(outer);
    if (!window.isChild()) {
        const QMargins margins = frameMargins(window);
        // The reverse of windowRect: the frame is taken off, and an outer size smaller than the
        // frame gives a client size of 0.
        client = QRect(outer.left + margins.left(), outer.top + margins.top(),
                       std::max(0, outer.Width() - margins.left() - margins.right()),
                       std::max(0, outer.Height() - margins.top() - margins.bottom()));
        // A top-level window without a sizing border keeps the size the program gives it.
        widget->setMinimumSize(0, 0);
        // An earlier setFixedSize left both limits at the old size, which would hold setGeometry
        // to it, so they are lifted first.
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget->setGeometry(client);
        if (!(window.style & WS_THICKFRAME))
            widget->setFixedSize(client.size());
    } else {
        widget->setGeometry(client);
    }
    // Qt puts off the resize event of a hidden widget, so the size is reported here; a later event
    // with the same size sends nothing more.
    notifySize(window);
}

bool setWindowPos(Window& window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    const HWND handle = window.handle;
    // Starts from the present rectangle, so that whatever the flags exclude keeps its value.
    CRect outer = placement(window);
    if (!(flags & SWP_NOMOVE))
        outer = CRect(CPoint(x, y), outer.Size());
    if (!(flags & SWP_NOSIZE))
        outer = CRect(outer.TopLeft(), CSize(std::max(0, cx), std::max(0, cy)));
    // With both flags set the geometry is left alone, and no WM_SIZE can result.
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        setPlacement(window, outer);
    // A size handler may have destroyed the window.
    Window* w = findWindow(handle);
    if (!w)
        return false;
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == nullptr)
            w->widget->raise();
        else if (insertAfter == reinterpret_cast<HWND>(1))
            w->widget->lower();
    }
    if (flags & SWP_SHOWWINDOW)
        w->widget->show();
    if (flags & SWP_HIDEWINDOW)
        w->widget->hide();
    return true;
}

void notifySize(Window& window, QObject* source)
{
    const QSize size = window.widget->size();
    if (size == window.notifiedSize)
        return;
    // Stored before sending, so that a handler that sets the same size again does not start
    // another round, and because the window may be gone afterwards.
    window.notifiedSize = size;
    UINT type = SIZE_RESTORED;
    if (window.widget->isMinimized())
        type = SIZE_MINIMIZED;
    else if (window.widget->isMaximized())
        type = SIZE_MAXIMIZED;
    sendMessageFrom(source, window.handle, WM_SIZE, type,
                    MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
}

void centerWindow(Window& window, const Window* on)
{
    QRect area;
    if (on)
        area = toQRect(windowRect(*on));
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const CRect outer = placement(window);
    // In an area of 1000 by 800 at the origin, whose centre QRect gives as (499, 399), a window of
    // 300 by 200 goes to (349, 299).
    const QPoint topLeft = area.center() - QPoint(outer.Width() / 2, outer.Height() / 2);
    setPlacement(window, CRect(CPoint(topLeft.x(), topLeft.y()), outer.Size()));
}

}
