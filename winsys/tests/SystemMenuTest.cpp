// A window with WS_SYSMENU has a system menu of the layer's own, with
// Minimize and Close, that the program extends; Alt+Space, a right click on
// the background and the context-menu key open it, and an entry sends
// WM_SYSCOMMAND with its id.

#include "CoreTestKit.h"

#include <winsys/CMenu.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {

using coretest::RecordingDialog;
using coretest::widgetOf;
using winsys::test::Key;

// The low four bits are clear because WM_SYSCOMMAND keeps them for the system's own use, and the
// value stays below the SC_ commands, which start at 0xF000.
constexpr UINT kAboutId = 0x0010;
constexpr UINT kMinimizableId = 9101;

// Takes the radio dialog's template and adds one style, so a test that uses it differs from the
// others only in the minimize box.
const winsys::DialogTemplateResource minimizable(kMinimizableId, [] {
    winsys::DialogTemplate dialog = coretest::radioDialog();
    dialog.style |= WS_MINIMIZEBOX;
    return dialog;
}());

class SystemMenuTest : public testing::Test {
protected:
    SystemMenuTest()
    {
        EXPECT_TRUE(dialog.Create(coretest::kRadioDialogId));
        dialog.ShowWindow(SW_SHOW);
    }
    // The body runs before the dialog member is destroyed, so a menu left open by a failed
    // assertion is closed while its window still exists.
    ~SystemMenuTest() override { closePopup(); }

    // Does nothing when no popup is open, so cases that open no menu can call it as well.
    static void closePopup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    HMENU systemMenuHandle() { return dialog.GetSystemMenu(FALSE)->GetSafeHmenu(); }

    RecordingDialog dialog { coretest::kRadioDialogId };
};

TEST_F(SystemMenuTest, HasTheStandardEntriesAndTakesMore)
{
    CMenu* menu = dialog.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    // Minimize, a separator and Close.
    ASSERT_EQ(menu->GetMenuItemCount(), 3);
    EXPECT_EQ(menu->GetMenuItemID(0), SC_MINIMIZE);
    // A separator has the id 0, while a position past the last entry gives 0xFFFFFFFF.
    EXPECT_EQ(menu->GetMenuItemID(1), 0u);
    EXPECT_EQ(menu->GetMenuItemID(2), SC_CLOSE);
    EXPECT_EQ(menu->GetMenuItemID(3), 0xFFFFFFFF);

    EXPECT_TRUE(menu->AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(menu->AppendMenu(MF_STRING, kAboutId, "&About Test..."));
    // Asking again with FALSE gives the same object, so the entries appended above stay in the
    // menu.
    EXPECT_EQ(dialog.GetSystemMenu(FALSE), menu);
    EXPECT_EQ(menu->GetMenuItemCount(), 5);
    EXPECT_EQ(menu->GetMenuItemID(3), 0u);
    EXPECT_EQ(menu->GetMenuItemID(4), kAboutId);
    CString text;
    // The length counts the ampersand of the mnemonic and the three dots.
    EXPECT_EQ(menu->GetMenuString(kAboutId, text, MF_BYCOMMAND), 14);
    EXPECT_EQ(text, "&About Test...");
    EXPECT_EQ(CMenu::FromHandle(menu->GetSafeHmenu()), menu);

    // TRUE drops the program's changes and returns null. The next call with FALSE gives the
    // standard three entries again, so the menu is fetched anew here and not read through the old
    // pointer.
    EXPECT_EQ(dialog.GetSystemMenu(TRUE), nullptr);
    EXPECT_EQ(dialog.GetSystemMenu(FALSE)->GetMenuItemCount(), 3);
}

TEST_F(SystemMenuTest, AWindowWithoutTheStyleHasNone)
{
    CWnd popup;
    // A caption alone is not enough; the menu depends on WS_SYSMENU, which is left out here.
    ASSERT_TRUE(popup.CreateEx(0, coretest::plainClass("CoreMenuless"), "", WS_POPUP | WS_CAPTION, CRect(0, 0, 50, 50), nullptr, 0));
    EXPECT_EQ(popup.GetSystemMenu(FALSE), nullptr);
}

TEST_F(SystemMenuTest, AnEntrySendsItsIdAsASystemCommand)
{
    dialog.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, kAboutId, "About");
    EXPECT_TRUE(winsys::test::chooseSystemMenuEntry(dialog.m_hWnd, kAboutId));
    EXPECT_EQ(dialog.systemCommands, std::vector<UINT> { kAboutId });
    // The default handling has no action for the program's own id, so the dialog stays open.
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
    // Minimize is greyed without the minimize box.
    EXPECT_FALSE(winsys::test::chooseSystemMenuEntry(dialog.m_hWnd, SC_MINIMIZE));
}

// act gets the dialog as a parameter, so the table holds only the input to send and whether a menu
// should follow.
struct OpenCase {
    const char* name;
    std::function<void(CDialog&)> act;
    bool opens;
};

TEST_F(SystemMenuTest, OpensFromTheKeyboardAndTheBackground)
{
    const std::vector<OpenCase> cases = {
        { "Alt+Space in the edit control", [](CDialog& d) { winsys::test::pressKey(::GetDlgItem(d.m_hWnd, 1000), Key::AltSpace); }, true },
        { "Alt+Space on a push button", [](CDialog& d) { winsys::test::pressKey(::GetDlgItem(d.m_hWnd, IDOK), Key::AltSpace); }, true },
        { "the context-menu key on a push button", [](CDialog& d) { winsys::test::pressKey(::GetDlgItem(d.m_hWnd, IDOK), Key::Menu); }, true },
        { "a right click on the background", [](CDialog& d) { winsys::test::rightClick(d.m_hWnd, { 250, 5 }); }, true },
        { "a right click inside a group box", [](CDialog& d) { winsys::test::rightClick(d.m_hWnd, { 6, 120 }); }, true },
        { "a right click on a radio button", [](CDialog& d) { winsys::test::rightClick(::GetDlgItem(d.m_hWnd, 101), { 3, 3 }); }, false },
    };
    // One dialog serves all the cases, so each popup must be closed before the next input. Opening
    // and closing the menu without a choice sends no WM_SYSCOMMAND, so the recorded list stays
    // empty throughout.
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(dialog);
        EXPECT_EQ(winsys::test::openPopupMenu(), c.opens ? systemMenuHandle() : nullptr);
        closePopup();
        EXPECT_TRUE(dialog.systemCommands.empty());
    }
}

// The window system's own right click, through the window.
TEST_F(SystemMenuTest, ARealRightClickOnTheBackgroundOpensIt)
{
    // A widget has a window handle only once its native window exists, which the fixture brings
    // about by showing the dialog.
    QWindow* window = widgetOf(&dialog)->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(250, 5));
    EXPECT_EQ(winsys::test::openPopupMenu(), systemMenuHandle());
    closePopup();
    CRect radio;
    dialog.GetDlgItem(101)->GetWindowRect(&radio);
    // GetWindowRect gives screen coordinates, but the click below is sent to the dialog's window
    // and needs a point relative to it. The point lies 3 pixels inside the radio button's corner.
    dialog.ScreenToClient(&radio);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(radio.left + 3, radio.top + 3));
    EXPECT_EQ(winsys::test::openPopupMenu(), nullptr);
}

TEST(SystemMenu, CloseEndsAModalDialogAsCancel)
{
    RecordingDialog dialog(coretest::kRadioDialogId);
    // Posted before DoModal because that call does not return until the dialog ends; the task runs
    // in its message loop. The lambda holds the dialog by reference, so it reads m_hWnd when it
    // runs, after the window has been created.
    winsys::test::postTask([&] { winsys::test::chooseSystemMenuEntry(dialog.m_hWnd, SC_CLOSE); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.systemCommands, std::vector<UINT> { SC_CLOSE });
}

TEST(SystemMenu, MinimizeMinimizesWhenTheDialogHasTheBox)
{
    RecordingDialog dialog(kMinimizableId);
    ASSERT_TRUE(dialog.Create(kMinimizableId));
    dialog.ShowWindow(SW_SHOW);
    // Checked first, so that the change below can only come from the menu entry.
    EXPECT_FALSE(dialog.IsIconic());
    EXPECT_TRUE(winsys::test::chooseSystemMenuEntry(dialog.m_hWnd, SC_MINIMIZE));
    EXPECT_TRUE(dialog.IsIconic());
}

}
