#pragma once

// The colours of a dark desktop theme for the whole program, as a theme
// gives them through the window system, for tests of what a dark theme
// shows: light text on dark faces, GetSysColor included. The colours before
// come back when the object goes. Windows made while it lives take its
// colours.

#include <memory>

namespace winsys::test {

class DarkTheme {
public:
    DarkTheme();
    ~DarkTheme();
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

}
