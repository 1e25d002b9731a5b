// The banner's title and caption stay readable on the default light theme
// and on a dark one: they take the colour of button text, which a theme
// chooses to stand out from the button face where the banner starts.

#include "CCorvane_demoDlg.h"

#include <winsys/DarkTheme.h>
#include <winsys/Screenshot.h>
#include <winsys/SysColors.h>
#include <winsys/WindowApi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace {

using winsys::test::Screenshot;

double channel(BYTE value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(COLORREF c)
{
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(COLORREF a, COLORREF b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Ink {
    COLORREF color = 0;
    double contrast = 1;
};

// The pixel of area that stands out most from the banner behind it. The
// banner's gradient runs from left to right, so its top row, above any
// text, gives the background of each column.
Ink strongestInk(const Screenshot& shot, const CRect& area)
{
    Ink ink;
    for (int x = area.left; x < area.right; ++x) {
        const COLORREF background = shot.at(x, 1);
        for (int y = area.top; y < area.bottom; ++y) {
            const COLORREF pixel = shot.at(x, y);
            if (const double c = contrast(pixel, background); c > ink.contrast)
                ink = { pixel, c };
        }
    }
    return ink;
}

// Text whose smallest strokes are blended with the background comes within a few steps of its colour.
bool near(COLORREF a, COLORREF b)
{
    const auto step = [](BYTE x, BYTE y) { return std::abs(int { x } - int { y }); };
    return step(GetRValue(a), GetRValue(b)) <= 8 && step(GetGValue(a), GetGValue(b)) <= 8
        && step(GetBValue(a), GetBValue(b)) <= 8;
}

struct ThemeCase {
    const char* name;
    bool dark;
};

std::ostream& operator<<(std::ostream& out, const ThemeCase& c) { return out << c.name; }

class DialogThemeTest : public testing::TestWithParam<ThemeCase> { };

// Readable text stands at least 4.5 : 1 from its background. Black on a dark
// theme's button face is about 1.6 : 1.
TEST_P(DialogThemeTest, TitleAndCaptionStandOutFromTheBanner)
{
    std::optional<winsys::test::DarkTheme> theme;
    if (GetParam().dark)
        theme.emplace();
    CCorvane_demoDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORVANE_DEMO_DIALOG));
    const HWND banner = ::GetDlgItem(dialog.m_hWnd, static_cast<int>(IDC_BANNER));
    ASSERT_NE(banner, nullptr);
    const Screenshot shot(banner);
    const int iconLeft = shot.width() - 5 - 32;
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    if (!GetParam().dark) {
        EXPECT_EQ(text, RGB(0, 0, 0)) << "the light theme keeps the black text";
    }

    const Ink title = strongestInk(shot, CRect(0, 3, iconLeft, 3 + 16));
    EXPECT_PRED2(near, title.color, text);
    EXPECT_GE(title.contrast, 4.5);
    const Ink caption = strongestInk(shot, CRect(0, 28, iconLeft, 39));
    EXPECT_PRED2(near, caption.color, text);
    EXPECT_GE(caption.contrast, 4.5);
    dialog.DestroyWindow();
}

const ThemeCase themes[] = { { "light", false }, { "dark", true } };
INSTANTIATE_TEST_SUITE_P(Themes, DialogThemeTest, testing::ValuesIn(themes),
                         [](const testing::TestParamInfo<ThemeCase>& row) { return std::string(row.param.name); });

}
