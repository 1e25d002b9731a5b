#pragma once

// The one place where Qt events become messages. An event filter on every
// window's widget (and on a scroll area's viewport) turns paint, resize,
// close, drag-and-drop, key and context-menu events into the messages and
// dialog behaviour of the layer, and lets every other event through.

namespace winsys {

struct Window;

void installTranslator(Window& window);

}
