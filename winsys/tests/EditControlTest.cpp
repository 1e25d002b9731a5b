// An edit control's own commands: its context menu, opened by a right click
// or the context-menu key, with each entry enabled only when it applies, and
// the messages that the entries send (WM_UNDO, WM_CUT, WM_COPY, WM_PASTE,
// WM_CLEAR, EM_SETSEL), which a program may send as well.

#include "CoreTestKit.h"

#include "textview/ByteTextView.h"

#include <winsys/CMenu.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include <string>
#include <vector>

namespace {

using coretest::widgetOf;
using winsys::test::Key;

// The id of the Edit item in coretest::radioDialog(); the two must stay the same, or the
// constructor finds no control.
constexpr int kEditId = 1000;

// Builds and shows a new radio dialog for each test and keeps its edit control twice: as a window
// handle for messages and as the widget behind it, to read text, selection and caret. Both belong
// to the dialog.
class EditControlTest : public testing::Test {
protected:
    EditControlTest()
    {
        // An EXPECT, since googletest's ASSERT macros cannot be used in a constructor; after a
        // failure the lines below still run.
        EXPECT_TRUE(m_dialog.Create(coretest::kRadioDialogId));
        m_dialog.ShowWindow(SW_SHOW);
        m_edit = ::GetDlgItem(m_dialog.m_hWnd, kEditId);
        // The cast is unchecked, so it relies on the edit control's widget being a ByteTextView. A
        // window that is not found gives null.
        m_view = static_cast<ByteTextView*>(widgetOf(m_edit));
    }
    // The body runs before the members are destroyed, so a menu left open, for instance by a
    // failed ASSERT, closes while the dialog still exists.
    ~EditControlTest() override { closePopup(); }

    static void closePopup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    ByteTextView& view() const { return *m_view; }

    // Sets the text and the selection as a program does.
    void show(const std::string& text, std::size_t start, std::size_t end)
    {
        ::SetWindowText(m_edit, text.c_str());
        ::SendMessage(m_edit, EM_SETSEL, start, static_cast<LPARAM>(end));
    }

    // Clicks at (20, 20) in the control's client coordinates and returns the popup that is open
    // afterwards. Callers assert that it is not null before they use it.
    CMenu* rightClickMenu()
    {
        winsys::test::rightClick(m_edit, { 20, 20 });
        return CMenu::FromHandle(winsys::test::openPopupMenu());
    }

    coretest::RecordingDialog m_dialog { coretest::kRadioDialogId };
    HWND m_edit = nullptr;
    ByteTextView* m_view = nullptr;
};

TEST_F(EditControlTest, RightClickOpensTheMenuOfTheEditingCommandsAtTheClick)
{
    show("hello", 0, 5);
    CMenu* menu = rightClickMenu();
    ASSERT_NE(menu, nullptr);
    // In menu order; a separator has id 0 and an empty text.
    const std::vector<std::pair<UINT, std::string>> entries = {
        { WM_UNDO, "&Undo\tCtrl+Z" }, { 0, "" }, { WM_CUT, "Cu&t\tCtrl+X" }, { WM_COPY, "&Copy\tCtrl+C" },
        { WM_PASTE, "&Paste\tCtrl+V" }, { WM_CLEAR, "&Delete" }, { 0, "" }, { EM_SETSEL, "Select &All\tCtrl+A" },
    };
    // Fatal on a mismatch, because the loop reads the entries by position.
    ASSERT_EQ(menu->GetMenuItemCount(), static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        EXPECT_EQ(menu->GetMenuItemID(static_cast<int>(i)), entries[i].first) << i;
        EXPECT_EQ(text.str(), entries[i].second) << i;
    }
    POINT click { 20, 20 };
    ::ClientToScreen(m_edit, &click);
    // The popup's position is in screen coordinates, hence the conversion of the click above.
    EXPECT_EQ(QApplication::activePopupWidget()->pos(), QPoint(click.x, click.y));
    // The click must not reach the dialog as a system command.
    EXPECT_TRUE(m_dialog.systemCommands.empty());
}

// The keyboard opens the menu just below the caret, wherever the mouse is.
TEST_F(EditControlTest, TheContextMenuKeyOpensItAtTheCaret)
{
    // The first line takes offsets 0 to 9 and the line feed 10, so 14 puts the caret after "sec"
    // on the second line.
    show("first line\nsecond", 14, 14);
    view().setFocus();
    winsys::test::pressKey(m_edit, Key::Menu);
    const HMENU open = winsys::test::openPopupMenu();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(CMenu::FromHandle(open)->GetMenuItemID(0), WM_UNDO);
    EXPECT_EQ(QApplication::activePopupWidget()->pos(), view().mapToGlobal(view().caretRect().bottomLeft()));
    // Shows that the caret really is below the first line, so a menu placed at the top of the
    // control would fail the check above.
    EXPECT_GT(view().caretRect().top(), 0);
}

struct StateCase {
    const char* name;
    std::string text;
    std::size_t start;
    std::size_t end;
    // Null empties the clipboard.
    const char* clipboard;
    // Makes an edit that leaves the text as it was.
    bool edited;
    bool readOnly;
    // Undo, Cut, Copy, Paste, Delete, Select All.
    std::vector<bool> enabled;
};

TEST_F(EditControlTest, EachEntryIsEnabledOnlyWhenItApplies)
{
    // In the order of StateCase::enabled, which is read by the same index.
    const UINT ids[] = { WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, EM_SETSEL };
    const StateCase cases[] = {
        { "an empty control", "", 0, 0, nullptr, false, false, { false, false, false, false, false, false } },
        { "text without a selection", "hello", 2, 2, nullptr, false, false, { false, false, false, false, false, true } },
        { "a selection", "hello", 1, 3, nullptr, false, false, { false, true, true, false, true, true } },
        { "all selected, text on the clipboard", "hello", 0, 5, "x", false, false, { false, true, true, true, true, false } },
        { "after an edit", "hello", 5, 5, nullptr, true, false, { true, false, false, false, false, true } },
        { "read-only with a selection", "hello", 1, 3, "x", false, true, { false, false, true, false, false, true } },
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one control, so read-only is lifted before the text is set and typed
        // into, and applied only afterwards.
        view().setReadOnly(false);
        if (c.clipboard)
            QGuiApplication::clipboard()->setText(c.clipboard);
        else
            QGuiApplication::clipboard()->clear();
        // Setting the text also drops the undo history, so an edit made in an earlier case does
        // not enable Undo here.
        show(c.text, c.start, c.end);
        if (c.edited) {
            // "hello" becomes "hello!" and then "hello" again: text and caret match the case, but
            // there is now something to undo.
            winsys::test::typeText(m_edit, "!");
            winsys::test::pressKey(m_edit, Key::Backspace);
        }
        view().setReadOnly(c.readOnly);
        CMenu* menu = rightClickMenu();
        ASSERT_NE(menu, nullptr);
        for (std::size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(menu->GetMenuState(ids[i], MF_BYCOMMAND), c.enabled[i] ? MF_ENABLED : MF_GRAYED) << ids[i];
        // Each case opens its own menu, so this one must be gone before the next right click.
        closePopup();
    }
}

// The text, selection and clipboard expected after the command; each case starts from "hello" with
// "ell" selected and "XY" on the clipboard.
struct CommandCase {
    const char* name;
    UINT id;
    std::string text;
    std::string selected;
    std::string clipboard;
};

// Each entry does its command on the control's text and the clipboard.
TEST_F(EditControlTest, ChoosingAnEntryDoesItsCommand)
{
    const CommandCase cases[] = {
        { "Cut", WM_CUT, "ho", "", "ell" },
        { "Copy", WM_COPY, "hello", "ell", "ell" },
        { "Paste", WM_PASTE, "hXYo", "", "XY" },
        { "Delete", WM_CLEAR, "ho", "", "XY" },
        { "Select All", EM_SETSEL, "hello", "hello", "XY" },
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew each time because Cut and Copy replace it. As "XY" differs from "ell", a
        // command that wrongly copies shows up.
        QGuiApplication::clipboard()->setText("XY");
        show("hello", 1, 4);
        CMenu* menu = rightClickMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(winsys::test::chooseMenuEntry(menu->GetSafeHmenu(), c.id));
        // Choosing an entry also closes the menu.
        EXPECT_EQ(winsys::test::openPopupMenu(), nullptr);
        EXPECT_EQ(view().text(), c.text);
        EXPECT_EQ(view().text().substr(view().selectionStart(), view().selectionEnd() - view().selectionStart()), c.selected);
        EXPECT_EQ(winsys::test::clipboardText(), c.clipboard);
    }
}

// Undo from the menu, as from the keyboard, takes back the last edit and
// then makes it again; EM_CANUNDO tells whether there is one.
TEST_F(EditControlTest, UndoTakesBackTheLastEditAndThenRedoesIt)
{
    show("hello", 5, 5);
    EXPECT_EQ(::SendMessage(m_edit, EM_CANUNDO, 0, 0), FALSE);
    EXPECT_EQ(::SendMessage(m_edit, EM_UNDO, 0, 0), FALSE);
    // Six typed characters count as one edit: a single Undo below removes them all.
    winsys::test::typeText(m_edit, " world");
    EXPECT_EQ(::SendMessage(m_edit, EM_CANUNDO, 0, 0), TRUE);

    CMenu* menu = rightClickMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(winsys::test::chooseMenuEntry(menu->GetSafeHmenu(), WM_UNDO));
    EXPECT_EQ(view().text(), "hello");
    // The second undo reverts the first, so the typed text returns.
    EXPECT_EQ(::SendMessage(m_edit, WM_UNDO, 0, 0), TRUE);
    EXPECT_EQ(view().text(), "hello world");
    // A new text has nothing to undo.
    ::SetWindowText(m_edit, "new");
    EXPECT_EQ(::SendMessage(m_edit, EM_CANUNDO, 0, 0), FALSE);
}

struct SelectionCase {
    const char* name;
    // Unsigned, so the case with -1 needs a cast, while the signed end takes -1 directly.
    WPARAM start;
    LPARAM end;
    std::size_t selectionStart;
    std::size_t selectionEnd;
};

TEST_F(EditControlTest, SetSelTakesOffsetsClampedToTheText)
{
    const SelectionCase cases[] = {
        { "a range", 1, 3, 1, 3 },
        { "0 and -1 select all", 0, -1, 0, 5 },
        { "1 and -1 select from 1 to the end", 1, -1, 1, 5 },
        { "0 and 0 select nothing at the start", 0, 0, 0, 0 },
        { "-1 for the end is the end", 2, -1, 2, 5 },
        { "past the end", 3, 99, 3, 5 },
        { "-1 for the start selects nothing", static_cast<WPARAM>(-1), 0, 4, 4 },
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the selection 2 to 4, which no case expects as its result, so a message that
        // did nothing would fail. It also explains the last case: a start of -1 collapses the
        // selection to its end, 4.
        show("hello", 2, 4);
        ::SendMessage(m_edit, EM_SETSEL, c.start, c.end);
        EXPECT_EQ(view().selectionStart(), c.selectionStart);
        EXPECT_EQ(view().selectionEnd(), c.selectionEnd);
    }
}

}
