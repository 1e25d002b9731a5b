// The entry point of a program on the layer: it makes the window system
// ready, runs the one application object's InitInstance, and ends the
// program when that returns FALSE.

#include "main/DisplayCheck.h"

#include "gdi/FontFaces.h"

#include <winsys/CWinApp.h>

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const auto problem = winsys::displayProblem()) {
        std::fprintf(stderr, "%s: %s. Run it on a desktop, or set QT_QPA_PLATFORM=offscreen to run it without one.\n",
                     argc > 0 ? argv[0] : "program", problem->c_str());
        return 1;
    }
    QApplication application(argc, argv);
    winsys::installFontSubstitutions();
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "%s: the program has no application object.\n", argc > 0 ? argv[0] : "program");
        return 1;
    }
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
