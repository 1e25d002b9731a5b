/*
 * Creates windows from their parameters and takes them down again. Creation picks a widget by
 * class name, adds its record, links it to parent or owner, attaches the object, and then applies
 * text, state and placement. Destruction sends WM_DESTROY through the tree, removes the records,
 * deletes the widget and finally tells the detached objects. Handlers may destroy windows along
 * the way, so records are looked up again by handle after such steps. If Qt deletes a widget by
 * itself, its destroyed signal removes the record.
 */
#include "WindowLifetime.h"

#include "Dispatch.h"
#include "EventTranslator.h"
#include "Geometry.h"
#include "RadioButton.h"
#include "Window.h"
#include "WindowAccess.h"
#include "WindowClasses.h"
#include "WindowText.h"
#include "WindowWidget.h"

#include "gdi/QtAccess.h"
#include "textview/ByteTextView.h"

#include <winsys/SystemMetrics.h>

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <strings.h>

#include <vector>

namespace winsys {

namespace {

bool isClass(const char* name, const char* builtIn)
{
    return name && !IS_INTRESOURCE(name) && strcasecmp(name, builtIn) == 0;
}

Qt::WindowFlags topLevelFlags(DWORD style, DWORD exStyle, bool owned)
{
    Qt::WindowFlags flags = owned && !(exStyle & WS_EX_APPWINDOW) ? Qt::Dialog : Qt::Window;
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the full mask is compared: a
    // border alone still gives a frameless window.
    if ((style & WS_CAPTION) != WS_CAPTION)
        return flags | Qt::FramelessWindowHint;
    // The customize hint switches off Qt's default title bar buttons, so just those the styles ask
    // for appear.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

struct NewWidget {
    QWidget* widget = nullptr;
    WindowKind kind = WindowKind::Custom;
};

NewWidget makeButton(DWORD style, QWidget* parent)
{
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: {
        auto* button = new QPushButton(parent);
        // Enter on a focused push button presses that button.
        button->setAutoDefault(true);
        button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return { button, WindowKind::PushButton };
    }
    case BS_AUTORADIOBUTTON:
        return { new RadioButton(parent), WindowKind::RadioButton };
    case BS_GROUPBOX: {
        auto* box = new QGroupBox(parent);
        // A group box is a frame only: clicks and drops reach what lies under it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        return { box, WindowKind::GroupBox };
    }
    // Other button types give no widget, and createWindow then returns null.
    default:
        return {};
    }
}

NewWidget makeEdit(DWORD style, DWORD exStyle, QWidget* parent)
{
    auto* view = new ByteTextView(parent);
    // Either border style is enough to keep the view's frame.
    if (!(style & WS_BORDER) && !(exStyle & WS_EX_CLIENTEDGE))
        view->setFrameShape(QFrame::NoFrame);
    view->setReadOnly((style & ES_READONLY) != 0);
    return { view, WindowKind::Edit };
}

NewWidget makeStatic(DWORD style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFocusPolicy(Qt::NoFocus);
    // An icon label skips the text settings; setStaticIcon supplies its picture later.
    if ((style & SS_TYPEMASK) == SS_ICON)
        return { label, WindowKind::StaticIcon };
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop
                        | ((style & SS_TYPEMASK) == SS_CENTER  ? Qt::AlignHCenter
                           : (style & SS_TYPEMASK) == SS_RIGHT ? Qt::AlignRight
                                                               : Qt::AlignLeft));
    label->setWordWrap(true);
    return { label, WindowKind::StaticText };
}

NewWidget makeWidget(const CreateParams& params, QWidget* parentWidget, const WindowClassInfo* windowClass)
{
    const bool child = (params.style & WS_CHILD) != 0;
    // No class name means a dialog. A registered class is tried before the built-in names, so a
    // program class called EDIT would take the place of the built-in one.
    if (!params.className || windowClass) {
        const Qt::WindowFlags flags = child ? Qt::Widget : topLevelFlags(params.style, params.exStyle, parentWidget);
        auto* widget = new WindowWidget(parentWidget, flags);
        return { widget, params.className ? WindowKind::Custom : WindowKind::Dialog };
    }
    // The built-in controls exist as children only.
    if (!child)
        return {};
    if (isClass(params.className, "BUTTON"))
        return makeButton(params.style, parentWidget);
    if (isClass(params.className, "EDIT"))
        return makeEdit(params.style, params.exStyle, parentWidget);
    if (isClass(params.className, "STATIC"))
        return makeStatic(params.style, parentWidget);
    return {};
}

void collectTree(HWND handle, std::vector<HWND>& tree)
{
    // The handle goes in before its children, so the list runs from parents to children and, read
    // backwards, from children to parents.
    tree.push_back(handle);
    if (const Window* window = findWindow(handle)) {
        for (HWND child : window->children)
            collectTree(child, tree);
    }
}

}

Window* createWindow(const CreateParams& params)
{
    const bool child = (params.style & WS_CHILD) != 0;
    Window* parent = findWindow(params.parent);
    // A child without a live parent is refused before a widget has been made.
    if (child && !parent)
        return nullptr;
    const WindowClassInfo* windowClass = params.className ? findWindowClass(params.className) : nullptr;
    const NewWidget made = makeWidget(params, parent ? parent->widget : nullptr, windowClass);
    if (!made.widget)
        return nullptr;

    Window& window = addWindow(made.kind, made.widget);
    const HWND handle = window.handle;
    // Visibility and the disabled state are applied to the widget below and are not kept in the
    // record's style.
    window.style = params.style & ~(WS_VISIBLE | WS_DISABLED);
    window.exStyle = params.exStyle;
    window.id = params.id;
    if (child) {
        window.parent = params.parent;
        parent->children.push_back(handle);
    } else {
        window.owner = params.parent;
    }
    if (windowClass) {
        window.classProc = windowClass->info.lpfnWndProc;
        window.classBackground = windowClass->info.hbrBackground;
        if (auto shape = cursorShape(windowClass->info.hCursor))
            made.widget->setCursor(*shape);
    }
    // The lambda holds the handle, not the record, so after destroyWindow has removed the record
    // it finds nothing and does no harm.
    QObject::connect(made.widget, &QObject::destroyed, [handle] { removeWindow(handle); });
    // The object is attached before text and placement are set, so that messages these steps cause
    // can reach it.
    if (params.object) {
        params.object->m_hWnd = handle;
        window.object = params.object;
    }

    QWidget* widget = made.widget;
    if (params.font)
        widget->setFont(*params.font);
    if (child) {
        // Earlier siblings lie above later ones, as they come first in the z-order.
        widget->lower();
        // Static controls and group boxes keep the NoFocus they were made with. Other children
        // take focus by click, and by Tab only with WS_TABSTOP.
        if (made.kind != WindowKind::GroupBox && made.kind != WindowKind::StaticText && made.kind != WindowKind::StaticIcon)
            widget->setFocusPolicy((params.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    installTranslator(window);
    setWindowText(window, params.text);
    if (params.style & WS_DISABLED)
        widget->setEnabled(false);
    if (params.exStyle & WS_EX_ACCEPTFILES)
        widget->setAcceptDrops(true);

    setPlacement(window, params.rect);
    // The record is looked up again, so a window destroyed during placement gives null here
    // instead of a dangling reference.
    Window* created = findWindow(handle);
    if (created && (params.style & WS_VISIBLE))
        created->widget->show();
    return created;
}

void destroyWindow(HWND handle)
{
    Window* window = findWindow(handle);
    if (!window)
        return;
    // This only asks the loop to end with -1; DoModal's loop returns once control is back in it.
    if (window->modalLoop)
        window->modalLoop->exit(-1);
    // Handles are collected rather than pointers, because a WM_DESTROY handler may destroy other
    // windows of the tree.
    std::vector<HWND> tree;
    collectTree(handle, tree);
    for (HWND h : tree) {
        if (findWindow(h))
            sendMessage(h, WM_DESTROY, 0, 0);
    }
    // A handler may have destroyed this window in a nested call, which has then done the rest.
    window = findWindow(handle);
    if (!window)
        return;
    // The pointer is copied because the loop below deletes the record that holds it.
    QWidget* widget = window->widget;
    std::vector<CWnd*> detached;
    // Children go before parents: a dialog, its group box and an edit created in that order are
    // removed as edit, group box, dialog. With the records gone first, the widgets' destroyed
    // signals find nothing left to remove.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        if (CWnd* object = removeWindow(*it))
            detached.push_back(object);
    }
    // A deferred deletion would otherwise leave the window on the screen until the event loop gets
    // to it.
    widget->hide();
    // Deleting a widget whose handler is still running would return into a freed object, so the
    // deletion then waits for the event loop.
    if (isInsideHandlerOf(widget))
        widget->deleteLater();
    else
        delete widget;
    // This comes last because an object may delete itself in PostNcDestroy. Its handle is already
    // null by then.
    for (CWnd* object : detached)
        WindowAccess::postNcDestroy(*object);
}

void setStaticIcon(Window& window, HICON icon)
{
    // Other kinds are ignored; the test also makes the cast to QLabel valid.
    if (window.kind != WindowKind::StaticIcon)
        return;
    auto* label = static_cast<QLabel*>(window.widget);
    label->setPixmap(pixmapOf(icon, GetSystemMetrics(SM_CXICON), label->devicePixelRatioF()));
}

}
