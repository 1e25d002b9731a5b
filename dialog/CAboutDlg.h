#pragma once

#include "resource.h"

#include <winsys/CDialog.h>

// The About box: the program icon, the version line, a notice and OK.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    enum { IDD = IDD_ABOUTBOX };

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
