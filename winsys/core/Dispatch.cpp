/*
 * Keeps a stack of the messages in progress and routes each new one through it. The send functions
 * build a frame in their own scope and give it to deliver, which pushes it and calls the window's
 * object or, without one, classWindowProc. The query functions read that stack, so they can answer
 * only while a handler runs. A handler may send further messages, which nest on top.
 */
#include "Dispatch.h"

#include "Window.h"
#include "WindowAccess.h"

#include <winsys/Messages.h>

#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace winsys {

namespace {

// One stack serves the whole program and has no lock, so messages must be sent from one thread. It
// holds bare pointers to frames that live in the send functions.
std::vector<MessageFrame*>& frames()
{
    static std::vector<MessageFrame*> stack;
    return stack;
}

// The destructor pops the frame even when a handler throws. A copy would pop a second time, hence
// the deleted copies.
class FrameScope {
public:
    explicit FrameScope(MessageFrame& frame) { frames().push_back(&frame); }
    ~FrameScope() { frames().pop_back(); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

LRESULT deliver(MessageFrame& frame)
{
    FrameScope scope(frame);
    // A handle that findWindow does not know ends here with 0, and no handler runs.
    Window* window = findWindow(frame.window);
    if (!window)
        return 0;
    if (CWnd* object = window->object)
        return WindowAccess::windowProc(*object, frame.message, frame.wParam, frame.lParam);
    return classWindowProc(frame.window, frame.message, frame.wParam, frame.lParam);
}

}

LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageFrame frame { window, message, wParam, lParam };
    return deliver(frame);
}

LRESULT sendMessageFrom(QObject* source, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageFrame frame { window, message, wParam, lParam, source };
    return deliver(frame);
}

LRESULT sendEventMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, QObject* receiver, QEvent* event)
{
    MessageFrame frame { window, message, wParam, lParam, receiver, event };
    return deliver(frame);
}

LRESULT classWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = findWindow(window);
    // DefWindowProc as the class's procedure needs no detour, since it only forwards to
    // defaultWindowProc.
    if (w && w->classProc && w->classProc != &::DefWindowProc)
        return w->classProc(window, message, wParam, lParam);
    return defaultWindowProc(window, message, wParam, lParam);
}

MessageFrame* currentMessage()
{
    return frames().empty() ? nullptr : frames().back();
}

MessageFrame* currentPaint(HWND window)
{
    const auto& stack = frames();
    // Searched from the innermost frame outwards. A WM_PAINT sent without an event is skipped.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        MessageFrame* frame = *it;
        if (frame->window == window && frame->message == WM_PAINT && frame->event)
            return frame;
    }
    return nullptr;
}

// passOn sends the same event through the event filter a second time; this check lets the filter
// step aside then.
bool isPassingOn(const QObject* receiver, const QEvent* event)
{
    for (const MessageFrame* frame : frames()) {
        if (frame->passingOn && frame->receiver == receiver && frame->event == event)
            return true;
    }
    return false;
}

bool isInsideHandlerOf(const QObject* object)
{
    for (const MessageFrame* frame : frames()) {
        // Frames from plain sendMessage have no receiver and so match nothing.
        for (const QObject* o = frame->receiver; o; o = o->parent()) {
            if (o == object)
                return true;
        }
    }
    return false;
}

void passOn(MessageFrame& frame)
{
    if (!frame.event || frame.defaultDone)
        return;
    // Both flags are set before the event goes out: defaultDone stops a nested call from sending
    // it again, and passingOn keeps the filter from turning it into a new message.
    frame.defaultDone = true;
    frame.passingOn = true;
    QCoreApplication::sendEvent(frame.receiver, frame.event);
    frame.passingOn = false;
}

}

LRESULT CALLBACK DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return winsys::defaultWindowProc(window, message, wParam, lParam);
}
