#pragma once

// The layer's menu behind an HMENU: a Qt popup menu whose entries carry
// their command ids.

#include <winsys/WinTypes.h>

#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>

class CMenu;
class QAction;
class QWidget;

namespace winsys {

class Menu {
public:
    // The popup is a child of parent, and goes with it, when parent is given.
    explicit Menu(QWidget* parent = nullptr);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    HMENU handle() const { return m_handle; }
    QMenu* popup() const { return m_popup; }
    // The object of the menu, made on first use; it lives as long as the menu.
    CMenu& object();

    bool append(UINT flags, UINT_PTR id, const char* text);
    void clear();
    int count() const;
    // The entry by command id or by position; null when there is none.
    QAction* find(UINT item, UINT flags) const;

    // Called with the entry's id when the user chooses it.
    std::function<void(UINT id)> chosen;

private:
    HMENU m_handle;
    QPointer<QMenu> m_popup;
    bool m_ownsPopup;
    QMetaObject::Connection m_triggered;
    std::unique_ptr<CMenu> m_standIn;
};

Menu* findMenu(HMENU handle);
// The menu whose popup that is, or null.
Menu* findMenuOfPopup(const QMenu* popup);

// The id an entry carries.
UINT menuEntryId(const QAction* action);

}
