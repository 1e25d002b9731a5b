#include <winsys/CEdit.h>

#include "core/Window.h"

#include "textview/ByteTextView.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

ByteTextView* viewOf(const CEdit* edit)
{
    const winsys::Window* w = winsys::findWindow(edit->m_hWnd);
    return w && w->kind == winsys::WindowKind::Edit ? static_cast<ByteTextView*>(w->widget) : nullptr;
}

}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("EDIT", "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end)
{
    ByteTextView* view = viewOf(this);
    if (!view)
        return;
    const std::size_t length = view->text().size();
    const auto clamp = [length](int offset) {
        return offset < 0 ? length : std::min(static_cast<std::size_t>(offset), length);
    };
    view->setSelection(clamp(start), clamp(end));
}

void CEdit::GetSel(int& start, int& end) const
{
    const ByteTextView* view = viewOf(this);
    start = view ? static_cast<int>(view->selectionStart()) : 0;
    end = view ? static_cast<int>(view->selectionEnd()) : 0;
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    ByteTextView* view = viewOf(this);
    if (!view)
        return FALSE;
    view->setReadOnly(readOnly != FALSE);
    return TRUE;
}
