#pragma once

#include <winsys/CWinApp.h>

// The application: it runs the main dialog modally and ends the program when
// the dialog closes.
class CCorvane_demoApp : public CWinApp {
public:
    CCorvane_demoApp();
    ~CCorvane_demoApp() override;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CCorvane_demoApp theApp;
