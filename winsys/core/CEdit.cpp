/*
 * Sets an edit control's text, returning FALSE when the window is missing.
 */
#include <winsys/CEdit.h>

#include "EditText.h"
#include "Window.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::SetText(std::string text)
{
    winsys::Window* w = winsys::findWindow(m_hWnd);
    return w && winsys::setEditText(*w, std::move(text));
}
