// The entry point of a program on the layer: it makes the window system
// ready, runs the one application object's InitInstance, and ends the
// program when that returns FALSE.

#include "DisplayCheck.h"

#include "gdi/FontFaces.h"

#include <winsys/CWinApp.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const char* g_programName = "program";
QtMessageHandler g_qtMessages = nullptr;

// Qt aborts when no platform starts for a reason the check cannot see
// beforehand, such as -platform on the command line or a plugin that fails
// to load; the program then explains and ends with status 1 as well.
void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_qtMessages(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s: the window system did not start: %s\n", g_programName, qPrintable(message));
    std::_Exit(1);
}

}

int main(int argc, char** argv)
{
    if (argc > 0)
        g_programName = argv[0];
    if (const auto problem = winsys::displayProblem()) {
        std::fprintf(stderr, "%s: %s. Run it on a desktop, or set QT_QPA_PLATFORM=offscreen to run it without one.\n",
                     g_programName, problem->c_str());
        return 1;
    }
    g_qtMessages = qInstallMessageHandler(onStartMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(g_qtMessages);
    winsys::installFontSubstitutions();
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "%s: the program has no application object.\n", g_programName);
        return 1;
    }
    // Qt has taken its own options, such as -platform, out of the list by now.
    if (argc > 1)
        app->m_arguments.assign(argv + 1, argv + argc);
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
