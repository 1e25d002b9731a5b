#pragma once

// The registry of window classes, by name, compared without regard to case.

#include <winsys/WindowClass.h>

#include <QCursor>

#include <optional>
#include <string>

namespace winsys {

struct WindowClassInfo {
    WNDCLASS info;
    std::string name;
};

const WindowClassInfo* findWindowClass(const char* name);

// Whether a window class may be registered now. In the programs it always
// may; the testing library links a definition of its own that can refuse.
bool classRegistrationAllowed();

// The Qt cursor of a standard cursor handle from LoadCursor.
std::optional<Qt::CursorShape> cursorShape(HCURSOR cursor);

}
