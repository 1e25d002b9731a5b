#pragma once

// The application object. The program defines exactly one, statically; the
// layer's entry point makes the window system ready and calls its
// InitInstance, and the program ends when that returns FALSE.

#include <winsys/CCmdTarget.h>

#include <string>

class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name, the application is named after its program file.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Runs the event loop until the main window is gone; used when InitInstance returns TRUE.
    virtual int Run();
    // Returns the program's exit code.
    virtual int ExitInstance();

    // The shared icon of the icon resource id.
    HICON LoadIcon(UINT id) const;
    void SetRegistryKey(LPCTSTR key);
    // Names the desktop entry (without ".desktop") that the program's windows
    // belong to, so the desktop shows the entry's name and icon for them.
    void SetDesktopFileName(LPCTSTR name);
    // The standard help command; the program has no help of its own.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    std::string m_appName;
    std::string m_registryKey;
};

CWinApp* AfxGetApp();

// Start-up services of the platform's control libraries; the layer's
// controls need no initialisation, so these only record the request.
void InitCommonControls();
void AfxEnableControlContainer();
