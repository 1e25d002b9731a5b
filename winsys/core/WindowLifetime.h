#pragma once

// Making and destroying windows.

#include <winsys/WinTypes.h>

class CWnd;
class QFont;

namespace winsys {

struct Window;

struct CreateParams {
    DWORD exStyle = 0;
    // A registered class or "BUTTON", "EDIT", "STATIC"; null for a dialog.
    const char* className = nullptr;
    const char* text = "";
    DWORD style = 0;
    // The outer rectangle: in the parent's client coordinates for a child,
    // in screen coordinates for a top-level window.
    CRect rect;
    // The parent of a child window, the owner of a top-level one.
    HWND parent = nullptr;
    int id = 0;
    // The object that receives the messages from the start.
    CWnd* object = nullptr;
    const QFont* font = nullptr;
};

// Makes the window, sends it WM_SIZE and shows it when it has WS_VISIBLE;
// null when the class is unknown or a child has no parent.
Window* createWindow(const CreateParams& params);

// Sends WM_DESTROY to the window and then to each of its descendants, forgets
// them all and deletes the widget. Qt must not be inside one of these widgets'
// own handlers when a widget is deleted, so then it is deleted from the event loop.
void destroyWindow(HWND window);

// Shows an icon in a static icon control.
void setStaticIcon(Window& window, HICON icon);

}
