#pragma once

// The default handling of an edit control's own messages: the clipboard
// commands WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR, WM_UNDO and EM_UNDO,
// EM_CANUNDO and EM_SETSEL, and WM_CONTEXTMENU, which opens the control's
// menu of those commands.

#include <winsys/WinTypes.h>

namespace winsys {

struct Window;

bool isEditControlMessage(UINT message);
LRESULT editControlMessage(Window& edit, UINT message, WPARAM wParam, LPARAM lParam);

}
