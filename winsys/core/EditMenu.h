#pragma once

// The context menu of an edit control: Undo, Cut, Copy, Paste, Delete and
// Select All, each enabled only when it applies. An entry sends the edit
// control its command's message (WM_UNDO, WM_CUT, WM_COPY, WM_PASTE,
// WM_CLEAR, and EM_SETSEL for the whole text), which is also the entry's id.
// Before it opens, the control's parent gets WM_INITMENUPOPUP with the menu,
// so that it may append entries of its own; such an entry sends the parent
// WM_COMMAND with its id.

#include <QPoint>

namespace winsys {

struct Window;

// Opens the menu of the edit control at a point on the screen.
void openEditMenu(Window& edit, QPoint screenPoint);

}
