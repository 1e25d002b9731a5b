#pragma once

// The one place where Qt events become messages. An event filter on every
// window's widget (and on a scroll area's viewport) turns paint, resize,
// close, drag-and-drop, key and context-menu events into the messages and
// dialog behaviour of the layer, and lets every other event through; a
// button's click signal becomes its parent's BN_CLICKED here too. The one
// message made elsewhere is a menu's choice: a menu reports the chosen id to
// its owner (Menu::chosen), and the system menu sends it as WM_SYSCOMMAND.

namespace winsys {

struct Window;

void installTranslator(Window& window);

}
