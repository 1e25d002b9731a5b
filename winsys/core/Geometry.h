#pragma once

// Window geometry. A child window's outer rectangle is its widget's; a
// top-level window's adds a frame that the layer reckons from the window's
// styles. The real frame belongs to the window manager, is unknown until
// the window is mapped and is empty under the offscreen platform, so a fixed
// frame keeps outer and client rectangles in one relation on every platform.

#include <winsys/WinTypes.h>

#include <QMargins>
#include <QPoint>

class QObject;

namespace winsys {

struct Window;

QMargins frameMargins(const Window& window);
// The frame of a top-level window with these styles.
QMargins frameMargins(DWORD style, bool dialog);

// The outer rectangle in screen coordinates.
CRect windowRect(const Window& window);
// The outer rectangle in the coordinates that SetWindowPos takes: the
// screen's for a top-level window, the parent's client area's for a child.
CRect placement(const Window& window);
CRect clientRect(const Window& window);
QPoint clientToScreen(const Window& window, QPoint point);
QPoint screenToClient(const Window& window, QPoint point);

// Places the window's outer rectangle, in placement coordinates, and sends
// WM_SIZE before returning when the client size changed.
void setPlacement(Window& window, const CRect& outer);
bool setWindowPos(Window& window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// Sends WM_SIZE when the client size differs from the one last reported;
// source is the widget whose resize event Qt is delivering, if any.
void notifySize(Window& window, QObject* source = nullptr);

// Centres a top-level window on the other window's outer rectangle, or on the screen.
void centerWindow(Window& window, const Window* on);

}
