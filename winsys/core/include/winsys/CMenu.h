#pragma once

// A menu, such as a window's system menu, an edit control's context menu,
// or a submenu made for one of them.

#include <winsys/CObject.h>
#include <winsys/CString.h>

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_RADIOCHECK = 0x0200;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    // Destroys a menu made by CreatePopupMenu that was neither appended to
    // another nor detached.
    ~CMenu() override;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    // The object of a menu; null for a handle that is no menu.
    static CMenu* FromHandle(HMENU menu);

    // Makes an empty menu, to be appended to another with MF_POPUP.
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    HMENU Detach();

    // Appends a text entry (MF_STRING, optionally MF_GRAYED, MF_CHECKED and
    // MF_RADIOCHECK, which draws the check as a radio mark and groups a run
    // of such entries), a submenu (MF_POPUP, with the submenu's handle as
    // id; the menu takes it over) or a separator (MF_SEPARATOR, with no id
    // and no text). Text after a tab is the entry's key, shown at its right.
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    // The submenu at position, or null.
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const;
    // The id of the entry at position; 0 for a separator, 0xFFFFFFFF past the end.
    UINT GetMenuItemID(int position) const;
    // The text of an entry, by id (MF_BYCOMMAND) or by position (MF_BYPOSITION).
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // The flags of an entry, by id or by position: MF_GRAYED for one that
    // cannot be chosen, MF_CHECKED, MF_SEPARATOR; 0xFFFFFFFF when there is none.
    UINT GetMenuState(UINT item, UINT flags) const;
};
