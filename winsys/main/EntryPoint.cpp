// The entry point of a program on the layer: it reads the command line,
// makes the window system ready, runs the one application object's
// InitInstance, and ends the program when that returns FALSE.

#include "CommandLine.h"
#include "DisplayCheck.h"

#include "gdi/FontFaces.h"

#include <winsys/CWinApp.h>
#include <winsys/StringTable.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* g_programName = "program";
QtMessageHandler g_qtMessages = nullptr;

// Qt aborts when no platform starts for a reason the check cannot see
// beforehand, such as a plugin that fails to load or a display that fails
// after connecting; the program then explains and ends with status 1 as well.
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
    const winsys::CommandLine line = winsys::parseCommandLine(argc, argv);
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", g_programName, line.error.c_str(),
                     g_programName);
        return 2;
    }
    // Help wins over the version when both are asked for, as it comes first in the usage.
    if (line.help || line.version) {
        const std::string* notes = winsys::findString(AFX_IDS_COMMAND_LINE_NOTES);
        const std::string* version = winsys::findString(AFX_IDS_VERSION);
        const std::string text = line.help ? winsys::usage(g_programName, notes ? *notes : std::string())
                                           : (version ? *version : std::string(g_programName) + "\n");
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (const auto problem = winsys::displayProblem(line.platform, line.display)) {
        std::fprintf(stderr, "%s: %s. Run it on a desktop, or set QT_QPA_PLATFORM=offscreen to run it without one.\n",
                     g_programName, problem->c_str());
        return 1;
    }
    // Qt reads the options taken for it and nothing else; it keeps the list
    // and its count for as long as the application lives.
    std::vector<std::string> qtArguments { g_programName };
    qtArguments.insert(qtArguments.end(), line.windowSystemOptions.begin(), line.windowSystemOptions.end());
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    g_qtMessages = qInstallMessageHandler(onStartMessage);
    QApplication application(qtArgc, qtArgv.data());
    qInstallMessageHandler(g_qtMessages);
    winsys::installFontSubstitutions();
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "%s: the program has no application object.\n", g_programName);
        return 1;
    }
    app->m_arguments = line.arguments;
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
