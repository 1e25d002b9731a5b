/*
 * Builds and opens an edit control's context menu. The menu object is made once per control and
 * kept in its record, while its entries are refilled at every opening. The parent may then add
 * entries before the popup appears. A chosen entry comes back through the menu's callback, which
 * routes it by id to the control or the parent.
 */
#include "EditMenu.h"

#include "Dispatch.h"
#include "EditControl.h"
#include "Menu.h"
#include "Window.h"

#include "textview/ByteTextView.h"

#include <winsys/CMenu.h>

namespace winsys {

namespace {

UINT enabledIf(bool applies)
{
    return MF_STRING | (applies ? MF_ENABLED : MF_GRAYED);
}

Menu& menuOf(Window& edit)
{
    if (!edit.contextMenu) {
        edit.contextMenu = std::make_unique<Menu>(edit.widget);
        // The callback captures handles and not the record, because it runs later, when a
        // reference to the record might no longer be valid.
        const HWND handle = edit.handle;
        const HWND parent = edit.parent;
        QMenu* popup = edit.contextMenu->popup();
        edit.contextMenu->chosen = [handle, parent, popup](UINT id) {
            // The edit control's own entries go to it, the parent's to the parent.
            if (isEditControlMessage(id))
                sendMessageFrom(popup, handle, id, 0, id == EM_SETSEL ? -1 : 0);
            else
                sendMessageFrom(popup, parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
        };
    }
    return *edit.contextMenu;
}

}

void openEditMenu(Window& edit, QPoint screenPoint)
{
    auto& view = *static_cast<ByteTextView*>(edit.widget);
    const bool selection = view.hasSelection();
    const bool editable = !view.isReadOnly();
    // With empty text both ends are 0, so this holds and Select All is greyed.
    const bool allSelected = view.selectionStart() == 0 && view.selectionEnd() == view.textLength();
    // The entries are made anew each time, since their states change with the text.
    Menu& menu = menuOf(edit);
    menu.clear();
    menu.append(enabledIf(view.canUndo()), WM_UNDO, "&Undo\tCtrl+Z");
    menu.append(MF_SEPARATOR, 0, nullptr);
    menu.append(enabledIf(selection && editable), WM_CUT, "Cu&t\tCtrl+X");
    menu.append(enabledIf(selection), WM_COPY, "&Copy\tCtrl+C");
    menu.append(enabledIf(view.canPaste()), WM_PASTE, "&Paste\tCtrl+V");
    menu.append(enabledIf(selection && editable), WM_CLEAR, "&Delete");
    menu.append(MF_SEPARATOR, 0, nullptr);
    menu.append(enabledIf(!allSelected), EM_SETSEL, "Select &All\tCtrl+A");
    // Taken before the parent is called, since afterwards the menu may be gone and only its handle
    // can be looked up. Neither edit nor menu may be read until that check has passed.
    const HMENU handle = menu.handle();
    if (edit.parent)
        sendMessage(edit.parent, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(handle), MAKELPARAM(0, FALSE));
    // The parent's handler may have destroyed the control and its menu.
    if (findMenu(handle) != &menu)
        return;
    // QMenu::popup returns at once, so the choice arrives after this function has ended.
    if (QMenu* popup = menu.popup())
        popup->popup(screenPoint);
}

}
