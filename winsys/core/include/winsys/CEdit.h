#pragma once

// An edit control: an editable view of an 8-bit text that wraps its lines.
// It does not take Enter, so Enter in it presses the dialog's default button.

#include <winsys/CWnd.h>

#include <cstddef>
#include <cstdint>
#include <string>

// StreamOut hands the text to its callback in the runs it is kept in: each
// call gets the cookie and count bytes, and stores in written how many it
// took. A nonzero result, or fewer bytes taken, ends the stream; the result
// is kept in dwError.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR cookie, const BYTE* buffer, LONG count, LONG* written);
struct EDITSTREAM {
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};
// StreamOut's format: the text's bytes as they are.
constexpr int SF_TEXT = 0x0001;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    // SetWindowText for a text the caller hands over: the control keeps the
    // string's own memory instead of copying it, so a text as large as a
    // file is held once. The text ends at its first NUL. FALSE when the
    // control cannot get the memory it needs beside the text, which leaves
    // it empty. With undoable, a text that the user edited since the last
    // new text is kept, so that an undo (Ctrl+Z, WM_UNDO) brings it back and
    // a second undo the new text; a text that was not edited is not kept,
    // and leaves one kept before for undo.
    BOOL SetText(std::string text, BOOL undoable = FALSE);

    // Writes the text shown through the stream's callback without copying
    // it, however large it is; returns how many bytes the callback took.
    std::size_t StreamOut(int format, EDITSTREAM& stream) const;
};
