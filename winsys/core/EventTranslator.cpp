#include "EventTranslator.h"

#include "Dispatch.h"
#include "FileDrop.h"
#include "KeyMessages.h"
#include "Geometry.h"
#include "RadioButton.h"
#include "SystemMenu.h"
#include "Window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace winsys {

namespace {

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Enter that no control took presses the default push button, or sends IDOK when there is none.
void pressDefaultButton(QObject* receiver, Window& dialog)
{
    for (HWND handle : dialog.children) {
        const Window* child = findWindow(handle);
        if (!child || child->kind != WindowKind::PushButton)
            continue;
        auto* button = static_cast<QPushButton*>(child->widget);
        if (!button->isDefault())
            continue;
        if (button->isEnabled() && button->isVisible())
            button->click();
        return;
    }
    sendMessageFrom(receiver, dialog.handle, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// The arrow keys on a focused auto radio button move the focus within its
// group: Up and Left to the previous member that can take it, Down and Right
// to the next. The button moved to is clicked, so that it is checked and
// notifies its parent the way a click of the user's does. The keys are taken
// even when the group has no other member, since Qt would otherwise move
// the focus out of the group along the tab chain.
bool moveInRadioGroup(Window& radio, const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    bool forward = true;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        break;
    default:
        return false;
    }
    if (Window* next = neighbourInGroup(radio, forward)) {
        QPointer<QAbstractButton> button = static_cast<QAbstractButton*>(next->widget);
        button->setFocus(Qt::TabFocusReason);
        if (button)
            button->click();
    }
    return true;
}

bool translateKey(QObject* receiver, Window& window, const QKeyEvent& key)
{
    // The windows around the focus see the key first, for their accelerators.
    if (receiver == window.widget && preTranslateKey(window, key))
        return true;
    if (receiver == window.widget && window.kind == WindowKind::RadioButton && moveInRadioGroup(window, key))
        return true;
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::AltModifier) {
        Window* top = topLevelOf(window);
        return top && openSystemMenu(*top, clientToScreen(*top, QPoint(0, 0)));
    }
    // Where the window system does not turn the context-menu key, or
    // Shift+F10 that stands for it, into a request for the menu itself, the
    // first window that it reaches asks.
    const bool shiftF10 = key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    if ((key.key() == Qt::Key_Menu || shiftF10) && receiver == window.widget) {
        sendMessageFrom(receiver, window.handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.handle), -1);
        return true;
    }
    if (receiver != window.widget || window.isChild())
        return false;
    if (window.kind != WindowKind::Dialog)
        return false;
    if (isEnter(key)) {
        pressDefaultButton(receiver, window);
        return true;
    }
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        sendMessageFrom(receiver, window.handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    return false;
}

// A right click, or the context-menu key, asks the window under it, or the
// focused one, for its context menu. Parts of a window that are no window of
// their own, such as a scroll bar, keep their own menus.
bool translateContextMenu(QObject* receiver, Window& window, const QContextMenuEvent& event)
{
    const auto* area = qobject_cast<QAbstractScrollArea*>(window.widget);
    if (receiver != window.widget && !(area && receiver == area->viewport()))
        return false;
    const QPoint at = event.globalPos();
    const LPARAM where = event.reason() == QContextMenuEvent::Mouse
        ? MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y()))
        : -1;
    sendMessageFrom(receiver, window.handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.handle), where);
    return true;
}

class EventTranslator : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

bool EventTranslator::eventFilter(QObject* receiver, QEvent* event)
{
    if (isPassingOn(receiver, event))
        return false;
    Window* window = enclosingWindow(receiver);
    if (!window)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        sendEventMessage(window->handle, WM_PAINT, 0, 0, receiver, event);
        return true;
    case QEvent::Resize:
        if (receiver == window->widget)
            notifySize(*window, receiver);
        return false;
    case QEvent::Close:
        if (receiver != window->widget || window->isChild())
            return false;
        // The layer decides whether and how the window closes.
        event->ignore();
        sendMessageFrom(receiver, window->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        acceptDrag(*window, static_cast<QDragMoveEvent&>(*event));
        return true;
    case QEvent::Drop:
        deliverDrop(receiver, *window, static_cast<QDropEvent&>(*event));
        return true;
    case QEvent::KeyPress:
        return translateKey(receiver, *window, static_cast<const QKeyEvent&>(*event));
    case QEvent::ContextMenu:
        return translateContextMenu(receiver, *window, static_cast<const QContextMenuEvent&>(*event));
    default:
        return false;
    }
}

// A push or radio button's click is a signal rather than an event; it
// becomes the parent's BN_CLICKED notification.
void connectClicks(Window& window)
{
    if (window.kind != WindowKind::PushButton && window.kind != WindowKind::RadioButton)
        return;
    auto* button = static_cast<QAbstractButton*>(window.widget);
    const HWND handle = window.handle;
    QObject::connect(button, &QAbstractButton::clicked, button, [button, handle] {
        const Window* w = findWindow(handle);
        if (!w || !findWindow(w->parent))
            return;
        sendMessageFrom(button, w->parent, WM_COMMAND,
                        MAKEWPARAM(static_cast<WORD>(w->id), static_cast<WORD>(BN_CLICKED)),
                        reinterpret_cast<LPARAM>(handle));
    });
}

EventTranslator& translator()
{
    static QPointer<EventTranslator> instance;
    if (!instance)
        instance = new EventTranslator(qApp);
    return *instance;
}

}

void installTranslator(Window& window)
{
    window.widget->installEventFilter(&translator());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window.widget))
        area->viewport()->installEventFilter(&translator());
    connectClicks(window);
}

}
