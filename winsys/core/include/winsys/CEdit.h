#pragma once

// An edit control: an editable view of an 8-bit text that wraps its lines.
// It does not take Enter, so Enter in it presses the dialog's default button.

#include <winsys/CWnd.h>

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
};
