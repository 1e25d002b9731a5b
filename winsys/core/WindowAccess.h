#pragma once

// The layer's way into the protected parts of a window object.

#include <winsys/CWnd.h>

namespace winsys {

struct WindowAccess {
    static LRESULT windowProc(CWnd& object, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return object.WindowProc(message, wParam, lParam);
    }
    static void postNcDestroy(CWnd& object) { object.PostNcDestroy(); }
};

}
