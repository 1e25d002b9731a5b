// Where the dialog's windows lie, their styles, and the minimised picture.

#include "DialogFixture.h"

#include <winsys/CImageDC.h>
#include <winsys/DialogTemplate.h>
#include <winsys/Icons.h>
#include <winsys/Screenshot.h>
#include <winsys/SysColors.h>
#include <winsys/SystemMetrics.h>

#include <vector>

namespace {

using winsys::test::Screenshot;

// The dialog's own child windows, in creation order.
std::vector<HWND> childrenOf(HWND dialog)
{
    struct Walk {
        HWND dialog;
        std::vector<HWND> children;
    } walk { dialog, {} };
    ::EnumChildWindows(dialog, [](HWND child, LPARAM data) {
        auto* w = reinterpret_cast<Walk*>(data);
        if (::GetParent(child) == w->dialog)
            w->children.push_back(child);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&walk));
    return walk.children;
}

// How many pixels of what the window shows differ from expected.
int differingPixels(HWND window, const CDC& expected)
{
    Screenshot shot(window);
    if (shot.width() != expected.GetDeviceCaps(HORZRES) || shot.height() != expected.GetDeviceCaps(VERTRES))
        return -1;
    int different = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            different += shot.at(x, y) != expected.GetPixel(x, y);
    }
    return different;
}

TEST_F(MainDialogTest, ClientAreaIsTheTemplateAndTheBanner)
{
    CRect units(0, 0, 381, 219);
    m_dialog.MapDialogRect(&units);
    CRect client;
    m_dialog.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, units.Width(), units.Height() + 60));
}

// A wider dialog gets a wider banner, of the same thickness.
TEST_F(MainDialogTest, BannerFollowsTheClientWidth)
{
    CRect frame;
    m_dialog.GetWindowRect(&frame);
    m_dialog.SetWindowPos(nullptr, 0, 0, frame.Width() + 41, frame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CRect client;
    m_dialog.GetClientRect(&client);
    CRect strip;
    ::GetWindowRect(item(IDC_BANNER), &strip);
    m_dialog.ScreenToClient(&strip);
    EXPECT_EQ(strip, CRect(0, 0, client.Width(), 60));
}

TEST_F(MainDialogTest, EveryControlLiesSixtyPixelsBelowItsTemplatePlace)
{
    const winsys::DialogTemplate* dialog = winsys::findDialogTemplate(IDD_CORVANE_DEMO_DIALOG);
    ASSERT_NE(dialog, nullptr);
    std::vector<HWND> controls = childrenOf(m_dialog.m_hWnd);
    std::erase(controls, item(IDC_BANNER));
    ASSERT_EQ(controls.size(), dialog->items.size());
    ASSERT_EQ(controls.size(), 15u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const winsys::DialogItem& placed = dialog->items[i];
        SCOPED_TRACE(placed.text);
        CRect expected(placed.x, placed.y, placed.x + placed.cx, placed.y + placed.cy);
        m_dialog.MapDialogRect(&expected);
        expected.OffsetRect(0, 60);
        CRect actual;
        ::GetWindowRect(controls[i], &actual);
        m_dialog.ScreenToClient(&actual);
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(::GetDlgCtrlID(controls[i]), placed.id);
    }
}

// The styles that decide behaviour: the dialog takes drops and has no
// sizing border; the edit view takes drops and leaves Enter to the dialog;
// the radio buttons are not tab stops and form three groups.
TEST_F(MainDialogTest, StylesOfTheDialogAndItsControls)
{
    EXPECT_EQ(m_dialog.GetStyle() & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_SYSMENU),
              WS_MINIMIZEBOX | WS_SYSMENU);
    EXPECT_EQ(m_dialog.GetExStyle() & (WS_EX_ACCEPTFILES | WS_EX_APPWINDOW), WS_EX_ACCEPTFILES | WS_EX_APPWINDOW);

    const CWnd* edit = CWnd::FromHandle(item(IDC_TEXT_VIEW));
    EXPECT_EQ(edit->GetStyle() & (ES_MULTILINE | WS_VSCROLL | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER),
              ES_MULTILINE | WS_VSCROLL | WS_TABSTOP);
    EXPECT_TRUE(edit->GetExStyle() & WS_EX_ACCEPTFILES);

    for (int id = IDC_FROM_HEX; id <= IDC_SHOW_CONVERTED; ++id) {
        const DWORD style = CWnd::FromHandle(item(id))->GetStyle();
        EXPECT_FALSE(style & WS_TABSTOP) << id;
        const bool startsGroup = id == IDC_FROM_HEX || id == IDC_TO_HEX || id == IDC_SHOW_ORIGINAL;
        EXPECT_EQ((style & WS_GROUP) != 0, startsGroup) << id;
    }
}

// Minimised, the dialog paints the program icon centred in its client area
// over the erased background; restored, it paints no icon.
TEST_F(MainDialogTest, MinimisedDialogPaintsTheIconCentred)
{
    // Only the dialog's own painting is looked at.
    for (HWND child : childrenOf(m_dialog.m_hWnd))
        ::ShowWindow(child, SW_HIDE);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    // The room around the icon is made odd, so that the centring rounds.
    CRect client;
    m_dialog.GetClientRect(&client);
    CRect frame;
    m_dialog.GetWindowRect(&frame);
    m_dialog.SetWindowPos(nullptr, 0, 0, frame.Width() + 1 - (client.Width() - cxIcon) % 2,
                          frame.Height() + 1 - (client.Height() - cyIcon) % 2, SWP_NOMOVE | SWP_NOZORDER);
    m_dialog.GetClientRect(&client);
    ASSERT_EQ((client.Width() - cxIcon) % 2, 1);
    ASSERT_EQ((client.Height() - cyIcon) % 2, 1);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    CImageDC minimised(client.Width(), client.Height());
    minimised.FillSolidRect(&client, face);
    minimised.DrawIcon((client.Width() - cxIcon + 1) / 2, (client.Height() - cyIcon + 1) / 2,
                       LoadIcon(nullptr, IDR_MAINFRAME));
    CImageDC restored(client.Width(), client.Height());
    restored.FillSolidRect(&client, face);

    ASSERT_TRUE(winsys::test::chooseSystemMenuEntry(m_dialog.m_hWnd, SC_MINIMIZE));
    winsys::test::processEvents();
    ASSERT_TRUE(m_dialog.IsIconic());
    EXPECT_EQ(differingPixels(m_dialog.m_hWnd, minimised), 0);

    m_dialog.ShowWindow(SW_RESTORE);
    winsys::test::processEvents();
    ASSERT_FALSE(m_dialog.IsIconic());
    EXPECT_EQ(differingPixels(m_dialog.m_hWnd, restored), 0);
}

}
