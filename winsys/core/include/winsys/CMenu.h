#pragma once

// A menu, such as a window's system menu.

#include <winsys/CObject.h>
#include <winsys/CString.h>

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    HMENU m_hMenu = nullptr;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    // The object of a menu; null for a handle that is no menu.
    static CMenu* FromHandle(HMENU menu);

    // Appends a text entry (MF_STRING, optionally MF_GRAYED or MF_CHECKED)
    // or a separator (MF_SEPARATOR, with no id and no text).
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    int GetMenuItemCount() const;
    // The id of the entry at position; 0 for a separator, 0xFFFFFFFF past the end.
    UINT GetMenuItemID(int position) const;
    // The text of an entry, by id (MF_BYCOMMAND) or by position (MF_BYPOSITION).
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // The flags of an entry, by id or by position: MF_GRAYED for one that
    // cannot be chosen, MF_CHECKED, MF_SEPARATOR; 0xFFFFFFFF when there is none.
    UINT GetMenuState(UINT item, UINT flags) const;
};
