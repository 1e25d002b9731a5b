#include "CMyEdit.h"

#include <winsys/CWaitCursor.h>
#include <winsys/DragDrop.h>
#include <winsys/WindowApi.h>

#include <climits>

IMPLEMENT_DYNAMIC(CMyEdit, CEdit)

BEGIN_MESSAGE_MAP(CMyEdit, CEdit)
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

CMyEdit::~CMyEdit() = default;

// Each view first empties the control, so that the text shown before and
// the new one, both as large as a file may be, are never held together.
void CMyEdit::ShowConverted()
{
    SetWindowText("");
    SetWindowText(ConvertedText().c_str());
}

void CMyEdit::ShowOriginal()
{
    SetWindowText("");
    SetWindowText(m_text.c_str());
}

void CMyEdit::OnDropFiles(HDROP hDropInfo)
{
    if (GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();

    // The buffer holds the longest path the system opens. A longer name is
    // not cut, since the cut name could open another file: it counts as a
    // file that cannot be opened.
    char name[PATH_MAX] = "";
    const UINT length = DragQueryFile(hDropInfo, 0, nullptr, 0);
    if (length >= PATH_MAX || DragQueryFile(hDropInfo, 0, name, PATH_MAX) != length)
        name[0] = '\0';
    DragFinish(hDropInfo);
    Default();

    CWaitCursor wait;
    LoadFile(name);
    ShowConverted();
}
