// Docking the banner: how the parent grows, which controls move, where the
// strip lies, and how thickness and edge changes re-fit them.

#include "BannerTestKit.h"
#include "ParentWindow.h"

#include <ostream>
#include <string>

namespace {

constexpr UINT kBannerId = 65520;

class BannerDockingTest : public testing::Test {
protected:
    BannerDockingTest() { parent.banner = &banner; }

    // The client rectangle of a parent whose outer rectangle is outer.
    CSize ClientFor(const CRect& outer) const
    {
        return { outer.Width() - frame.cx, outer.Height() - frame.cy };
    }

    ParentWindow parent;
    const CSize frame = parent.Frame();
    TestBanner banner;
};

// The dialog's own sequence: docked on top with 50, then made 60 thick.
TEST_F(BannerDockingTest, DocksOnTopOfTheDialogThenThickens)
{
    ASSERT_EQ(parent.Outer(), CRect(100, 80, 700, 480));

    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 530));
    EXPECT_EQ(parent.Client().Size(), ClientFor(CRect(100, 80, 700, 530)));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 70, 110, 90));
    EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, parent.Client().Width(), 50));
    EXPECT_EQ(banner.GetDlgCtrlID(), static_cast<int>(kBannerId));
    EXPECT_EQ(banner.GetParent(), &parent);
    EXPECT_TRUE(banner.GetStyle() & WS_CHILD);
    EXPECT_TRUE(banner.GetStyle() & WS_VISIBLE);

    banner.SetBannerSize(60);
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 80, 110, 100));
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 540));
    EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, parent.Client().Width(), 60));
}

struct EdgeCase {
    const char* name;
    DWORD edge;
    CRect outer;    // after docking with 50
    CRect control;  // in client coordinates
    CRect strip;
    CRect afterGrowth; // the outer rectangle after SetBannerSize(80)
    CRect controlAfterGrowth;
    CRect stripAfterGrowth;
};

std::ostream& operator<<(std::ostream& out, const EdgeCase& c) { return out << c.name; }

class BannerEdgeTest : public testing::TestWithParam<EdgeCase> { };

// The parent grows to the right or downwards; controls move out of the band
// on the left and top edges only. A later growth keeps the far side of the
// right and bottom edges in place.
TEST_P(BannerEdgeTest, DocksOnTheEdgeAndGrowsFromThere)
{
    const EdgeCase& c = GetParam();
    ParentWindow window;
    TestBanner strip;
    window.banner = &strip;
    ASSERT_TRUE(strip.AttachToParent(&window, c.edge, kBannerId));
    EXPECT_EQ(window.Outer(), c.outer);
    EXPECT_EQ(window.PlaceOf(window.control), c.control);
    EXPECT_EQ(window.PlaceOf(strip), c.strip);

    strip.SetBannerSize(80);
    EXPECT_EQ(window.Outer(), c.afterGrowth);
    EXPECT_EQ(window.PlaceOf(window.control), c.controlAfterGrowth);
    EXPECT_EQ(window.PlaceOf(strip), c.stripAfterGrowth);
}

// The client area is the outer rectangle less the layer's frame of 6 × 29 pixels.
const EdgeCase edges[] = {
    { "left", EDGE_LEFT, { 100, 80, 750, 480 }, { 60, 20, 160, 40 }, { 0, 0, 50, 371 },
      { 100, 80, 780, 480 }, { 90, 20, 190, 40 }, { 0, 0, 80, 371 } },
    { "top", EDGE_TOP, { 100, 80, 700, 530 }, { 10, 70, 110, 90 }, { 0, 0, 594, 50 },
      { 100, 80, 700, 560 }, { 10, 100, 110, 120 }, { 0, 0, 594, 80 } },
    { "right", EDGE_RIGHT, { 100, 80, 750, 480 }, { 10, 20, 110, 40 }, { 594, 0, 644, 371 },
      { 70, 80, 750, 480 }, { 10, 20, 110, 40 }, { 594, 0, 674, 371 } },
    { "bottom", EDGE_BOTTOM, { 100, 80, 700, 530 }, { 10, 20, 110, 40 }, { 0, 371, 594, 421 },
      { 100, 50, 700, 530 }, { 10, 20, 110, 40 }, { 0, 371, 594, 451 } },
};
INSTANTIATE_TEST_SUITE_P(Edges, BannerEdgeTest, testing::ValuesIn(edges),
                         [](const testing::TestParamInfo<EdgeCase>& row) { return std::string(row.param.name); });

// Only direct children of the parent move; a control's own child keeps its
// place inside it, and the banner's window is never shifted.
TEST_F(BannerDockingTest, ShiftsOnlyOtherDirectChildren)
{
    CWnd grandchild;
    grandchild.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(2, 3, 12, 13), &parent.control, 1002);
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    CRect inControl;
    grandchild.GetWindowRect(&inControl);
    parent.control.ScreenToClient(&inControl);
    EXPECT_EQ(inControl, CRect(2, 3, 12, 13));

    const CRect strip = parent.PlaceOf(banner);
    banner.ShiftSiblings(7);
    EXPECT_EQ(parent.PlaceOf(banner), strip);
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 77, 110, 97));
}

// A control created after the banner, so later among the parent's children,
// moves with the others.
TEST_F(BannerDockingTest, AControlCreatedAfterTheBannerMovesToo)
{
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_LEFT, kBannerId));
    CWnd later;
    ASSERT_TRUE(later.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(200, 20, 260, 40), &parent, 1003));
    banner.SetBannerSize(80);
    EXPECT_EQ(parent.PlaceOf(later), CRect(230, 20, 290, 40));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(90, 20, 190, 40));
}

// Before docking there is no parent whose children could move.
TEST_F(BannerDockingTest, ShiftSiblingsWithoutParentDoesNothing)
{
    banner.ShiftSiblings(7);
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 20, 110, 40));
}

TEST_F(BannerDockingTest, ThicknessSetBeforeDockingIsStoredAndUsed)
{
    banner.SetBannerSize(30);
    EXPECT_EQ(banner.GetSafeHwnd(), nullptr);
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 480));
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 510));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 50, 110, 70));
    EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, parent.Client().Width(), 30));
}

// The same thickness changes no size, yet puts the banner back on its edge.
TEST_F(BannerDockingTest, SameThicknessOnlyRefitsTheBanner)
{
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    banner.MoveWindow(20, 20, 10, 10);
    banner.SetBannerSize(50);
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 530));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 70, 110, 90));
    EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, parent.Client().Width(), 50));
}

TEST_F(BannerDockingTest, SmallerThicknessMovesControlsBackAndShrinksTheParent)
{
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    banner.SetBannerSize(20);
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 500));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 40, 110, 60));
    EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, parent.Client().Width(), 20));
}

TEST_F(BannerDockingTest, RelayoutFollowsAWiderParent)
{
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    // Without the size handler's help, so that only RelayoutInParent re-fits the banner.
    parent.banner = nullptr;
    parent.SetWindowPos(nullptr, 0, 0, 800, 450, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(parent.PlaceOf(banner).Width(), 594);
    banner.RelayoutInParent();
    EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, parent.Client().Width(), 50));
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 900, 530));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 70, 110, 90));
}

// Moving the strip takes it off the old edge, controls and size included,
// and builds it on the new one.
TEST_F(BannerDockingTest, SetEdgeMovesTheStrip)
{
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    banner.SetEdge(EDGE_LEFT);
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 750, 480));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(60, 20, 160, 40));
    EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, 50, parent.Client().Height()));
}

// Edge values whose low four bits are the current ones change nothing, and
// values without exactly one edge bit are refused.
TEST_F(BannerDockingTest, SetEdgeIgnoresTheSameEdgeAndUndefinedEdges)
{
    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    for (DWORD edge : { EDGE_TOP | 0x100u, 0u, EDGE_LEFT | EDGE_RIGHT, 0x10u }) {
        SCOPED_TRACE(edge);
        banner.SetEdge(edge);
        EXPECT_EQ(banner.m_edge, EDGE_TOP);
        EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 530));
        EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 70, 110, 90));
        EXPECT_EQ(parent.PlaceOf(banner), CRect(0, 0, parent.Client().Width(), 50));
    }
}

TEST_F(BannerDockingTest, WithoutWindowSetEdgeOnlyStores)
{
    banner.SetEdge(EDGE_RIGHT);
    EXPECT_EQ(banner.m_edge, EDGE_RIGHT);
    banner.RelayoutInParent();
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 480));
    EXPECT_EQ(banner.GetSafeHwnd(), nullptr);
}

// A missing parent, a parent without a window, an undefined edge and a
// second docking are refused before anything changes.
TEST_F(BannerDockingTest, RefusesWhatCannotBeDocked)
{
    CWnd windowless;
    EXPECT_FALSE(banner.AttachToParent(nullptr, EDGE_TOP, kBannerId));
    EXPECT_FALSE(banner.AttachToParent(&windowless, EDGE_TOP, kBannerId));
    EXPECT_FALSE(banner.AttachToParent(&parent, 0, kBannerId));
    EXPECT_FALSE(banner.AttachToParent(&parent, EDGE_TOP | EDGE_LEFT, kBannerId));
    EXPECT_EQ(banner.GetSafeHwnd(), nullptr);
    EXPECT_EQ(banner.m_parent, nullptr);
    EXPECT_EQ(banner.m_edge, 0u);
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 480));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 20, 110, 40));

    ASSERT_TRUE(banner.AttachToParent(&parent, EDGE_TOP, kBannerId));
    EXPECT_FALSE(banner.AttachToParent(&parent, EDGE_LEFT, kBannerId));
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 530));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 70, 110, 90));
}

class BannerWithoutWindow : public TestBanner {
public:
    using TestBanner::Create;
    BOOL Create(DWORD, const RECT&, CWnd*, UINT, CCreateContext*) override { return FALSE; }
};

// A failed creation is reported; the parent stays enlarged and later calls
// behave as on a banner without a window.
TEST_F(BannerDockingTest, ReportsAFailedCreation)
{
    BannerWithoutWindow failing;
    EXPECT_FALSE(failing.AttachToParent(&parent, EDGE_TOP, kBannerId));
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 530));
    EXPECT_EQ(parent.PlaceOf(parent.control), CRect(10, 70, 110, 90));
    failing.SetBannerSize(60);
    EXPECT_EQ(failing.m_size, 60);
    EXPECT_EQ(parent.Outer(), CRect(100, 80, 700, 530));
}

}
