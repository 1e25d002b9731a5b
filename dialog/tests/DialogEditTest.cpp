// The edit view's habits as a Linux text box: its context menu, on a right
// click or the context-menu key, and one level of undo, from Ctrl+Z or the
// menu, of typing, cutting, pasting and deleting (the undo of a switch is
// in DialogKeysTest). A right click on the dialog's background still opens
// the system menu.

#include "DialogFixture.h"

#include <winsys/CMenu.h>

#include <functional>
#include <string>

namespace {

using winsys::test::Key;

class DialogEditTest : public MainDialogTest {
public:
    // Runs before the base fixture is torn down, and closes a menu that a failed assertion left
    // open.
    ~DialogEditTest() override { winsys::test::closePopupMenu(); }

    HWND edit() const { return item(IDC_TEXT_VIEW); }
    void press(Key key) { winsys::test::pressKey(edit(), key); }

    // Opens the menu by a right click inside the edit view and leaves it open; the caller chooses
    // an entry or closes it.
    CMenu* editMenu()
    {
        winsys::test::rightClick(edit(), { 30, 30 });
        return CMenu::FromHandle(winsys::test::openPopupMenu());
    }
};

constexpr const char* kShown = "4196278188; 4196278189";

TEST_F(DialogEditTest, RightClicksOpenTheEditMenuInTheEditViewAndTheSystemMenuOnTheBackground)
{
    // The clipboard outlives a single test, so it is emptied here for the paste entry to be
    // grayed.
    winsys::test::setClipboardText("");
    CMenu* menu = editMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 15);
    // The hint, with nothing selected, nothing to undo and nothing to paste.
    const std::pair<UINT, UINT> states[] = {
        { WM_UNDO, MF_GRAYED }, { WM_CUT, MF_GRAYED }, { WM_COPY, MF_GRAYED },
        { WM_PASTE, MF_GRAYED }, { WM_CLEAR, MF_GRAYED }, { EM_SETSEL, MF_ENABLED },
    };
    for (const auto& [id, state] : states)
        EXPECT_EQ(menu->GetMenuState(id, MF_BYCOMMAND), state) << id;
    winsys::test::closePopupMenu();

    press(Key::Menu);
    // Compares the CMenu pointers, so the key has to bring up the same menu as the click did, not
    // just an equal one.
    EXPECT_EQ(CMenu::FromHandle(winsys::test::openPopupMenu()), menu) << "the context-menu key";
    winsys::test::closePopupMenu();

    CRect client;
    m_dialog.GetClientRect(&client);
    // The point is 8 pixels above the client area's bottom edge, on the dialog itself and not on
    // the edit view.
    winsys::test::rightClick(m_dialog.m_hWnd, { 20, client.bottom - 8 });
    EXPECT_EQ(winsys::test::openPopupMenu(), m_dialog.GetSystemMenu(FALSE)->GetSafeHmenu());
}

struct UndoCase {
    const char* name;
    std::function<void(DialogEditTest&)> edit;
    std::string edited;
    // How the undo is asked for, independent of how the edit was made: the cut from the keys is
    // undone by key, the single deleted character from the menu.
    bool undoFromTheMenu;
};

TEST_F(DialogEditTest, UndoTakesBackTypingCuttingPastingAndDeletingAndThenRedoesThem)
{
    // An ASSERT returns from this lambda only, so the test goes on after a menu that did not open,
    // and the text comparisons that follow report it.
    const auto chooseFromTheMenu = [](DialogEditTest& t, UINT id) {
        CMenu* menu = t.editMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(winsys::test::chooseMenuEntry(menu->GetSafeHmenu(), id));
    };
    // The paste and the single delete count on the caret standing at the start after a drop:
    // Delete takes the leading 4 and leaves "196278188; 4196278189". Typing presses End first for
    // that reason.
    const UndoCase cases[] = {
        { "typing at the end", [](DialogEditTest& t) { t.press(Key::End); winsys::test::typeText(t.edit(), "; 16"); },
          std::string(kShown) + "; 16", false },
        { "cutting everything", [](DialogEditTest& t) { t.press(Key::SelectAll); t.press(Key::Cut); }, "", false },
        { "cutting from the menu", [&](DialogEditTest& t) { t.press(Key::SelectAll); chooseFromTheMenu(t, WM_CUT); }, "", true },
        { "pasting at the start", [](DialogEditTest& t) { winsys::test::setClipboardText("7; "); t.press(Key::Paste); },
          std::string("7; ") + kShown, false },
        { "pasting from the menu", [&](DialogEditTest& t) { winsys::test::setClipboardText("7; "); chooseFromTheMenu(t, WM_PASTE); },
          std::string("7; ") + kShown, true },
        { "deleting a character", [](DialogEditTest& t) { t.press(Key::Delete); }, std::string(kShown).substr(1), true },
        { "deleting from the menu", [&](DialogEditTest& t) { t.press(Key::SelectAll); chooseFromTheMenu(t, WM_CLEAR); }, "", false },
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh drop gives each case the same starting text, whatever the case before left
        // behind.
        dropOnEditView("FA1E1FAC, FA1E1FAD");
        ASSERT_EQ(shown(), kShown);
        c.edit(*this);
        ASSERT_EQ(shown(), c.edited);
        // With one level of undo, the second undo takes back the first. For the paste, "7;
        // 4196278188; 4196278189" goes back to the text without "7; ", then returns with it.
        for (const std::string& expected : { std::string(kShown), c.edited }) {
            if (c.undoFromTheMenu)
                chooseFromTheMenu(*this, WM_UNDO);
            else
                press(Key::Undo);
            EXPECT_EQ(shown(), expected);
        }
    }
}

}
