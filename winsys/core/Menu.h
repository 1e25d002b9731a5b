#pragma once

// The layer's menu behind an HMENU: a Qt popup menu whose entries carry
// their command ids. A menu owns the submenus appended to it; a menu made
// on its own (CMenu::CreatePopupMenu) waits in the registry of free menus
// until it is appended to another or destroyed.

#include <winsys/WinTypes.h>

#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class CMenu;
class QAction;
class QActionGroup;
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

    // Appends an entry; with MF_POPUP, id is the handle of a free menu,
    // which this menu takes over.
    bool append(UINT flags, UINT_PTR id, const char* text);
    void clear();
    int count() const;
    // The entry by command id, in this menu or its submenus, or by position
    // in this menu; null when there is none.
    QAction* find(UINT item, UINT flags) const;
    // The submenu at position, or null.
    Menu* submenuAt(int position) const;

    // Called with the entry's id when the user chooses it.
    std::function<void(UINT id)> chosen;

private:
    HMENU m_handle;
    QPointer<QMenu> m_popup;
    bool m_ownsPopup;
    QMetaObject::Connection m_triggered;
    std::unique_ptr<CMenu> m_standIn;
    std::vector<std::unique_ptr<Menu>> m_submenus;
    // The group of the radio entries appended last in a row, if the last
    // entry is one.
    QActionGroup* m_radioGroup = nullptr;
};

// A menu of its own, held in the registry of free menus; its handle.
HMENU createFreeMenu();
// Destroys a free menu; false for a handle that is none.
bool destroyFreeMenu(HMENU handle);

Menu* findMenu(HMENU handle);
// The menu whose popup that is, or null.
Menu* findMenuOfPopup(const QMenu* popup);

// The id an entry carries.
UINT menuEntryId(const QAction* action);

}
