/*
 * Moves an edit control's text in and out in bulk. Setting hands the string on by move, while
 * streaming out walks the control's piece table and feeds its bytes to the caller's callback. Both
 * look the window up by m_hWnd first and return FALSE or 0 when there is none.
 */
#include <winsys/CEdit.h>

#include "EditText.h"
#include "Window.h"

#include "textview/ByteTextView.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::SetText(std::string text, BOOL undoable)
{
    winsys::Window* w = winsys::findWindow(m_hWnd);
    return w && winsys::setEditText(*w, std::move(text), undoable != FALSE);
}

std::size_t CEdit::StreamOut(int format, EDITSTREAM& stream) const
{
    const winsys::Window* w = winsys::findWindow(m_hWnd);
    if (format != SF_TEXT || !stream.pfnCallback || !w || w->kind != winsys::WindowKind::Edit)
        return 0;
    const PieceTable& text = static_cast<const ByteTextView*>(w->widget)->content();
    std::size_t done = 0;
    bool stopped = false;
    text.forEachSpan(0, text.size(), [&](std::string_view bytes) {
        // A run longer than a LONG counts is handed on in parts.
        while (!stopped && !bytes.empty()) {
            // A run of 3,000,000,000 bytes goes out as 2,147,483,647 and then 852,516,353.
            const auto count = static_cast<LONG>(std::min<std::size_t>(bytes.size(), INT32_MAX));
            LONG written = 0;
            stream.dwError = stream.pfnCallback(stream.dwCookie, reinterpret_cast<const BYTE*>(bytes.data()), count, &written);
            const auto taken = static_cast<std::size_t>(std::clamp<LONG>(written, 0, count));
            done += taken;
            bytes.remove_prefix(taken);
            // An error or a short count ends the stream. The flag lives outside the lambda, so
            // later runs are skipped too, while bytes taken by the last call still count.
            stopped = stream.dwError != 0 || taken < static_cast<std::size_t>(count);
        }
    });
    return done;
}
