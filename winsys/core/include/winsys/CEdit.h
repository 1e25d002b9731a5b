#pragma once

// An edit control: an editable view of an 8-bit text that wraps its lines.
// It does not take Enter, so Enter in it presses the dialog's default button.

#include <winsys/CWnd.h>

#include <string>

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    // SetWindowText for a text the caller hands over: the control keeps the
    // string's own memory instead of copying it, so a text as large as a
    // file is held once. The text ends at its first NUL. FALSE when the
    // control cannot get the memory it needs beside the text, which leaves
    // it empty.
    BOOL SetText(std::string text);
};
