#pragma once

// The application object. The program defines exactly one, statically; the
// layer's entry point makes the window system ready and calls its
// InitInstance, and the program ends when that returns FALSE.

#include <winsys/CCmdTarget.h>
#include <winsys/CString.h>

#include <string>
#include <vector>

class CWnd;

// String resources that the entry point prints without starting the window
// system: the program's --version text, and the notes that --help gives
// after the options (its keys, where its About box is). A program without
// them prints its name for --version and the options alone for --help.
constexpr UINT AFX_IDS_VERSION = 0xEF00;
constexpr UINT AFX_IDS_COMMAND_LINE_NOTES = 0xEF01;

// What the program's command line asks for: with an argument, to open the
// file it names.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
};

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
    // The first of the program's arguments names a file to open; the others
    // are ignored.
    void ParseCommandLine(CCommandLineInfo& info) const;
    // Names the desktop entry (without ".desktop") that the program's windows
    // belong to, so the desktop shows the entry's name and icon for them.
    void SetDesktopFileName(LPCTSTR name);
    // The standard help command; the program has no help of its own.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    // The program's arguments from the first that is not an option, or
    // from the one after "--", in the file system's bytes; the entry point
    // sets them and hands the options (such as -platform) to Qt.
    std::vector<std::string> m_arguments;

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
