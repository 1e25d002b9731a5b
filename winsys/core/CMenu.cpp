#include <winsys/CMenu.h>

#include "core/Menu.h"
#include "core/WindowText.h"

#include <QAction>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu()
{
    if (m_owner)
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    winsys::Menu* m = winsys::findMenu(menu);
    return m ? &m->object() : nullptr;
}

BOOL CMenu::CreatePopupMenu()
{
    if (m_hMenu)
        return FALSE;
    auto* menu = new winsys::Menu();
    menu->attach(this);
    m_hMenu = menu->handle();
    m_owner = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    winsys::Menu* menu = winsys::findMenu(m_hMenu);
    if (!menu || !m_owner)
        return FALSE;
    m_owner = false;
    delete menu;
    return TRUE;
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
    const QAction* action = menu && position >= 0 ? menu->find(static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return action ? winsys::menuEntryId(action) : 0xFFFFFFFF;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const winsys::Menu* menu = winsys::findMenu(m_hMenu);
    const QAction* action = menu ? menu->find(item, flags) : nullptr;
    text = action ? winsys::toBytes(action->text()).c_str() : "";
    return text.GetLength();
}

int CMenu::GetMenuString(UINT item, LPTSTR buffer, int bufferSize, UINT flags) const
{
    CString text;
    GetMenuString(item, text, flags);
    if (!buffer || bufferSize <= 0)
        return text.GetLength();
    const int length = std::min(text.GetLength(), bufferSize - 1);
    std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    winsys::Menu* menu = winsys::findMenu(m_hMenu);
    QAction* action = menu ? menu->find(item, enable & MF_BYPOSITION) : nullptr;
    if (!action)
        return 0xFFFFFFFF;
    const UINT previous = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    action->setEnabled((enable & (MF_GRAYED | MF_DISABLED)) == 0);
    return previous;
}
