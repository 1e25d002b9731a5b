/*
 * Holds the application object that AfxGetApp returns, along with its name, registry key and
 * arguments. The constructor registers the object, and Run keeps an event loop going until the
 * main window's widget is destroyed.
 */
#include <winsys/CWinApp.h>

#include "Window.h"

#include <winsys/CWnd.h>
#include <winsys/Icons.h>
#include <winsys/ResourceId.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QWidget>

#include <filesystem>
#include <system_error>

namespace {

CWinApp* application = nullptr;

std::string programName()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("program") : program.filename().string();
}

}

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName)
    : m_appName(appName ? appName : programName())
{
    // This points into m_appName, so it must be set again if that string changes.
    m_pszAppName = m_appName.c_str();
    application = this;
}

CWinApp::~CWinApp()
{
    // A later application object may have taken the place; its registration is left alone.
    if (application == this)
        application = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // Without a main window there is nothing to wait for, and Run goes straight to ExitInstance.
    const winsys::Window* main = winsys::findWindow(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr);
    if (main) {
        QEventLoop loop;
        QObject::connect(main->widget, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIcon(AfxGetInstanceHandle(), id);
}

void CWinApp::SetRegistryKey(LPCTSTR key)
{
    m_registryKey = key ? key : "";
    m_pszRegistryKey = m_registryKey.c_str();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    // With no arguments info keeps its values; otherwise only the first one is used, as the file
    // to open.
    if (m_arguments.empty())
        return;
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    // The name may hold any byte but NUL, which no argument holds.
    info.m_strFileName = m_arguments.front().c_str();
}

void CWinApp::SetDesktopFileName(LPCTSTR name)
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(name ? name : ""));
}

void CWinApp::OnHelp()
{
}

CWinApp* AfxGetApp()
{
    return application;
}

void InitCommonControls()
{
}

void AfxEnableControlContainer()
{
}
