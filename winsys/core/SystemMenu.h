#pragma once

// The system menu of a window with WS_SYSMENU. On Linux the window manager
// owns the title bar's menu, so the layer gives such a window a menu of its
// own, with Minimize and Close, that the program may extend. Alt+Space, a
// right click on the window's background and the context-menu key open it;
// an entry sends WM_SYSCOMMAND with its id.

#include <winsys/WinTypes.h>

#include <QPoint>

namespace winsys {

class Menu;
struct Window;

// The window's system menu, made with the standard entries on first use;
// null for a window without WS_SYSMENU.
Menu* systemMenu(Window& window);
// Puts back the standard entries.
void resetSystemMenu(Window& window);
// Opens the menu at a point on the screen; false when the window has none.
bool openSystemMenu(Window& window, QPoint screenPoint);

// The default handling of WM_SYSCOMMAND.
LRESULT defaultSystemCommand(Window& window, UINT command);

}
