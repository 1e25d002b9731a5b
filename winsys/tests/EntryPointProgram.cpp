// A program on the layer's entry point whose application says that it ran,
// and which file its command line asks it to open.

#include <winsys/CWinApp.h>

#include <cstdio>

namespace {

class ProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        std::printf("InitInstance of %s ran\n", m_pszAppName);
        CCommandLineInfo info;
        ParseCommandLine(info);
        if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
            std::printf("open \"%s\"\n", static_cast<LPCTSTR>(info.m_strFileName));
        return FALSE;
    }
};

ProbeApp theApp;

}
