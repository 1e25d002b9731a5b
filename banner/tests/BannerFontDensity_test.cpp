// The font descriptions follow the screen's density. This program runs on an
// offscreen screen of 120 pixels per inch, chosen before the application
// object exists; without high-density scaling the toolkit reports that
// density as it is instead of turning it into a pixel ratio.

#include "CLumoSideBannerWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const bool kDenseScreen = setenv("QT_QPA_PLATFORM", "offscreen:configfile=" BANNER_DENSE_SCREEN_CONFIG, 1) == 0
    && setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1) == 0;

TEST(BannerFontDensityTest, HeightsFollowTheScreen)
{
    ASSERT_TRUE(kDenseScreen);
    CLumoSideBannerWnd banner;
    LOGFONT title;
    LOGFONT caption;
    banner.GetTitleFont(&title);
    banner.GetCaptionFont(&caption);
    EXPECT_EQ(title.lfHeight, -18);
    EXPECT_EQ(caption.lfHeight, -14);
}

}
