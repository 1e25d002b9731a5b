/*
 * Attaches a control object to the dialog's control with the given id.
 */
#include <winsys/CDataExchange.h>

#include <winsys/CWnd.h>
#include <winsys/WindowApi.h>

#include <cassert>

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    // Each UpdateData call may run the exchange again, so an attached control is skipped.
    if (control.m_hWnd)
        return;
    const HWND item = ::GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id);
    assert(item && "DDX_Control names a control that the dialog does not have");
    const BOOL attached = control.SubclassWindow(item);
    assert(attached && "DDX_Control: the control has another object attached");
    static_cast<void>(attached);
}
