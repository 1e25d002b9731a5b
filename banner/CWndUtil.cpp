/*
 * Looks the class name up under the program's instance and registers it only when absent, so later
 * controls of the same name share the first registration.
 */
#include <banner/CWndUtil.h>

#include <winsys/CException.h>
#include <winsys/WindowClass.h>

CWndUtil::CWndUtil(LPCTSTR className)
    : m_className(className)
{
}

CWndUtil::~CWndUtil() = default;

BOOL CWndUtil::RegisterWndClass()
{
    const HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASS existing;
    if (::GetClassInfo(instance, m_className, &existing))
        return TRUE;

    // No background brush: the control paints every pixel of its client area itself.
    WNDCLASS wndClass;
    // The two redraw flags invalidate the whole client area when its width or height changes,
    // since a stretched background must be redrawn in full.
    wndClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.cbClsExtra = 0;
    wndClass.cbWndExtra = 0;
    wndClass.hInstance = instance;
    wndClass.hIcon = nullptr;
    wndClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wndClass.hbrBackground = nullptr;
    wndClass.lpszMenuName = nullptr;
    wndClass.lpszClassName = m_className;
    if (!AfxRegisterClass(&wndClass))
        AfxThrowResourceException();
    // A failed registration has already thrown, so callers never see FALSE.
    return TRUE;
}
