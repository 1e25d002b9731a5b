/*
 * Gives a top-level window with WS_SYSMENU a menu that is built on first request and then kept in
 * the window's record. Opening and resetting both go through systemMenu, so either may come first.
 * Choosing an entry sends WM_SYSCOMMAND to the window, and defaultSystemCommand carries out the
 * standard commands on its widget.
 */
#include "SystemMenu.h"

#include "Dispatch.h"
#include "Menu.h"
#include "Window.h"

#include <winsys/CMenu.h>

#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace winsys {

namespace {

void addStandardEntries(Menu& menu, DWORD style)
{
    // Without WS_MINIMIZEBOX the entry stays in place but is greyed. The style is read only when
    // the entries are added.
    menu.append(MF_STRING | ((style & WS_MINIMIZEBOX) ? 0 : MF_GRAYED), SC_MINIMIZE, "Mi&nimize");
    menu.append(MF_SEPARATOR, 0, nullptr);
    menu.append(MF_STRING, SC_CLOSE, "&Close");
}

}

Menu* systemMenu(Window& window)
{
    if (!(window.style & WS_SYSMENU) || window.isChild())
        return nullptr;
    if (!window.systemMenu) {
        window.systemMenu = std::make_unique<Menu>(window.widget);
        addStandardEntries(*window.systemMenu, window.style);
        const HWND handle = window.handle;
        QMenu* popup = window.systemMenu->popup();
        // The handle is captured and not the record, so the message is addressed by a number that
        // can go stale without dangling.
        window.systemMenu->chosen = [handle, popup](UINT id) {
            const QPoint at = QCursor::pos();
            // The cursor position travels in the LPARAM, x in the low word and y in the high word:
            // (300, 200) gives 0x00C8012C.
            sendMessageFrom(popup, handle, WM_SYSCOMMAND, id,
                            MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())));
        };
    }
    return window.systemMenu.get();
}

void resetSystemMenu(Window& window)
{
    if (Menu* menu = systemMenu(window)) {
        // This drops the entries the program added as well; the chosen handler is not touched and
        // serves the new entries.
        menu->clear();
        addStandardEntries(*menu, window.style);
    }
}

bool openSystemMenu(Window& window, QPoint screenPoint)
{
    Menu* menu = systemMenu(window);
    if (!menu || !menu->popup())
        return false;
    // QMenu::popup returns at once; the choice arrives later through chosen.
    menu->popup()->popup(screenPoint);
    return true;
}

LRESULT defaultSystemCommand(Window& window, UINT command)
{
    switch (command) {
    case SC_MINIMIZE:
        window.widget->showMinimized();
        break;
    case SC_MAXIMIZE:
        window.widget->showMaximized();
        break;
    case SC_RESTORE:
        window.widget->showNormal();
        break;
    case SC_CLOSE:
        // WM_CLOSE leaves the decision to the window's handlers. They may destroy the window, so
        // it is not used after this.
        sendMessage(window.handle, WM_CLOSE, 0, 0);
        break;
    case SC_KEYMENU:
        openSystemMenu(window, window.widget->mapToGlobal(QPoint(0, 0)));
        break;
    default:
        break;
    }
    return 0;
}

}
