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
void setClassRegistrationFails(bool fails);

// The Qt cursor of a standard cursor handle from LoadCursor.
std::optional<Qt::CursorShape> cursorShape(HCURSOR cursor);

}
