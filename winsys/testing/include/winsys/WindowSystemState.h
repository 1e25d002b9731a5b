#pragma once

// What the window system knows of the program's windows that the layer's
// own calls do not tell, for tests that check it, and the mouse capture,
// which the layer's calls only end, for tests that need it held.

#include <winsys/WinTypes.h>

#include <string>

namespace winsys::test {

// The window of the innermost modal loop that is running, or null.
HWND activeModalWindow();
// Whether the window blocks the input to every other window of the program.
bool isApplicationModal(HWND window);

// The desktop entry that the program's windows belong to, as the window
// system was told (see CWinApp::SetDesktopFileName).
std::string desktopFileName();

// Gives the window the mouse capture, as a button held down on it would,
// until it is released (ReleaseCapture) or another window takes it.
void captureMouse(HWND window);

}
