// A program on the layer's entry point whose application says that it ran.

#include <winsys/CWinApp.h>

#include <cstdio>

namespace {

class ProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        std::printf("InitInstance of %s ran\n", m_pszAppName);
        return FALSE;
    }
};

ProbeApp theApp;

}
