// The main dialog as it opens.

#include "DialogFixture.h"

#include <banner/CLumoSideBannerWnd.h>

#include <winsys/CFont.h>
#include <winsys/CImageDC.h>
#include <winsys/Icons.h>
#include <winsys/PixelBounds.h>
#include <winsys/Screenshot.h>
#include <winsys/SysColors.h>

#include <cstring>

namespace {

using winsys::test::boundsOf;
using winsys::test::Screenshot;

constexpr COLORREF kOchre = RGB(205, 192, 86);

bool isDark(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100;
}

TEST_F(MainDialogTest, OpensWithFromHexToDecAndTheConvertedTextShown)
{
    EXPECT_EQ(m_dialog.GetCheckedRadioButton(IDC_FROM_HEX, IDC_FROM_BIN), IDC_FROM_HEX);
    EXPECT_EQ(m_dialog.GetCheckedRadioButton(IDC_TO_HEX, IDC_TO_BIN), IDC_TO_DEC);
    EXPECT_EQ(m_dialog.GetCheckedRadioButton(IDC_SHOW_ORIGINAL, IDC_SHOW_CONVERTED), IDC_SHOW_CONVERTED);
    for (int id = IDC_FROM_HEX; id <= IDC_SHOW_CONVERTED; ++id)
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_EQ(shown(), "Drag and drop a file on me.");
}

TEST_F(MainDialogTest, ProgramIconIsTheWindowIcon)
{
    const HICON icon = LoadIcon(nullptr, IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(m_dialog.GetIcon(TRUE), icon);
    EXPECT_EQ(m_dialog.GetIcon(FALSE), icon);
    EXPECT_EQ(m_dialog.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(icon));
}

// The extent of text in font, drawn black on white.
CSize textExtent(const LOGFONT& description, const char* text)
{
    CImageDC dc(800, 60);
    dc.FillSolidRect(0, 0, 800, 60, RGB(255, 255, 255));
    CFont font;
    font.CreateFontIndirect(&description);
    CFont* previous = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 0, text, static_cast<int>(std::strlen(text)));
    dc.SelectObject(previous);
    return boundsOf(dc, CRect(0, 0, 800, 60), isDark).Size();
}

// The banner spans the top 60 pixels: a gradient from the button face to
// ochre, the edge line in the button face, the title and the one-line credit
// in black, and the program icon at the right end, centred across the strip.
TEST_F(MainDialogTest, BannerShowsTitleCreditAndIconOverTheGradient)
{
    HWND bannerWindow = item(IDC_BANNER);
    ASSERT_NE(bannerWindow, nullptr);
    auto* banner = dynamic_cast<CLumoSideBannerWnd*>(CWnd::FromHandle(bannerWindow));
    ASSERT_NE(banner, nullptr);
    CRect client;
    m_dialog.GetClientRect(&client);
    CRect strip;
    banner->GetWindowRect(&strip);
    m_dialog.ScreenToClient(&strip);
    ASSERT_EQ(strip, CRect(0, 0, client.Width(), 60));

    Screenshot shot(bannerWindow);
    const int w = shot.width();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(shot.at(0, 30), face);
    EXPECT_EQ(shot.at(w - 1, 30), kOchre);
    for (int x : { 0, w / 2, w - 1 })
        EXPECT_EQ(shot.at(x, 59), face) << x;

    // Drawing the program icon again where it belongs changes nothing.
    const CRect iconPlace(w - 5 - 32, 14, w - 5, 46);
    CImageDC before(iconPlace.Width(), iconPlace.Height());
    before.BitBlt(0, 0, iconPlace.Width(), iconPlace.Height(), &shot.dc(), iconPlace.left, iconPlace.top, SRCCOPY);
    shot.dc().DrawIcon(iconPlace.left, iconPlace.top, LoadIcon(nullptr, IDR_MAINFRAME));
    int changed = 0;
    int notBackground = 0;
    for (int y = 0; y < iconPlace.Height(); ++y) {
        for (int x = 0; x < iconPlace.Width(); ++x) {
            const COLORREF now = shot.at(iconPlace.left + x, iconPlace.top + y);
            changed += before.GetPixel(x, y) != now;
            notBackground += now != shot.at(iconPlace.left + x, 1);
        }
    }
    EXPECT_EQ(changed, 0);
    EXPECT_GT(notBackground, 100);

    LOGFONT titleFont;
    banner->GetTitleFont(&titleFont);
    const CRect title = boundsOf(shot.dc(), CRect(0, 0, iconPlace.left, 3 + 16), isDark);
    EXPECT_EQ(title.Width(), textExtent(titleFont, "Corvane Demo").cx);
    LOGFONT captionFont;
    banner->GetCaptionFont(&captionFont);
    const CRect caption = boundsOf(shot.dc(), CRect(0, 28, iconPlace.left, 39), isDark);
    // The caption is laid out one character at a time, so it may differ by a
    // pixel or two from the string drawn whole.
    EXPECT_NEAR(caption.Width(), textExtent(captionFont, "Radix conversion with the Corvane engine").cx, 3);
    EXPECT_EQ(boundsOf(shot.dc(), CRect(0, 42, iconPlace.left, 59), isDark), CRect()) << "the credit takes one line";
}

}
