#pragma once

// Makes a dialog's window and its controls from a template.

#include <winsys/DialogTemplate.h>

class CDialog;

namespace winsys {

struct Window;

// Creates the dialog, hidden and centred on its owner (or the screen), with
// object attached, then its controls in template order. Null when the
// dialog cannot be made.
Window* buildDialog(const DialogTemplate& dialog, CDialog& object, HWND owner);

// The first enabled, visible tab stop among the dialog's controls, or null.
HWND firstTabStop(const Window& dialog);

}
