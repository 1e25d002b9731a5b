#pragma once

// The layer's record of a window: its widget, its styles and id, its place
// among the other windows, and the object that receives its messages.
// Handles are serial numbers, so a stale handle never finds a newer window.

#include "DialogUnits.h"

#include <winsys/WindowClass.h>
#include <winsys/WindowStyles.h>

#include <QSize>

#include <memory>
#include <string>
#include <vector>

class CWnd;
class QEventLoop;
class QObject;
class QWidget;

namespace winsys {

class Menu;

enum class WindowKind {
    Dialog,
    Custom,
    PushButton,
    RadioButton,
    GroupBox,
    Edit,
    StaticText,
    StaticIcon,
};

struct Window {
    Window();
    ~Window();

    HWND handle = nullptr;
    WindowKind kind = WindowKind::Custom;
    QWidget* widget = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    // A child window's parent; a top-level window's owner.
    HWND parent = nullptr;
    HWND owner = nullptr;
    // Child windows in creation order, which is also their z-order from the top.
    std::vector<HWND> children;

    // The object whose message map sees the messages first, and the object
    // that FromHandle gives out while there is none.
    CWnd* object = nullptr;
    std::unique_ptr<CWnd> standIn;

    // The text of windows whose widget shows none.
    std::string text;
    WNDPROC classProc = nullptr;
    HBRUSH classBackground = nullptr;
    HICON icons[2] = {};
    std::unique_ptr<Menu> systemMenu;
    // Edit controls: the menu of their editing commands.
    std::unique_ptr<Menu> contextMenu;
    // The client size that the last WM_SIZE reported.
    QSize notifiedSize { -1, -1 };
    // Dialogs: their base units, and the loop that DoModal runs.
    DialogBaseUnits baseUnits;
    QEventLoop* modalLoop = nullptr;

    bool isChild() const { return (style & WS_CHILD) != 0; }
};

// Adds the record of a new window around widget and returns it; the
// registry owns it until removeWindow.
Window& addWindow(WindowKind kind, QWidget* widget);
// Forgets the window: its handle dies and its object is detached and
// returned. The widget stays.
CWnd* removeWindow(HWND handle);

Window* findWindow(HWND handle);
// The window whose widget object is.
Window* windowOfWidget(const QObject* object);
// The window of object or of its nearest ancestor that has one, such as the
// edit control of a scroll area's viewport.
Window* enclosingWindow(const QObject* object);
// The window itself, or the top-level window that holds it.
Window* topLevelOf(Window& window);
// The widget that a box or chooser shown over parent belongs to: parent's
// top-level widget, or the program's active window when there is none.
QWidget* ownerWidget(CWnd* parent);

}
