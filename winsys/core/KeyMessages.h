#pragma once

// Key presses as messages: a Qt key press becomes WM_KEYDOWN (WM_SYSKEYDOWN
// with Alt) with its virtual-key code, which the windows from the one that
// has the focus up to its top-level window may take in PreTranslateMessage
// before the focused widget sees the key.

#include <QtCore/qnamespace.h>

class QKeyEvent;

namespace winsys {

struct Window;

// True when window or one of its parents took the key.
bool preTranslateKey(Window& window, const QKeyEvent& key);

// The modifiers of the key press being translated, or those held now.
Qt::KeyboardModifiers keyModifiers();

}
