/*
 * Turns a test's requests into Qt events sent straight to the widget behind a window handle, or
 * into calls on its menus, its top-level window and the clipboard. Handles are looked up at each
 * call, and a dead one makes the call do nothing or return null or FALSE. Events go through
 * sendEvent, so their handlers have finished when it returns and may have destroyed the window;
 * steps that follow an event check for that. Only postTask puts work off until the event loop
 * runs.
 */
#include <winsys/TestInput.h>

#include "core/Menu.h"
#include "core/SystemMenu.h"
#include "core/Window.h"
#include "core/WindowText.h"

#include <winsys/CBitmap.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <cstdint>

namespace winsys::test {

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt's button state is the one after the event: a press counts its own button as held, a
    // release of the only button leaves none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QByteArray uriList(const std::vector<std::string>& paths)
{
    QByteArray list;
    for (const std::string& path : paths) {
        list += "file://";
        list += QByteArray(path.data(), static_cast<qsizetype>(path.size())).toPercentEncoding("/");
        list += "\r\n";
    }
    return list;
}

}

void postTask(std::function<void()> task)
{
    // With qApp as context the task runs in the application's thread, and is dropped if the
    // application object goes first.
    QTimer::singleShot(0, qApp, std::move(task));
}

void processEvents()
{
    QApplication::processEvents();
}

void click(HWND window)
{
    const Window* w = findWindow(window);
    if (!w)
        return;
    QWidget* widget = w->widget;
    const QPoint centre = widget->rect().center();
    sendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    // The handler of the press may have destroyed the window, and widget would then dangle, so the
    // handle is looked up again before the release.
    if (findWindow(window))
        sendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
}

void pressKey(HWND window, Key key)
{
    const Window* w = findWindow(window);
    if (!w)
        return;
    int code = Qt::Key_Return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    // Keys that produce a character carry it as text; the Ctrl and Alt combinations leave the text
    // empty and are known by code and modifiers alone.
    switch (key) {
    case Key::Enter:
        code = Qt::Key_Return;
        text = QStringLiteral("\r");
        break;
    case Key::Escape:
        code = Qt::Key_Escape;
        text = QStringLiteral("\x1b");
        break;
    case Key::Space:
        code = Qt::Key_Space;
        text = QStringLiteral(" ");
        break;
    case Key::AltSpace:
        code = Qt::Key_Space;
        modifiers = Qt::AltModifier;
        break;
    case Key::Menu:
        code = Qt::Key_Menu;
        break;
    case Key::Tab:
        code = Qt::Key_Tab;
        text = QStringLiteral("\t");
        break;
    case Key::ShiftTab:
        // Qt reports Shift+Tab as a key of its own, not as Key_Tab with a modifier.
        code = Qt::Key_Backtab;
        modifiers = Qt::ShiftModifier;
        break;
    case Key::Up:
        code = Qt::Key_Up;
        break;
    case Key::Down:
        code = Qt::Key_Down;
        break;
    case Key::Left:
        code = Qt::Key_Left;
        break;
    case Key::Right:
        code = Qt::Key_Right;
        break;
    case Key::End:
        code = Qt::Key_End;
        break;
    case Key::Backspace:
        code = Qt::Key_Backspace;
        text = QStringLiteral("\b");
        break;
    case Key::Delete:
        code = Qt::Key_Delete;
        text = QStringLiteral("\x7f");
        break;
    case Key::SelectAll:
        code = Qt::Key_A;
        modifiers = Qt::ControlModifier;
        break;
    case Key::Copy:
        code = Qt::Key_C;
        modifiers = Qt::ControlModifier;
        break;
    case Key::Cut:
        code = Qt::Key_X;
        modifiers = Qt::ControlModifier;
        break;
    case Key::Paste:
        code = Qt::Key_V;
        modifiers = Qt::ControlModifier;
        break;
    case Key::Undo:
        code = Qt::Key_Z;
        modifiers = Qt::ControlModifier;
        break;
    case Key::F5:
    case Key::F6:
    case Key::F7:
    case Key::F8:
    case Key::F9:
        // Needs F5 to F9 to stay consecutive in Key, as they are in Qt: F7 is 2 past F5, which
        // gives Qt::Key_F7.
        code = Qt::Key_F5 + (static_cast<int>(key) - static_cast<int>(Key::F5));
        break;
    case Key::ShiftF5:
    case Key::ShiftF6:
    case Key::ShiftF7:
    case Key::ShiftF8:
        // The same sum from ShiftF5. ShiftF10 has its own case because Key has no ShiftF9: its
        // offset of 4 would give F9.
        code = Qt::Key_F5 + (static_cast<int>(key) - static_cast<int>(Key::ShiftF5));
        modifiers = Qt::ShiftModifier;
        break;
    case Key::ShiftF10:
        code = Qt::Key_F10;
        modifiers = Qt::ShiftModifier;
        break;
    case Key::CtrlO:
        code = Qt::Key_O;
        modifiers = Qt::ControlModifier;
        break;
    case Key::CtrlS:
        code = Qt::Key_S;
        modifiers = Qt::ControlModifier;
        break;
    }
    // Becomes null if the press deletes the widget, in which case no release is sent. w is not
    // used after the press for the same reason.
    QPointer<QWidget> widget = w->widget;
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(widget, &press);
    if (widget) {
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
        QApplication::sendEvent(widget, &release);
    }
}

void typeText(HWND window, const std::string& bytes)
{
    for (const char c : bytes) {
        // Looked up for each character, since a handler may close the window halfway; the rest of
        // the text is then dropped.
        const Window* w = findWindow(window);
        if (!w)
            return;
        // Key code 0 leaves the text as the only content, so a handler that goes by key codes does
        // not see these as keys. No release follows.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(c)));
        QApplication::sendEvent(w->widget, &press);
    }
}

std::string clipboardText()
{
    return toBytes(QGuiApplication::clipboard()->text());
}

void setClipboardText(const std::string& bytes)
{
    QGuiApplication::clipboard()->setText(fromBytes(bytes));
}

void rightClick(HWND window, POINT point)
{
    const Window* w = findWindow(window);
    if (!w)
        return;
    QWidget* top = w->widget->window();
    const QPoint global = w->widget->mapToGlobal(QPoint(point.x, point.y));
    // Qt makes this event from the press; it goes to the widget under the
    // point and on to its parents while they ignore it.
    QWidget* receiver = top->childAt(top->mapFromGlobal(global));
    // No child covers the point, so the top-level window itself gets the event.
    if (!receiver)
        receiver = top;
    QContextMenuEvent event(QContextMenuEvent::Mouse, receiver->mapFromGlobal(global), global);
    QApplication::sendEvent(receiver, &event);
}

void dropFiles(HWND window, POINT point, const std::vector<std::string>& paths)
{
    const Window* w = findWindow(window);
    if (!w)
        return;
    QWidget* top = w->widget->window();
    QWindow* native = top->windowHandle();
    // A top-level widget that was never shown may have no QWindow yet; asking for winId creates
    // it.
    if (!native) {
        top->winId();
        native = top->windowHandle();
    }
    // The events go to the top-level window, so the point is converted from the coordinates of
    // window to those of top.
    const QPoint at = top->mapFromGlobal(w->widget->mapToGlobal(QPoint(point.x, point.y)));
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList(paths));
    // Sent to the top-level window, the drag finds its target the way a real
    // one does: the widget under the point that accepts drops.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(native, &enter);
    // Nothing under the point takes the files, so there is no drop, as with a real drag.
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(native, &drop);
}

void closeWindow(HWND window)
{
    // Closes the top-level window even when the handle is that of a child. It is a request, which
    // the close event's handler can refuse.
    if (const Window* w = findWindow(window))
        w->widget->window()->close();
}

HMENU openPopupMenu()
{
    const Menu* menu = findMenuOfPopup(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    return menu ? menu->handle() : nullptr;
}

BOOL chooseMenuEntry(HMENU handle, UINT id)
{
    Menu* menu = findMenu(handle);
    QMenu* popup = menu ? menu->popup() : nullptr;
    QAction* action = menu ? menu->find(id, 0) : nullptr;
    // The popup has to be on screen already; an entry of a closed menu, or a disabled one, is
    // refused without side effects.
    if (!popup || !popup->isVisible() || !action || !action->isEnabled())
        return FALSE;
    // A chosen entry closes its menu before its command runs.
    popup->close();
    action->trigger();
    return TRUE;
}

BOOL chooseSystemMenuEntry(HWND window, UINT id)
{
    Window* w = findWindow(window);
    Menu* menu = w ? systemMenu(*w) : nullptr;
    QAction* action = menu ? menu->find(id, 0) : nullptr;
    // Unlike chooseMenuEntry, this does not need the menu to be open, only the entry to exist and
    // be enabled.
    if (!action || !action->isEnabled())
        return FALSE;
    action->trigger();
    return TRUE;
}

void closePopupMenu()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

HBITMAP grabWindow(HWND window)
{
    const Window* w = findWindow(window);
    if (!w)
        return nullptr;
    // The window's area of its top-level window, on an opaque surface as
    // the window system's backing store is, so that what lies under a
    // window that paints nothing shows through.
    QWidget* top = w->widget->window();
    const QRect area(w->widget->mapTo(top, QPoint(0, 0)), w->widget->size());
    QImage image(area.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so pixels that nothing paints would otherwise differ
    // from run to run.
    image.fill(Qt::black);
    // The region picks the part of top to draw, and its corner lands at the image's origin: for a
    // 100 x 50 window at (20, 30), the pixel at (20, 30) of top becomes (0, 0).
    top->render(&image, QPoint(), QRegion(area));
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 keeps 0xFF in the top byte, which is cleared in the copy: 0xFF102030 becomes
        // 0x00102030.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(row[x] & 0x00FFFFFF);
    }
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(image.width(), image.height(), 1, 32, pixels.data()))
        return nullptr;
    // Detach takes the handle out of bitmap, whose destructor would otherwise delete what is being
    // returned.
    return static_cast<HBITMAP>(bitmap.Detach());
}

}
