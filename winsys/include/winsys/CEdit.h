#pragma once

// An edit control: an editable view of an 8-bit text that wraps its lines.
// It does not take Enter, so Enter in it presses the dialog's default button.

#include <winsys/CWnd.h>

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Offsets in bytes of the text; end -1 selects to the end of the text.
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
};
