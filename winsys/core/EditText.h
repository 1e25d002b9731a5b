#pragma once

// An edit control's text handed over whole: the control keeps the string's
// own memory instead of a copy of it, so that a text as large as a file is
// held once.

#include <string>

namespace winsys {

struct Window;

// Replaces the window's text with text up to its first NUL, as
// setWindowText does. False when an edit control cannot get the memory it
// needs beside the text, which leaves it empty. With undoable, an edited
// text is kept for undo (see ByteTextView::replaceText).
bool setEditText(Window& window, std::string text, bool undoable = false);

}
