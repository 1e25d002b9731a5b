#pragma once

// The window services by handle, for code that holds an HWND rather than a CWnd.

#include <winsys/Messages.h>
#include <winsys/WindowPos.h>

#define CALLBACK

using WNDENUMPROC = BOOL (CALLBACK*)(HWND window, LPARAM lParam);

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message for the window, to be sent from the event loop once the
// events before it are handled; a window gone by then gets nothing. Any
// thread may post; the message is handled on the thread of the windows.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
// FALSE when there is no such window, or when an edit control cannot get
// the memory for the text, which leaves it empty.
BOOL SetWindowText(HWND window, LPCTSTR text);

BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL InvalidateRect(HWND window, LPCRECT rect, BOOL erase);
BOOL ShowWindow(HWND window, int command);
BOOL EnableWindow(HWND window, BOOL enable);

// Calls proc for every descendant of parent, each child before its own
// children, in creation order, until proc returns FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);

// The window that holds the mouse capture, or null.
HWND GetCapture();
BOOL ReleaseCapture();
HWND GetFocus();
