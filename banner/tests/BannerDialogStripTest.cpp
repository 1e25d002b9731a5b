// The dialog's strip: docked on top of a 600 × 400 dialog, 60 pixels thick,
// with the dialog's colours and an icon after the text, painted by its window
// at 96 pixels per inch with the gradient module and without it. What the
// window shows is also written to a PNG in the build tree for a look.

#include "BannerTestKit.h"
#include "ParentWindow.h"

#include <winsys/CFont.h>
#include <winsys/PngFile.h>
#include <winsys/Screenshot.h>
#include <winsys/SysColors.h>
#include <winsys/TestInput.h>

#include <string>

namespace {

constexpr COLORREF kOchre = RGB(205, 192, 86);
constexpr COLORREF kIconColor = RGB(40, 120, 230);

using winsys::test::Screenshot;

class BannerDialogStripTest : public testing::TestWithParam<GradientPath> {
protected:
    BannerDialogStripTest()
    {
        parent.banner = banner.get();
        banner->AttachToParent(&parent, EDGE_TOP, 65520);
        banner->SetBannerSize(60);
        banner->SetTitle("Corvane Demo");
        banner->SetCaption("Converts lists of integer literals between hexadecimal, decimal, octal and base 2: drop a "
                           "text file on the box below and pick the bases.");
        banner->SetFillColor1(face);
        banner->SetFillColor2(kOchre);
        banner->SetEdgeColor(face);
        banner->SetIcon(MakeSolidIcon(kIconColor), ICON_AFTER_TEXT | ICON_ALIGN_MIDDLE, true);
    }

    ParentWindow parent;
    std::unique_ptr<TestBanner> banner = MakeBanner(GetParam());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
};

INSTANTIATE_TEST_SUITE_P(BothPaths, BannerDialogStripTest,
                         testing::Values(GradientPath::Module, GradientPath::Fallback),
                         testing::PrintToStringParamName());

TEST_P(BannerDialogStripTest, PaintsBackgroundLineIconAndText)
{
    CRect strip;
    banner->GetClientRect(&strip);
    ASSERT_EQ(strip, CRect(0, 0, 594, 60));
    const Screenshot shot(*banner);
    const CDC& dc = shot.dc();
    ASSERT_EQ(dc.GetDeviceCaps(HORZRES), 594);
    const std::string png = std::string(BANNER_TEST_OUTPUT_DIR) + "/dialog-banner-"
        + testing::PrintToString(GetParam()) + ".png";
    EXPECT_TRUE(SavePng(dc, png.c_str()));

    // The gradient runs from the button face at the left to ochre at the right end.
    EXPECT_EQ(dc.GetPixel(0, 30), face);
    EXPECT_EQ(dc.GetPixel(593, 30), kOchre);
    EXPECT_EQ(dc.GetPixel(593, 58), kOchre);
    // The edge line is the strip's last row, in the button face colour.
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 59, 594, 60), face), CRect(0, 59, 594, 60));
    EXPECT_EQ(boundsOfColor(dc, strip, kIconColor), CRect(557, 14, 589, 46));

    // The title is the one text at (5, 3) in the title font over the background.
    CImageDC title(594, 60);
    banner->DrawBackground(&title, strip);
    LOGFONT description;
    banner->GetTitleFont(&description);
    CFont font;
    font.CreateFontIndirect(&description);
    CFont* previous = title.SelectObject(&font);
    title.SetBkMode(TRANSPARENT);
    title.TextOut(5, 3, "Corvane Demo", 12);
    title.SelectObject(previous);
    EXPECT_TRUE(SamePixels(dc, title, CRect(0, 0, 557, 28)));

    // The caption takes two lines from (9, 28) and (9, 39), and stops short of the icon.
    const CRect firstLine = boundsOf(dc, CRect(0, 28, 557, 39), IsDark);
    EXPECT_GE(firstLine.left, 9);
    EXPECT_LE(firstLine.left, 11);
    EXPECT_GT(firstLine.right, 450);
    const CRect secondLine = boundsOf(dc, CRect(0, 42, 594, 60), IsDark);
    EXPECT_GE(secondLine.left, 9);
    EXPECT_LE(secondLine.left, 11);
    EXPECT_LE(secondLine.bottom, 39 + 14);
    EXPECT_EQ(boundsOf(dc, CRect(557, 0, 594, 60), IsDark), CRect());
}

// The window shows exactly the strip that the drawing steps compose.
TEST_P(BannerDialogStripTest, WindowShowsTheComposedStrip)
{
    CImageDC composed(594, 60);
    banner->Compose(&composed, CRect(0, 0, 594, 60));
    const Screenshot shot(*banner);
    EXPECT_TRUE(SamePixels(shot.dc(), composed, CRect(0, 0, 594, 60)));
}

}
