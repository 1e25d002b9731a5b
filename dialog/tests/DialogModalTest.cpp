// The dialog run modally: how it ends, its system menu and the About box,
// and the application that runs it.

#include "CCorvane_demoApp.h"
#include "DialogFixture.h"

#include <winsys/CMenu.h>
#include <winsys/WindowSystemState.h>

#include <functional>
#include <vector>

namespace {

using winsys::test::Key;

HWND itemOf(HWND dialog, int id)
{
    return ::GetDlgItem(dialog, id);
}

std::string textOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.str();
}

// Runs task with the focused window once a window has the focus; a window
// that has just been shown becomes the active one a few events later.
void whenFocused(std::function<void(HWND)> task, int tries = 200)
{
    winsys::test::postTask([task = std::move(task), tries]() mutable {
        const HWND focus = ::GetFocus();
        if (focus || tries == 0)
            task(focus);
        else
            whenFocused(std::move(task), tries - 1);
    });
}

// Enter in the edit view presses OK, since the edit view does not take
// Enter; Escape, the close box and the system menu's Close cancel.
TEST(MainDialogModal, EndsWithOkOrCancel)
{
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        INT_PTR result;
    };
    const Case cases[] = {
        { "Enter in the edit view", [](HWND d) { winsys::test::pressKey(itemOf(d, IDC_TEXT_VIEW), Key::Enter); }, IDOK },
        { "a click on OK", [](HWND d) { winsys::test::click(itemOf(d, IDOK)); }, IDOK },
        { "Escape in the edit view", [](HWND d) { winsys::test::pressKey(itemOf(d, IDC_TEXT_VIEW), Key::Escape); }, IDCANCEL },
        { "the close box", [](HWND d) { winsys::test::closeWindow(d); }, IDCANCEL },
        { "the system menu's Close", [](HWND d) { winsys::test::chooseSystemMenuEntry(d, SC_CLOSE); }, IDCANCEL },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCorvane_demoDlg dialog;
        winsys::test::postTask([&] { c.act(dialog.m_hWnd); });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}

TEST(MainDialogModal, OpensWithTheFocusOnOk)
{
    CCorvane_demoDlg dialog;
    HWND focus = nullptr;
    HWND ok = nullptr;
    whenFocused([&](HWND focused) {
        focus = focused;
        ok = itemOf(dialog.m_hWnd, IDOK);
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(focus, ok);
}

TEST_F(MainDialogTest, SystemMenuEndsWithASeparatorAndTheAboutEntry)
{
    CMenu* menu = m_dialog.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = menu->GetMenuItemCount();
    ASSERT_GE(count, 4);
    CString text;
    menu->GetMenuString(static_cast<UINT>(count - 2), text, MF_BYPOSITION);
    EXPECT_EQ(menu->GetMenuItemID(count - 2), 0u);
    EXPECT_EQ(text, "");
    menu->GetMenuString(static_cast<UINT>(count - 1), text, MF_BYPOSITION);
    EXPECT_EQ(menu->GetMenuItemID(count - 1), IDM_ABOUTBOX);
    EXPECT_EQ(text, "&About Corvane_demo...");
}

// The About box runs modally over the dialog: choosing the entry returns
// only once the box is closed, and OK closes it.
TEST_F(MainDialogTest, AboutEntryOpensTheAboutBoxModally)
{
    struct Seen {
        std::string caption;
        bool modal = false;
        std::vector<std::string> texts;
        bool focusOnOk = false;
    } seen;
    whenFocused([&](HWND focus) {
        const HWND box = winsys::test::activeModalWindow();
        if (!box)
            return;
        seen.caption = textOf(box);
        seen.modal = winsys::test::isApplicationModal(box);
        const HWND about = ::GetParent(focus);
        seen.focusOnOk = focus && focus == itemOf(about, IDOK);
        ::EnumChildWindows(about, [](HWND child, LPARAM texts) {
            reinterpret_cast<std::vector<std::string>*>(texts)->push_back(textOf(child));
            return TRUE;
        }, reinterpret_cast<LPARAM>(&seen.texts));
        if (seen.focusOnOk)
            winsys::test::pressKey(focus, Key::Enter);
        else
            winsys::test::closeWindow(box);
    });
    EXPECT_TRUE(winsys::test::chooseSystemMenuEntry(m_dialog.m_hWnd, IDM_ABOUTBOX));
    EXPECT_EQ(seen.caption, "About Corvane_demo");
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.focusOnOk);
    EXPECT_EQ(seen.texts, (std::vector<std::string> { "", "Corvane_demo Version 1.0", "Free software, MIT License", "OK" }));
    EXPECT_EQ(winsys::test::activeModalWindow(), nullptr);

    // The dialog takes input again.
    click(IDC_TO_HEX);
    EXPECT_TRUE(checked(IDC_TO_HEX));
}

// InitInstance runs the dialog as the main window and ends the program.
TEST(DemoApplication, InitInstanceRunsTheDialogAndReturnsFalse)
{
    std::string caption;
    bool mainIsTheDialog = false;
    winsys::test::postTask([&] {
        CWnd* main = AfxGetApp()->m_pMainWnd;
        if (!main) {
            if (const HWND shown = winsys::test::activeModalWindow())
                winsys::test::closeWindow(shown);
            return;
        }
        mainIsTheDialog = dynamic_cast<CCorvane_demoDlg*>(main) != nullptr && main->IsWindowVisible();
        caption = textOf(main->m_hWnd);
        winsys::test::pressKey(itemOf(main->m_hWnd, IDC_TEXT_VIEW), Key::Enter);
    });
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_EQ(theApp.InitInstance(), FALSE);
    EXPECT_TRUE(mainIsTheDialog);
    EXPECT_EQ(caption, "Corvane_demo");
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_STREQ(theApp.m_pszRegistryKey, "Local AppWizard-Generated Applications");
    EXPECT_EQ(winsys::test::desktopFileName(), "corvane-demo");
}

}
