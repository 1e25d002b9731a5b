// The bases and the view without a mouse: the edit view's menu has From, To
// and Show submenus whose radio entries mirror the buttons, and F5 to F9
// with and without Shift choose the same wherever the focus is.

#include "DialogFixture.h"

#include <winsys/CMenu.h>

#include <string>

namespace {

using winsys::test::Key;

class DialogKeysTest : public MainDialogTest {
public:
    ~DialogKeysTest() override { winsys::test::closePopupMenu(); }

    void pressOn(HWND window, Key key)
    {
        winsys::test::pressKey(window, key);
        waitForConversion();
    }

    CMenu* editMenu()
    {
        winsys::test::rightClick(item(IDC_TEXT_VIEW), { 30, 30 });
        return CMenu::FromHandle(winsys::test::openPopupMenu());
    }

    void choose(UINT id)
    {
        CMenu* menu = editMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(winsys::test::chooseMenuEntry(menu->GetSafeHmenu(), id)) << id;
        waitForConversion();
    }
};

struct Choice {
    Key key;
    int id;
    const char* shown;
};

// "10" dropped, read and written in each base; every choice leaves the
// other group as the one before it left it.
const Choice kChoices[] = {
    { Key::F5, IDC_TO_HEX, "0x10" },
    { Key::F7, IDC_TO_OCT, "020" },
    { Key::ShiftF6, IDC_FROM_DEC, "012" },
    { Key::F8, IDC_TO_BIN, "00000000000000000000000000001010" },
    { Key::ShiftF8, IDC_FROM_BIN, "00000000000000000000000000000010" },
    { Key::ShiftF7, IDC_FROM_OCT, "00000000000000000000000000001000" },
    { Key::F6, IDC_TO_DEC, "8" },
    { Key::ShiftF5, IDC_FROM_HEX, "16" },
};

TEST_F(DialogKeysTest, EachKeyChoosesItsBaseWhereverTheFocusIs)
{
    dropOnEditView("10");
    const int focusOn[] = { IDC_TEXT_VIEW, IDOK, IDC_SHOW_CONVERTED, IDC_FROM_HEX };
    for (const int focus : focusOn) {
        SCOPED_TRACE(focus);
        m_dialog.GetDlgItem(focus)->SetFocus();
        for (const Choice& c : kChoices) {
            SCOPED_TRACE(c.id);
            pressOn(::GetFocus(), c.key);
            EXPECT_EQ(shown(), c.shown);
            EXPECT_TRUE(checked(c.id));
            EXPECT_EQ(::GetFocus(), item(focus)) << "the key moved the focus";
        }
    }
}

TEST_F(DialogKeysTest, EachMenuEntryChoosesItsBaseAndShowsTheButtonsState)
{
    dropOnEditView("10");
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(c.id);
        choose(static_cast<UINT>(c.id));
        EXPECT_EQ(shown(), c.shown);
        EXPECT_TRUE(checked(c.id));
        CMenu* menu = editMenu();
        ASSERT_NE(menu, nullptr);
        for (int id = IDC_FROM_HEX; id <= IDC_SHOW_CONVERTED; ++id)
            EXPECT_EQ(menu->GetMenuState(static_cast<UINT>(id), MF_BYCOMMAND), checked(id) ? MF_CHECKED : MF_ENABLED)
                << id;
        winsys::test::closePopupMenu();
    }
}

// The submenus come after the editing entries, with Open and Save As, and
// each has an access key.
TEST_F(DialogKeysTest, TheEditMenuEndsWithOpenSaveAsAndTheThreeSubmenus)
{
    CMenu* menu = editMenu();
    ASSERT_NE(menu, nullptr);
    const int count = menu->GetMenuItemCount();
    ASSERT_EQ(count, 15);
    EXPECT_EQ(menu->GetMenuItemID(9), ID_FILE_OPEN);
    EXPECT_EQ(menu->GetMenuItemID(10), ID_FILE_SAVE_AS);
    const struct {
        int position;
        const char* title;
        int first;
        int entries;
    } submenus[] = {
        { 12, "&From", IDC_FROM_HEX, 4 },
        { 13, "T&o", IDC_TO_HEX, 4 },
        { 14, "&Show", IDC_SHOW_ORIGINAL, 2 },
    };
    for (const auto& s : submenus) {
        SCOPED_TRACE(s.title);
        CString title;
        menu->GetMenuString(static_cast<UINT>(s.position), title, MF_BYPOSITION);
        EXPECT_EQ(title, s.title);
        const CMenu* sub = menu->GetSubMenu(s.position);
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(sub->GetMenuItemCount(), s.entries);
        for (int i = 0; i < s.entries; ++i) {
            EXPECT_EQ(sub->GetMenuItemID(i), static_cast<UINT>(s.first + i));
            CString label;
            sub->GetMenuString(static_cast<UINT>(i), label, MF_BYPOSITION);
            EXPECT_EQ(label.str()[0], '&') << label.str();
        }
    }
}

// Original disables the base buttons, and with them their keys and entries;
// F9 and the Show entries switch back and forth.
TEST_F(DialogKeysTest, WhileOriginalIsShownTheBaseKeysAndEntriesDoNothing)
{
    dropOnEditView("10");
    pressOn(item(IDC_TEXT_VIEW), Key::F9);
    ASSERT_TRUE(checked(IDC_SHOW_ORIGINAL));
    ASSERT_EQ(shown(), "10");
    EXPECT_FALSE(enabled(IDC_TO_HEX));
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(c.id);
        pressOn(item(IDC_TEXT_VIEW), c.key);
        EXPECT_EQ(shown(), "10");
        EXPECT_TRUE(checked(IDC_FROM_HEX));
        EXPECT_TRUE(checked(IDC_TO_DEC));
    }
    CMenu* menu = editMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuState(IDC_TO_HEX, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_FALSE(winsys::test::chooseMenuEntry(menu->GetSafeHmenu(), IDC_TO_HEX));
    EXPECT_EQ(menu->GetMenuState(IDC_SHOW_ORIGINAL, MF_BYCOMMAND), MF_CHECKED);
    winsys::test::closePopupMenu();

    choose(IDC_SHOW_CONVERTED);
    EXPECT_EQ(shown(), "16");
    EXPECT_TRUE(checked(IDC_SHOW_CONVERTED));
    EXPECT_TRUE(enabled(IDC_TO_HEX));
    choose(IDC_SHOW_ORIGINAL);
    EXPECT_EQ(shown(), "10");
    pressOn(item(IDOK), Key::F9);
    EXPECT_EQ(shown(), "16");
    EXPECT_TRUE(checked(IDC_SHOW_CONVERTED));
}

// What the user typed goes with a switch, and Ctrl+Z brings it back; Ctrl+Z
// again shows the switch's text. A text that was not edited is not kept.
TEST_F(DialogKeysTest, UndoAfterASwitchBringsBackTheTypedText)
{
    dropOnEditView("10");
    const HWND edit = item(IDC_TEXT_VIEW);
    pressOn(edit, Key::End);
    winsys::test::typeText(edit, "; 20");
    ASSERT_EQ(shown(), "16; 20");
    struct Switch {
        const char* name;
        Key key;
        const char* shown;
    };
    const Switch switches[] = {
        { "a base", Key::F5, "0x10" },
        { "to Original", Key::F9, "10" },
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        pressOn(edit, s.key);
        ASSERT_EQ(shown(), s.shown);
        pressOn(edit, Key::Undo);
        EXPECT_EQ(shown(), "16; 20");
        pressOn(edit, Key::Undo);
        EXPECT_EQ(shown(), s.shown);
        pressOn(edit, Key::Undo);
    }
    // Back in the typed text, the menu's Undo takes the switch back too.
    pressOn(edit, Key::F9);
    ASSERT_EQ(shown(), "0x10");
    choose(IDC_TO_OCT);
    ASSERT_EQ(shown(), "020");
    choose(WM_UNDO);
    EXPECT_EQ(shown(), "16; 20");

    dropOnEditView("FF");
    pressOn(edit, Key::F6);
    ASSERT_EQ(shown(), "255");
    CMenu* menu = editMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuState(WM_UNDO, MF_BYCOMMAND), MF_GRAYED) << "an unedited text was kept";
}

}
