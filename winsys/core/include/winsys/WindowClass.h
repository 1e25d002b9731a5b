#pragma once

// Window classes: a registry of named classes from which windows are created.

#include <winsys/ResourceId.h>
#include <winsys/WindowApi.h>

using WNDPROC = LRESULT (CALLBACK*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    // A null brush leaves the background unerased.
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

// The default handling of every message; windows of a class whose procedure
// is this one behave as plain windows.
LRESULT CALLBACK DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Copies the class of that name into info; FALSE when there is none.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* info);
// Registers a class; fails for a missing name or one that is taken.
BOOL RegisterClass(const WNDCLASS* info);
// Registers the class unless one of that name exists; FALSE on failure.
BOOL AfxRegisterClass(WNDCLASS* info);

// The standard cursors.
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
