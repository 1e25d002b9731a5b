#pragma once

// A push button, radio button or group box.

#include <winsys/CWnd.h>

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Setting the check by code sends no notification.
    int GetCheck() const;
    void SetCheck(int check);
};
