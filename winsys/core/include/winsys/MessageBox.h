#pragma once

// Message boxes: a short text with an icon and buttons, shown modally.

#include <winsys/WinTypes.h>

class CWnd;

// Buttons and icons of a message box.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;

// Shows text over parent (or the program's active window) with the caption,
// or the application's name for none, until the user presses a button;
// returns the button's id (IDOK, IDCANCEL, IDYES, IDNO). Escape and the
// close box give IDCANCEL, IDOK in a box of OK alone and IDNO in one of Yes
// and No.
int MessageBox(CWnd* parent, LPCTSTR text, LPCTSTR caption, UINT type);

