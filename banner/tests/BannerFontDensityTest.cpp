// The font descriptions follow the screen's density. Each program built from
// this file runs on an offscreen screen of its own density, chosen before the
// application object exists; without high-density scaling the toolkit reports
// that density as it is instead of turning it into a pixel ratio.

#include <banner/CLumoSideBannerWnd.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const bool kDenseScreen = setenv("QT_QPA_PLATFORM", "offscreen:configfile=" BANNER_DENSE_SCREEN_CONFIG, 1) == 0
    && setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1) == 0;

// Pixel heights of the 11-point title and the 8.5-point caption. At 192 pixels
// per inch a tenth of a point more or less changes them (29.6 or 22.4 pixels);
// at 240 the title's 36.67 pixels round up and the caption's 28.33 down.
struct Heights {
    int pixelsPerInch;
    LONG title;
    LONG caption;
};
constexpr Heights kHeights[] = { { 120, -18, -14 }, { 192, -29, -23 }, { 240, -37, -28 } };

TEST(BannerFontDensityTest, HeightsFollowTheScreen)
{
    ASSERT_TRUE(kDenseScreen);
    const Heights* expected = nullptr;
    for (const Heights& row : kHeights)
        if (row.pixelsPerInch == BANNER_DENSE_SCREEN_DPI)
            expected = &row;
    ASSERT_NE(expected, nullptr);

    CLumoSideBannerWnd banner;
    LOGFONT title;
    LOGFONT caption;
    banner.GetTitleFont(&title);
    banner.GetCaptionFont(&caption);
    EXPECT_EQ(title.lfHeight, expected->title);
    EXPECT_EQ(caption.lfHeight, expected->caption);
}

}
