/*
 * Puts an HMENU in front of a Qt popup menu and keeps a process-wide table from handle to menu.
 * The constructor enters the menu and the destructor takes it out, so findMenu and findMenuOfPopup
 * see live menus only. Each command entry keeps its id in the QAction's data; when Qt reports a
 * triggered action, the id is read back and passed to chosen. A parent widget may delete the popup
 * before the menu goes, so the methods that use the popup test the QPointer first.
 */
#include "Menu.h"

#include <winsys/CMenu.h>

#include <QAction>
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

HMENU nextHandle()
{
    // The first handle is 0x2004, the next 0x2008. Numbers are not reused, so a stale handle does
    // not find a later menu.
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
    // The lambda captures this, so the connection is kept for the destructor to cut: a popup with
    // a parent outlives the menu.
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
    // The CMenu is destroyed after this body, and by then it must no longer name the dead handle.
    if (m_standIn)
        m_standIn->m_hMenu = nullptr;
    QObject::disconnect(m_triggered);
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
    // A separator ignores the id, the text and the other flags.
    if (flags & MF_SEPARATOR) {
        m_popup->addSeparator();
        return true;
    }
    QAction* action = m_popup->addAction(QString::fromLatin1(text ? text : ""));
    action->setData(static_cast<qulonglong>(id));
    action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
    if (flags & MF_CHECKED) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    return true;
}

void Menu::clear()
{
    if (m_popup)
        m_popup->clear();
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
    // Positions start at 0 and count separators; a position past the end gives null.
    if (flags & MF_BYPOSITION)
        return item < static_cast<UINT>(actions.size()) ? actions[item] : nullptr;
    for (QAction* action : actions) {
        // Separators report id 0, so they are skipped lest a search for id 0 stop at one.
        if (!action->isSeparator() && menuEntryId(action) == item)
            return action;
    }
    return nullptr;
}

Menu* findMenu(HMENU handle)
{
    auto it = menus().find(handle);
    return it == menus().end() ? nullptr : it->second;
}

Menu* findMenuOfPopup(const QMenu* popup)
{
    for (const auto& [handle, menu] : menus()) {
        // A menu whose popup is gone returns null from popup(), so a null argument must not be
        // compared.
        if (popup && menu->popup() == popup)
            return menu;
    }
    return nullptr;
}

UINT menuEntryId(const QAction* action)
{
    return action->isSeparator() ? 0 : static_cast<UINT>(action->data().toULongLong());
}

}
