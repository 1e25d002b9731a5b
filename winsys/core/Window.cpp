/*
 * Holds the registry through which handles and widgets lead to window records. The map by handle
 * owns the records and the map by widget only points into it, so addWindow and removeWindow change
 * both together. The other functions climb from a widget or window to the one that encloses it,
 * looking each parent up by handle, so a parent already removed ends the climb with null.
 */
#include "Window.h"

#include "Menu.h"

#include <winsys/CWnd.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace winsys {

namespace {

struct Registry {
    std::unordered_map<HWND, std::unique_ptr<Window>> byHandle;
    std::unordered_map<const QObject*, Window*> byWidget;
    std::uintptr_t lastSerial = 0x1000;
};

// Never destroyed: a window object of static lifetime may be destroyed
// after the registry would have been, and still looks its window up.
Registry& registry()
{
    static Registry* instance = new Registry;
    return *instance;
}

}

// Defined here, where Menu and CWnd are complete types, as the record's unique_ptr members need in
// order to delete them.
Window::Window() = default;
Window::~Window() = default;

Window& addWindow(WindowKind kind, QWidget* widget)
{
    Registry& r = registry();
    r.lastSerial += 4;
    auto window = std::make_unique<Window>();
    window->handle = reinterpret_cast<HWND>(r.lastSerial);
    window->kind = kind;
    window->widget = widget;
    // The record lives on the heap, so this reference stays good after the move and when the map
    // grows.
    Window& result = *window;
    r.byWidget[widget] = &result;
    r.byHandle[result.handle] = std::move(window);
    return result;
}

CWnd* removeWindow(HWND handle)
{
    Registry& r = registry();
    auto it = r.byHandle.find(handle);
    if (it == r.byHandle.end())
        return nullptr;
    // Keeps the record alive until the function returns, while lookups by its handle already fail.
    std::unique_ptr<Window> window = std::move(it->second);
    r.byHandle.erase(it);
    r.byWidget.erase(window->widget);
    if (Window* parent = findWindow(window->parent))
        std::erase(parent->children, handle);
    if (window->standIn)
        window->standIn->m_hWnd = nullptr;
    CWnd* object = window->object;
    if (object)
        object->m_hWnd = nullptr;
    return object;
}

Window* findWindow(HWND handle)
{
    if (!handle)
        return nullptr;
    Registry& r = registry();
    auto it = r.byHandle.find(handle);
    return it == r.byHandle.end() ? nullptr : it->second.get();
}

Window* windowOfWidget(const QObject* object)
{
    Registry& r = registry();
    auto it = r.byWidget.find(object);
    return it == r.byWidget.end() ? nullptr : it->second;
}

Window* enclosingWindow(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (Window* window = windowOfWidget(object))
            return window;
        // A top-level widget without a record ends the search, so a popup or box is not taken for
        // part of the window that is its Qt parent.
        if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow())
            return nullptr;
    }
    return nullptr;
}

Window* topLevelOf(Window& window)
{
    Window* w = &window;
    while (w && w->isChild())
        w = findWindow(w->parent);
    return w;
}

QWidget* ownerWidget(CWnd* parent)
{
    if (parent) {
        // A parent whose window is gone falls through to the active window, just as a null parent
        // does.
        if (Window* w = findWindow(parent->GetSafeHwnd()))
            return w->widget->window();
    }
    return QApplication::activeWindow();
}

}
