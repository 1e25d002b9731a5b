// The docked banner's window: which operations ask it to repaint, and the
// erase that its paint makes unnecessary.

#include "BannerTestKit.h"
#include "ParentWindow.h"

#include <winsys/CFont.h>
#include <winsys/TestInput.h>

#include <functional>
#include <vector>

namespace {

// Every paint composes the strip through DrawBackground, so its calls count the paints.
class CountingBanner : public TestBanner {
public:
    int paints = 0;

    void DrawBackground(CDC* dc, CRect rect) override
    {
        ++paints;
        TestBanner::DrawBackground(dc, rect);
    }
};

class BannerRepaintTest : public testing::Test {
protected:
    // Docking queues the first paint, and draining the events here delivers it before a test body
    // starts, so it cannot be counted against the first change a test makes.
    BannerRepaintTest()
    {
        parent.banner = &banner;
        banner.AttachToParent(&parent, EDGE_TOP, 65520);
        winsys::test::processEvents();
    }

    ParentWindow parent;
    // Declared after parent, so it is destroyed first, while the window it is docked in still
    // exists.
    CountingBanner banner;
};

struct RepaintCase {
    const char* name;
    std::function<void(CLumoSideBannerWnd&)> change;
    bool repaints;
};

TEST_F(BannerRepaintTest, RepaintsOnlyForTextIconAndFonts)
{
    // Proves that the counter sees real paints; without it, the rows that expect no repaint would
    // pass even if nothing ever painted.
    ASSERT_GT(banner.paints, 0);
    CFont font;
    font.CreatePointFont(90, "Tahoma");
    // The rows run in order on one banner, so each change adds to the state left by those before
    // it. The font rows capture font by reference, which therefore has to outlive this table.
    const std::vector<RepaintCase> cases = {
        { "fill colour 1", [](CLumoSideBannerWnd& b) { b.SetFillColor1(RGB(1, 2, 3)); }, false },
        { "fill colour 2", [](CLumoSideBannerWnd& b) { b.SetFillColor2(RGB(1, 2, 3)); }, false },
        { "edge colour", [](CLumoSideBannerWnd& b) { b.SetEdgeColor(RGB(1, 2, 3)); }, false },
        { "pattern", [](CLumoSideBannerWnd& b) { b.SetPatternBitmap(nullptr, false); }, false },
        { "null icon", [](CLumoSideBannerWnd& b) { b.SetIcon(nullptr, ICON_AFTER_TEXT, false); }, false },
        { "title", [](CLumoSideBannerWnd& b) { b.SetTitle("Title"); }, true },
        { "caption", [](CLumoSideBannerWnd& b) { b.SetCaption("Caption"); }, true },
        { "icon", [](CLumoSideBannerWnd& b) { b.SetIcon(MakeSolidIcon(RGB(0, 0, 255)), ICON_AFTER_TEXT, true); }, true },
        { "title font", [&font](CLumoSideBannerWnd& b) { b.SetTitleFont(&font); }, true },
        { "caption font", [&font](CLumoSideBannerWnd& b) { b.SetCaptionFont(&font); }, true },
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        banner.paints = 0;
        c.change(banner);
        // An invalidated window paints only once its events are processed, so the count is read
        // after this call.
        winsys::test::processEvents();
        // Only whether a paint happened matters, since one change may cause several: 1 and 3 both
        // count as a repaint.
        EXPECT_EQ(banner.paints > 0, c.repaints);
    }
}

// The erase does nothing and reports the background as handled.
TEST_F(BannerRepaintTest, EraseLeavesTheSurfaceAlone)
{
    const COLORREF marker = RGB(1, 2, 3);
    CImageDC dc(20, 20);
    dc.FillSolidRect(0, 0, 20, 20, marker);
    // The message carries the image's device context in wParam, so any fill by the handler would
    // overwrite the marker pixels checked next.
    EXPECT_EQ(banner.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc())), TRUE);
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 0, 20, 20), marker), CRect(0, 0, 20, 20));
}

}
