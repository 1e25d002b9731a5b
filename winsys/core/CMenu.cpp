/*
 * Wraps a menu handle in an object. Methods look the handle up again on each call, so a handle
 * without a menu gives a failure value instead of a stale access. The objects returned by
 * FromHandle and GetSubMenu belong to the menus they stand for, and callers must not delete them.
 */
#include <winsys/CMenu.h>

#include "Menu.h"
#include "WindowText.h"

#include <QAction>

#include <utility>

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu* CMenu::FromHandle(HMENU menu)
{
    winsys::Menu* m = winsys::findMenu(menu);
    return m ? &m->object() : nullptr;
}

CMenu::~CMenu()
{
    // A menu that should outlive this object must be detached first.
    DestroyMenu();
}

BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_hMenu = winsys::createFreeMenu();
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    const bool destroyed = m_hMenu && winsys::destroyFreeMenu(m_hMenu);
    // The handle is dropped only when the menu was really destroyed; otherwise the object goes on
    // referring to it.
    if (destroyed)
        m_hMenu = nullptr;
    return destroyed;
}

HMENU CMenu::Detach()
{
    return std::exchange(m_hMenu, nullptr);
}

CMenu* CMenu::GetSubMenu(int position) const
{
    const winsys::Menu* menu = winsys::findMenu(m_hMenu);
    winsys::Menu* submenu = menu ? menu->submenuAt(position) : nullptr;
    return submenu ? &submenu->object() : nullptr;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text)
{
    winsys::Menu* menu = winsys::findMenu(m_hMenu);
    return menu && menu->append(flags, id, text);
}

int CMenu::GetMenuItemCount() const
{
    const winsys::Menu* menu = winsys::findMenu(m_hMenu);
    return menu ? menu->count() : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    const winsys::Menu* menu = winsys::findMenu(m_hMenu);
    // A negative position is refused before the cast, which would turn -1 into 4294967295.
    const QAction* action = menu && position >= 0 ? menu->find(static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return action ? winsys::menuEntryId(action) : 0xFFFFFFFF;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const winsys::Menu* menu = winsys::findMenu(m_hMenu);
    const QAction* action = menu ? menu->find(item, flags) : nullptr;
    if (!action)
        return 0xFFFFFFFF;
    if (action->isSeparator())
        return MF_SEPARATOR;
    // MF_ENABLED is 0, so an enabled, unchecked entry yields 0, and a missing entry needs the
    // distinct 0xFFFFFFFF. A greyed, checked entry yields 1 | 8 = 9.
    return (action->isEnabled() ? MF_ENABLED : MF_GRAYED) | (action->isChecked() ? MF_CHECKED : 0);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const winsys::Menu* menu = winsys::findMenu(m_hMenu);
    const QAction* action = menu ? menu->find(item, flags) : nullptr;
    // A missing entry empties the caller's string, so the length returned is 0.
    text = action ? winsys::toBytes(action->text()).c_str() : "";
    return text.GetLength();
}
