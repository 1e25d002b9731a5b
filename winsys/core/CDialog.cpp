/*
 * Builds dialogs from registered templates and runs them modeless or modal. Both ways go through
 * CreateFromTemplate, which builds the window hidden, sends WM_INITDIALOG and settles the focus;
 * DoModal then blocks in a nested event loop. EndDialog records the result and stops that loop,
 * after which DoModal destroys the window.
 */
#include <winsys/CDialog.h>

#include "DialogBuilder.h"
#include "DialogUnits.h"
#include "Window.h"

#include <winsys/CWinApp.h>
#include <winsys/DialogTemplate.h>
#include <winsys/WindowApi.h>

#include <QEventLoop>
#include <QWidget>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId)
    , m_pParentWnd(parent)
{
}

CDialog::~CDialog() = default;

BOOL CDialog::CreateFromTemplate(bool modal)
{
    const winsys::DialogTemplate* dialog = winsys::findDialogTemplate(m_templateId);
    if (!dialog || m_hWnd)
        return FALSE;
    // Without a parent, a dialog belongs to the application's main window.
    CWnd* owner = m_pParentWnd;
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd != this)
        owner = AfxGetApp()->m_pMainWnd;
    // Both fields are reset before the build because a WM_INITDIALOG handler may already call
    // EndDialog.
    m_ended = false;
    m_modalResult = -1;
    winsys::Window* window = winsys::buildDialog(*dialog, *this, owner ? owner->m_hWnd : nullptr);
    if (!window)
        return FALSE;
    const HWND focus = winsys::firstTabStop(*window);
    // A nonzero reply asks for the default focus. The handler can destroy windows, so the control
    // is checked again before it gets the focus.
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), 0) && focus && ::IsWindow(focus))
        CWnd::FromHandle(focus)->SetFocus();
    if (!modal && !m_ended && (dialog->style & WS_VISIBLE) && ::IsWindow(m_hWnd))
        ShowWindow(SW_SHOW);
    return ::IsWindow(m_hWnd);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_pParentWnd = parent;
    return CreateFromTemplate(false);
}

INT_PTR CDialog::DoModal()
{
    if (!CreateFromTemplate(true))
        return -1;
    const HWND handle = m_hWnd;
    // A dialog that was ended during initialisation skips the loop, and its result is returned at
    // once.
    if (winsys::Window* window = winsys::findWindow(handle); window && !m_ended) {
        window->widget->setWindowModality(Qt::ApplicationModal);
        window->widget->show();
        window->widget->activateWindow();
        QEventLoop loop;
        window->modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        // The window may be gone when the loop returns, so the record is looked up again by handle
        // instead of through the earlier pointer.
        if (winsys::Window* still = winsys::findWindow(handle))
            still->modalLoop = nullptr;
    }
    DestroyWindow();
    return m_modalResult;
}

void CDialog::EndDialog(int result)
{
    // The window is only hidden here; a modeless dialog exists until DestroyWindow or its
    // destructor runs.
    m_modalResult = result;
    m_ended = true;
    if (winsys::Window* window = winsys::findWindow(m_hWnd)) {
        window->widget->hide();
        if (window->modalLoop)
            window->modalLoop->exit();
    }
}

BOOL CDialog::UpdateData(BOOL save)
{
    CDataExchange exchange(this, save);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    if (const winsys::Window* window = winsys::findWindow(m_hWnd))
        *rect = winsys::dialogUnitsToPixels(*rect, window->baseUnits);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}
