#include "CCorvane_demoApp.h"

#include "CCorvane_demoDlg.h"

BEGIN_MESSAGE_MAP(CCorvane_demoApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CCorvane_demoApp theApp;

CCorvane_demoApp::CCorvane_demoApp() = default;

CCorvane_demoApp::~CCorvane_demoApp() = default;

BOOL CCorvane_demoApp::InitInstance()
{
    InitCommonControls();
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    // The program reads and writes no settings; the key only names where they would go.
    SetRegistryKey("Local AppWizard-Generated Applications");
    // The desktop shows the name and icon of this desktop entry for the program's windows.
    SetDesktopFileName("corvane-demo");

    // Corvane_demo FILE opens the file as if it were dropped on the edit view.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    CCorvane_demoDlg dlg;
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen)
        dlg.OpenFileOnStart(cmdInfo.m_strFileName);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog object ends with this function, so the main window must not outlive it.
    m_pMainWnd = nullptr;
    return FALSE;
}
