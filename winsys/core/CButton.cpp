/*
 * Drives a button through its window handle: creation names the "BUTTON" class, and the check
 * state lives in the Qt widget.
 */
#include <winsys/CButton.h>

#include "core/Window.h"

#include <QAbstractButton>

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int CButton::GetCheck() const
{
    const winsys::Window* w = winsys::findWindow(m_hWnd);
    // Only radio buttons carry a check state here; other kinds and missing windows read as
    // unchecked.
    if (!w || w->kind != winsys::WindowKind::RadioButton)
        return BST_UNCHECKED;
    return static_cast<const QAbstractButton*>(w->widget)->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    const winsys::Window* w = winsys::findWindow(m_hWnd);
    if (w && w->kind == winsys::WindowKind::RadioButton)
        static_cast<QAbstractButton*>(w->widget)->setChecked(check == BST_CHECKED);
}
