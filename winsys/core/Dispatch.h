#pragma once

// The one road of every message: synchronously to the window's object and
// its message map, and from there, or directly for a window without an
// object, to the default handling. A message that stands for a Qt event
// carries that event, and its default handling hands the event on to the
// widget, so a control keeps its own behaviour unless a handler keeps it back.

#include <winsys/WinTypes.h>

class QEvent;
class QObject;

namespace winsys {

struct Window;

struct MessageFrame {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    QObject* receiver = nullptr;
    QEvent* event = nullptr;
    bool defaultDone = false;
    bool passingOn = false;
};

LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Sends a message on behalf of source, a widget whose own handler runs it
// (such as a button's click signal).
LRESULT sendMessageFrom(QObject* source, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Sends the message that stands for event, which Qt is delivering to receiver.
LRESULT sendEventMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, QObject* receiver, QEvent* event);

// The default handling of a message.
LRESULT defaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The default handling of a window whose object passes a message on: its
// class's procedure, or the layer's default.
LRESULT classWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The message being handled, or null.
MessageFrame* currentMessage();
// The innermost WM_PAINT of window that stands for a paint event.
MessageFrame* currentPaint(HWND window);
// True while event is being handed on to receiver's own handling.
bool isPassingOn(const QObject* receiver, const QEvent* event);
// True while a message runs on behalf of object or one of its descendants.
bool isInsideHandlerOf(const QObject* object);
// Hands the frame's event on to its receiver, once.
void passOn(MessageFrame& frame);

}
