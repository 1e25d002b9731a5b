// Where the icon goes on each edge, the room it takes from the text, and
// which icons the banner releases.

#include "BannerTestKit.h"

#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct PlacementCase {
    const char* name;
    DWORD edge;
    UINT flags;
    CRect icon;     // the pixels it covers
    CRect textRoom; // the rectangle left for the text
};

// Strips of 300 × 60 and 60 × 300 with a 32 × 32 icon and margins (5, 3).
TEST(BannerIconTest, PlacementFollowsEdgeAndFlags)
{
    const CRect wide(0, 0, 300, 60);
    const CRect tall(0, 0, 60, 300);
    const std::vector<PlacementCase> cases = {
        { "top, after, middle", EDGE_TOP, ICON_AFTER_TEXT | ICON_ALIGN_MIDDLE, { 263, 14, 295, 46 }, { 0, 0, 263, 60 } },
        { "top, before, top", EDGE_TOP, ICON_BEFORE_TEXT | ICON_ALIGN_TOP, { 5, 1, 37, 33 }, { 37, 0, 300, 60 } },
        { "bottom, after, bottom", EDGE_BOTTOM, ICON_AFTER_TEXT | ICON_ALIGN_BOTTOM, { 263, 27, 295, 59 }, { 0, 0, 263, 60 } },
        { "top wins over middle", EDGE_TOP, ICON_AFTER_TEXT | ICON_ALIGN_TOP | ICON_ALIGN_MIDDLE, { 263, 1, 295, 33 }, { 0, 0, 263, 60 } },
        { "before wins over after", EDGE_TOP, ICON_BEFORE_TEXT | ICON_AFTER_TEXT | ICON_ALIGN_TOP, { 5, 1, 37, 33 }, { 37, 0, 300, 60 } },
        { "left, after, middle", EDGE_LEFT, ICON_AFTER_TEXT | ICON_ALIGN_MIDDLE, { 14, 3, 46, 35 }, { 0, 35, 60, 300 } },
        { "left, before, top", EDGE_LEFT, ICON_BEFORE_TEXT | ICON_ALIGN_TOP, { 0, 265, 32, 297 }, { 0, 0, 60, 265 } },
        { "left, before, bottom", EDGE_LEFT, ICON_BEFORE_TEXT | ICON_ALIGN_BOTTOM, { 27, 265, 59, 297 }, { 0, 0, 60, 265 } },
        { "right, before, top", EDGE_RIGHT, ICON_BEFORE_TEXT | ICON_ALIGN_TOP, { 28, 3, 60, 35 }, { 0, 35, 60, 300 } },
        { "right, after, bottom", EDGE_RIGHT, ICON_AFTER_TEXT | ICON_ALIGN_BOTTOM, { 1, 265, 33, 297 }, { 0, 0, 60, 265 } },
        { "right, after, middle", EDGE_RIGHT, ICON_AFTER_TEXT | ICON_ALIGN_MIDDLE, { 14, 265, 46, 297 }, { 0, 0, 60, 265 } },
        // Coordinates that no flag sets stay at the rectangle's top-left corner.
        { "left, before, nothing across", EDGE_LEFT, ICON_BEFORE_TEXT, { 0, 265, 32, 297 }, { 0, 0, 60, 265 } },
        { "no flags", EDGE_TOP, 0, { 0, 0, 32, 32 }, { 0, 0, 300, 60 } },
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestBanner banner;
        banner.SetEdge(c.edge);
        ASSERT_TRUE(banner.SetIcon(MakeSolidIcon(kRed), c.flags, true));
        CRect strip = (c.edge & (EDGE_LEFT | EDGE_RIGHT)) ? tall : wide;
        CImageDC dc(strip.Width(), strip.Height());
        dc.FillSolidRect(&strip, kWhite);
        banner.DrawBannerIcon(&dc, strip);
        EXPECT_EQ(boundsOfColor(dc, CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)), kRed), c.icon);
        EXPECT_EQ(strip, c.textRoom);
    }
}

// The room along the strip comes from the extent SetIcon read, which a
// failed read leaves as it was.
TEST(BannerIconTest, FailedReadKeepsThePreviousExtent)
{
    TestBanner banner;
    banner.SetEdge(EDGE_TOP);
    ASSERT_TRUE(banner.SetIcon(MakeSolidIcon(kRed, 16), ICON_AFTER_TEXT, true));
    const HICON dead = MakeSolidIcon(kRed);
    DestroyIcon(dead);
    EXPECT_FALSE(banner.SetIcon(dead, ICON_AFTER_TEXT, false));
    CImageDC dc(300, 60);
    CRect room(0, 0, 300, 60);
    banner.DrawBannerIcon(&dc, room);
    EXPECT_EQ(room, CRect(0, 0, 300 - 5 - 16, 60));
}

bool IsLive(HICON icon)
{
    ICONINFO info;
    if (!GetIconInfo(icon, &info))
        return false;
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return true;
}

TEST(BannerIconTest, ReleasesOnlyOwnedIcons)
{
    const HICON owned = MakeSolidIcon(kRed);
    const HICON borrowed = MakeSolidIcon(kRed);
    const HICON last = MakeSolidIcon(kRed);
    {
        TestBanner banner;
        banner.SetIcon(owned, ICON_AFTER_TEXT, true);
        // The very icon the banner owns, handed back, stays alive.
        banner.SetIcon(owned, ICON_AFTER_TEXT, true);
        EXPECT_TRUE(IsLive(owned));
        // A null icon still releases the owned one.
        banner.SetIcon(nullptr, ICON_AFTER_TEXT, false);
        EXPECT_FALSE(IsLive(owned));
        banner.SetIcon(borrowed, ICON_AFTER_TEXT, false);
        banner.SetIcon(last, ICON_AFTER_TEXT, true);
        EXPECT_TRUE(IsLive(borrowed));
    }
    EXPECT_FALSE(IsLive(last));
    EXPECT_TRUE(IsLive(borrowed));
    DestroyIcon(borrowed);
}

}
