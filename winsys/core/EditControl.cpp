/*
 * Carries out an edit control's messages as calls on its ByteTextView. One function tells which
 * messages belong here and the other runs them, so a new message must be added to both: without a
 * case of its own it would return 0 and do nothing.
 */
#include "EditControl.h"

#include "EditMenu.h"
#include "Window.h"

#include "textview/ByteTextView.h"

#include <winsys/Messages.h>

#include <algorithm>

namespace winsys {

namespace {

// Where the keyboard opens the menu: just below the caret.
QPoint belowCaret(ByteTextView& view)
{
    return view.mapToGlobal(view.caretRect().bottomLeft());
}

// EM_SETSEL's offsets; -1 for the end stands for the end of the text, and -1
// for the start keeps the caret where it is and selects nothing.
void setSelection(ByteTextView& view, WPARAM wParam, LPARAM lParam)
{
    // WPARAM is unsigned; as a signed value, a start of -1 can be told from a large offset.
    const auto start = static_cast<LPARAM>(wParam);
    if (start == 0 && lParam == -1) {
        view.selectAll();
        return;
    }
    if (start < 0) {
        view.setSelection(view.selectionEnd(), view.selectionEnd());
        return;
    }
    const std::size_t size = view.textLength();
    // Offsets past the text are cut to its length: in a text of 10 bytes, 4 and 99 select from 4
    // to 10.
    const std::size_t end = lParam < 0 ? size : std::min(static_cast<std::size_t>(lParam), size);
    view.setSelection(std::min(static_cast<std::size_t>(start), size), end);
}

}

bool isEditControlMessage(UINT message)
{
    switch (message) {
    case WM_CONTEXTMENU:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_CANUNDO:
    case EM_SETSEL:
        return true;
    default:
        return false;
    }
}

LRESULT editControlMessage(Window& edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The cast is unchecked, so the caller must pass a window whose widget is a ByteTextView.
    auto& view = *static_cast<ByteTextView*>(edit.widget);
    switch (message) {
    case WM_CONTEXTMENU:
        openEditMenu(edit, lParam == -1 ? belowCaret(view) : QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    case WM_CUT:
        view.cut();
        return 0;
    case WM_COPY:
        view.copy();
        return 0;
    case WM_PASTE:
        view.paste();
        return 0;
    case WM_CLEAR:
        view.clear();
        return 0;
    case WM_UNDO:
    case EM_UNDO: {
        // Asked before undo, which may change the answer; the result tells whether there was
        // anything to undo.
        const bool couldUndo = view.canUndo();
        view.undo();
        return couldUndo;
    }
    case EM_CANUNDO:
        return view.canUndo();
    case EM_SETSEL:
        setSelection(view, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

}
