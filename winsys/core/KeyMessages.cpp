/*
 * Offers a key press to the given window's object and then to those of its parents, until one
 * takes it. While that walk runs, the press's own modifiers are held in a variable of this file,
 * so keyModifiers answers for that press and not for the keyboard's present state.
 */
#include "KeyMessages.h"

#include "Window.h"

#include <winsys/Accelerators.h>
#include <winsys/CWnd.h>

#include <QGuiApplication>
#include <QKeyEvent>

#include <optional>

namespace winsys {

namespace {

std::optional<Qt::KeyboardModifiers> g_translating;

// The keys that accelerators use; others have no code and are not translated.
WORD virtualKeyOf(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    // Qt's codes for these keys are their ASCII codes, as the virtual-key codes are: Key_A is
    // 0x41, 'A'.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<WORD>(key);
    return 0;
}

}

bool preTranslateKey(Window& window, const QKeyEvent& key)
{
    const WORD code = virtualKeyOf(key.key());
    if (code == 0)
        return false;
    MSG msg;
    msg.hwnd = window.handle;
    msg.message = (key.modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = code;
    // Kept and put back because a handler may run an event loop in which another key is
    // translated.
    const std::optional<Qt::KeyboardModifiers> outer = g_translating;
    g_translating = key.modifiers();
    bool taken = false;
    // A handler may destroy windows, so each parent is found again by its handle.
    for (HWND handle = window.handle; handle && !taken;) {
        Window* w = findWindow(handle);
        if (!w)
            break;
        // Read before the call, since w may dangle after it.
        const HWND parent = w->isChild() ? w->parent : nullptr;
        taken = w->object && w->object->PreTranslateMessage(&msg);
        handle = parent;
    }
    g_translating = outer;
    return taken;
}

Qt::KeyboardModifiers keyModifiers()
{
    return g_translating ? *g_translating : QGuiApplication::queryKeyboardModifiers();
}

}
