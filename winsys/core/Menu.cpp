/*
 * Keeps the menus behind HMENU handles, each wrapping a Qt popup whose actions store the command
 * ids. One registry finds every living menu by handle without owning it; a second owns the menus
 * not yet appended anywhere. Appending a submenu moves its ownership from that second registry
 * into the parent menu, while its handle stays valid. A choice travels from the popup's triggered
 * signal through menuEntryId to the chosen callback.
 */
#include "Menu.h"

#include <winsys/CMenu.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <cstdint>
#include <unordered_map>

namespace winsys {

namespace {

// Never destroyed, like the registry of the windows whose system menus it holds.
std::unordered_map<HMENU, Menu*>& menus()
{
    static auto* instance = new std::unordered_map<HMENU, Menu*>;
    return *instance;
}

std::unordered_map<HMENU, std::unique_ptr<Menu>>& freeMenus()
{
    static auto* instance = new std::unordered_map<HMENU, std::unique_ptr<Menu>>;
    return *instance;
}

HMENU nextHandle()
{
    // Handles only count up, the first being 0x2004, so a stale handle does not find a newer menu.
    static std::uintptr_t serial = 0x2000;
    serial += 4;
    return reinterpret_cast<HMENU>(serial);
}

}

Menu::Menu(QWidget* parent)
    : m_handle(nextHandle())
    , m_popup(new QMenu(parent))
    , m_ownsPopup(parent == nullptr)
{
    menus()[m_handle] = this;
    // Qt also emits triggered on the menus from which a submenu was opened, so the outermost
    // menu's handler hears the choices made in its submenus.
    m_triggered = QObject::connect(m_popup, &QMenu::triggered, m_popup, [this](QAction* action) {
        // The handler may destroy the window and this menu with it.
        const std::function<void(UINT)> handler = chosen;
        if (handler)
            handler(menuEntryId(action));
    });
}

Menu::~Menu()
{
    menus().erase(m_handle);
    if (m_standIn)
        m_standIn->m_hMenu = nullptr;
    // A popup with a parent can outlive this menu, and the connected lambda holds this.
    QObject::disconnect(m_triggered);
    // An appended submenu still owns its popup although that now has a parent. If the parent popup
    // was deleted first, it took this one along, the QPointer is null and the delete does nothing.
    if (m_ownsPopup)
        delete m_popup.data();
}

CMenu& Menu::object()
{
    if (!m_standIn) {
        m_standIn = std::make_unique<CMenu>();
        m_standIn->m_hMenu = m_handle;
    }
    return *m_standIn;
}

bool Menu::append(UINT flags, UINT_PTR id, const char* text)
{
    if (!m_popup)
        return false;
    const QString label = QString::fromLatin1(text ? text : "");
    // Any other entry, a separator included, ends a run of radio entries, so the next radio entry
    // starts a new group.
    if (!(flags & MF_RADIOCHECK))
        m_radioGroup = nullptr;
    if (flags & MF_SEPARATOR) {
        m_popup->addSeparator();
        return true;
    }
    QAction* action = nullptr;
    if (flags & MF_POPUP) {
        const auto handle = reinterpret_cast<HMENU>(id);
        auto free = freeMenus().find(handle);
        // Only a free menu can be appended: one that already has a parent menu has left this
        // registry, and its handle gives false here.
        if (free == freeMenus().end() || !free->second->m_popup)
            return false;
        // Taken out before the erase, which would otherwise destroy the menu.
        std::unique_ptr<Menu> submenu = std::move(free->second);
        freeMenus().erase(free);
        // Qt finds the menus an entry's choice closes through the popups' parents.
        QMenu* popup = submenu->m_popup.data();
        popup->setParent(m_popup.data(), Qt::Popup);
        popup->setTitle(label);
        action = m_popup->addMenu(popup);
        m_submenus.push_back(std::move(submenu));
    } else {
        action = m_popup->addAction(label);
        action->setData(static_cast<qulonglong>(id));
    }
    action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
    // A run of radio entries is one exclusive group, drawn with round marks.
    if (flags & MF_RADIOCHECK) {
        if (!m_radioGroup)
            m_radioGroup = new QActionGroup(m_popup);
        m_radioGroup->addAction(action);
    }
    // A radio entry is checkable even when it starts unmarked, so that the mark can move to it
    // within its group.
    if (flags & (MF_CHECKED | MF_RADIOCHECK)) {
        action->setCheckable(true);
        action->setChecked(flags & MF_CHECKED);
    }
    return true;
}

void Menu::clear()
{
    m_radioGroup = nullptr;
    if (m_popup) {
        m_popup->clear();
        // QMenu::clear removes the actions but not the groups, which are children of the popup and
        // would pile up with each refill.
        for (QActionGroup* group : m_popup->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
            delete group;
    }
    m_submenus.clear();
}

int Menu::count() const
{
    return m_popup ? static_cast<int>(m_popup->actions().size()) : 0;
}

QAction* Menu::find(UINT item, UINT flags) const
{
    if (!m_popup)
        return nullptr;
    const QList<QAction*> actions = m_popup->actions();
    if (flags & MF_BYPOSITION)
        return item < static_cast<UINT>(actions.size()) ? actions[item] : nullptr;
    // Entries of this menu win over those of submenus with the same id. Separators are passed over
    // because menuEntryId gives 0 for them, which would match a search for id 0.
    for (QAction* action : actions) {
        if (!action->isSeparator() && !action->menu() && menuEntryId(action) == item)
            return action;
    }
    for (const auto& submenu : m_submenus) {
        if (QAction* action = submenu->find(item, flags))
            return action;
    }
    return nullptr;
}

Menu* Menu::submenuAt(int position) const
{
    // A negative position becomes a huge unsigned one, -1 being 0xFFFFFFFF, and so fails the range
    // check in find.
    const QAction* action = find(static_cast<UINT>(position), MF_BYPOSITION);
    if (!action || !action->menu())
        return nullptr;
    for (const auto& submenu : m_submenus) {
        if (submenu->popup() == action->menu())
            return submenu.get();
    }
    return nullptr;
}

HMENU createFreeMenu()
{
    auto menu = std::make_unique<Menu>();
    const HMENU handle = menu->handle();
    freeMenus()[handle] = std::move(menu);
    return handle;
}

bool destroyFreeMenu(HMENU handle)
{
    // An appended menu is no longer in this registry, so its handle gives false and its parent
    // menu keeps it.
    return freeMenus().erase(handle) != 0;
}

Menu* findMenu(HMENU handle)
{
    auto it = menus().find(handle);
    return it == menus().end() ? nullptr : it->second;
}

Menu* findMenuOfPopup(const QMenu* popup)
{
    for (const auto& [handle, menu] : menus()) {
        if (popup && menu->popup() == popup)
            return menu;
    }
    return nullptr;
}

UINT menuEntryId(const QAction* action)
{
    if (action->menu())
        return 0xFFFFFFFF;
    return action->isSeparator() ? 0 : static_cast<UINT>(action->data().toULongLong());
}

}
