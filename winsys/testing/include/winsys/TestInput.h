#pragma once

// Input for tests, delivered the way the window system delivers the user's:
// clicks, keys, file drops, the close box and system-menu choices. Tests of
// the dialog use these, since only the layer knows the toolkit.

#include <winsys/WinTypes.h>

#include <functional>
#include <string>
#include <vector>

namespace winsys::test {

// Runs task from the event loop, for example inside a modal loop that the test starts next.
void postTask(std::function<void()> task);
// Runs the event loop until nothing is pending.
void processEvents();

// A left click at the centre of the window.
void click(HWND window);

// SelectAll, Copy, Cut, Paste and Undo are the keys Ctrl+A, Ctrl+C, Ctrl+X,
// Ctrl+V and Ctrl+Z; CtrlO and CtrlS are Ctrl+O and Ctrl+S.
enum class Key {
    Enter, Escape, Space, AltSpace, Menu, Tab, ShiftTab, Up, Down, Left, Right, End, Backspace, Delete,
    SelectAll, Copy, Cut, Paste, Undo,
    F5, F6, F7, F8, F9, ShiftF5, ShiftF6, ShiftF7, ShiftF8, ShiftF10, CtrlO, CtrlS
};
// A key press and release on the window, which passes it to its parents
// when it does not take it.
void pressKey(HWND window, Key key);
// Types the text on the window, a character at a time, each byte one Latin-1 character.
void typeText(HWND window, const std::string& bytes);
// The clipboard's text, each character one byte as in window text ('?' for
// one beyond Latin-1), and a new text for it.
std::string clipboardText();
void setClipboardText(const std::string& bytes);

// A right click at point, in the window's client coordinates.
void rightClick(HWND window, POINT point);

// Drops the files (paths as the file system's bytes) at point, in the
// client coordinates of window, onto whatever accepts drops there.
void dropFiles(HWND window, POINT point, const std::vector<std::string>& paths);

// The close box of a top-level window.
void closeWindow(HWND window);

// The open popup menu (a system menu or an edit control's menu), or null.
HMENU openPopupMenu();
// Chooses the entry id of the open popup menu, as the user would; FALSE when
// the menu is not open or the entry cannot be chosen.
BOOL chooseMenuEntry(HMENU menu, UINT id);
// Closes the open popup menu without choosing, as Escape does.
void closePopupMenu();
// Chooses the entry id of the window's system menu, as the user would.
BOOL chooseSystemMenuEntry(HWND window, UINT id);

// Paints the window's client area as the window system would show it and
// returns it as a new bitmap, which the caller deletes; null for a dead handle.
HBITMAP grabWindow(HWND window);

}
