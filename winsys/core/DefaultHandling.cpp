// The default handling of messages: what a window does with a message that
// its object does not handle or passes on.

#include "Dispatch.h"
#include "EditControl.h"
#include "Geometry.h"
#include "SystemMenu.h"
#include "Window.h"
#include "WindowLifetime.h"

#include "gdi/QtAccess.h"

#include <winsys/CBrush.h>
#include <winsys/CDC.h>
#include <winsys/CPen.h>
#include <winsys/SysColors.h>

#include <QWidget>

namespace winsys {

namespace {

// Fills the area being painted with the dialog colour, or with the brush of
// the window's class; a class without a brush leaves the background as it is.
LRESULT eraseBackground(const Window& window, HDC hdc)
{
    CDC* dc = CDC::FromHandle(hdc);
    if (!dc)
        return FALSE;
    CRect box;
    dc->GetClipBox(&box);
    if (window.kind == WindowKind::Dialog) {
        const COLORREF background = dc->GetBkColor();
        dc->FillSolidRect(&box, GetSysColor(COLOR_BTNFACE));
        dc->SetBkColor(background);
        return TRUE;
    }
    CBrush* brush = window.classBackground ? CBrush::FromHandle(window.classBackground) : nullptr;
    if (!brush)
        return FALSE;
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    CBrush* oldBrush = dc->SelectObject(brush);
    // With the null pen a rectangle fills all but its last column and row.
    dc->Rectangle(box.left, box.top, box.right + 1, box.bottom + 1);
    dc->SelectObject(oldBrush);
    if (auto* pen = dynamic_cast<CPen*>(oldPen))
        dc->SelectObject(pen);
    return TRUE;
}

LRESULT setIcon(Window& window, WPARAM which, HICON icon)
{
    HICON& slot = window.icons[which == ICON_BIG ? 1 : 0];
    const HICON previous = slot;
    slot = icon;
    if (!window.isChild()) {
        const HICON shown = window.icons[1] ? window.icons[1] : window.icons[0];
        window.widget->setWindowIcon(shown ? iconOf(shown) : QIcon());
    }
    return reinterpret_cast<LRESULT>(previous);
}

// A control passes the request for a context menu on to its parent, as the
// platform's controls do; a top-level window opens its system menu when the
// keyboard asks or the click is on its background.
LRESULT contextMenu(Window& window, WPARAM wParam, LPARAM lParam)
{
    if (window.isChild())
        return findWindow(window.parent) ? sendMessage(window.parent, WM_CONTEXTMENU, wParam, lParam) : 0;
    if (lParam == -1) {
        openSystemMenu(window, clientToScreen(window, QPoint(0, 0)));
        return 0;
    }
    const QPoint at(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (!window.widget->childAt(window.widget->mapFromGlobal(at)))
        openSystemMenu(window, at);
    return 0;
}

void close(Window& window)
{
    if (window.kind != WindowKind::Dialog) {
        destroyWindow(window.handle);
        return;
    }
    HWND cancel = nullptr;
    for (HWND child : window.children) {
        if (const Window* w = findWindow(child); w && w->id == IDCANCEL)
            cancel = child;
    }
    sendMessage(window.handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

}

LRESULT defaultWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = findWindow(handle);
    if (!window)
        return 0;
    MessageFrame* frame = currentMessage();
    if (frame && frame->window == handle && frame->message == message && frame->event) {
        passOn(*frame);
        return 0;
    }
    if (window->kind == WindowKind::Edit && isEditControlMessage(message))
        return editControlMessage(*window, message, wParam, lParam);
    switch (message) {
    case WM_CONTEXTMENU:
        return contextMenu(*window, wParam, lParam);
    case WM_SYSCOMMAND:
        return defaultSystemCommand(*window, static_cast<UINT>(wParam) & 0xFFF0);
    case WM_CLOSE:
        close(*window);
        return 0;
    case WM_SETICON:
        return setIcon(*window, wParam, reinterpret_cast<HICON>(lParam));
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(window->icons[wParam == ICON_BIG ? 1 : 0]);
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND:
        return eraseBackground(*window, reinterpret_cast<HDC>(wParam));
    default:
        return 0;
    }
}

}
