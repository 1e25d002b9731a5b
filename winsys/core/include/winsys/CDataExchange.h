#pragma once

// The context of a dialog's data exchange, and the exchanges it offers.

#include <winsys/WinTypes.h>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) { }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Attaches control to the dialog's control id the first time, so that its
// message map sees that control's messages before the control does.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
