#pragma once

// Files dropped on a window that accepts them arrive as WM_DROPFILES, whose
// wParam is the drop. The drop lives until DragFinish or until the message
// has been handled, whichever comes first.

#include <winsys/WinTypes.h>

// With index 0xFFFFFFFF returns the number of files. Otherwise copies the
// name of that file, as the file system's bytes, cut to fit size - 1
// characters and a NUL, and returns the characters copied; with a null
// buffer returns the length of the name. 0 for an unknown index.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
// The drop point in the client coordinates of the receiving window; TRUE
// when it lies in the client area.
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);
void DragAcceptFiles(HWND window, BOOL accept);
