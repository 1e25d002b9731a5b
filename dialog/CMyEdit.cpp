#include <dialog/CMyEdit.h>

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
// the new one, both as large as a file may be, are never held together. A
// text that the control cannot get the memory for leaves it empty, and the
// kept text is forgotten, so that both views show the empty conversion.
void CMyEdit::ShowConverted()
{
    SetWindowText("");
    ShowConversion();
}

void CMyEdit::ShowOriginal()
{
    SetWindowText("");
    // The control gets a copy, since the kept text stays for the next conversion.
    if (!::SetWindowText(GetSafeHwnd(), OriginalText().c_str()))
        Forget();
}

// Only the control needs the conversion, so it takes the string itself.
void CMyEdit::ShowConversion()
{
    if (!SetText(ConvertedText()))
        Forget();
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
    OpenFile(name);
}

void CMyEdit::OpenFile(const std::string& name)
{
    CWaitCursor wait;
    // The text shown goes before the file is read, which may need all the memory there is.
    SetWindowText("");
    LoadFile(name);
    ShowConversion();
}
