// The background of the strip: fill modes, the gradient through the module
// and through the fallback, the pattern, and the edge line.

#include "BannerTestKit.h"

#include <winsys/CGdiObject.h>

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLavender = RGB(128, 128, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kMarker = RGB(1, 2, 3);

class BannerBackgroundTest : public testing::TestWithParam<GradientPath> {
protected:
    std::unique_ptr<TestBanner> banner = MakeBanner(GetParam());
};

INSTANTIATE_TEST_SUITE_P(BothPaths, BannerBackgroundTest,
                         testing::Values(GradientPath::Module, GradientPath::Fallback),
                         testing::PrintToStringParamName());

TEST_P(BannerBackgroundTest, FindsTheModuleOnlyWhenItIsThere)
{
    EXPECT_EQ(banner->m_gradientFill != nullptr, GetParam() == GradientPath::Module);
}

struct EdgeCase {
    const char* name;
    DWORD edge;
    CSize size;
    CPoint start;       // first pixel along the long axis, off the edge line
    CPoint end;         // last pixel along the long axis
    COLORREF startColor;
    COLORREF endColor;
    CPoint onLine;      // a pixel of the edge line
    CPoint besideLine;  // its neighbour inside the strip
};

// The default colours, white and 128, 128, 192, run along the strip's long
// axis, and the black edge line lies on the side facing the parent.
TEST_P(BannerBackgroundTest, GradientAndEdgeLineFollowTheEdge)
{
    const std::vector<EdgeCase> cases = {
        { "top", EDGE_TOP, { 200, 40 }, { 0, 10 }, { 199, 10 }, kWhite, kLavender, { 100, 39 }, { 100, 38 } },
        { "bottom", EDGE_BOTTOM, { 200, 40 }, { 0, 30 }, { 199, 30 }, kWhite, kLavender, { 100, 0 }, { 100, 1 } },
        { "left", EDGE_LEFT, { 40, 200 }, { 10, 0 }, { 10, 199 }, kLavender, kWhite, { 39, 100 }, { 38, 100 } },
        { "right", EDGE_RIGHT, { 40, 200 }, { 30, 0 }, { 30, 199 }, kWhite, kLavender, { 0, 100 }, { 1, 100 } },
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        banner->SetEdge(c.edge);
        CImageDC dc(c.size.cx, c.size.cy);
        banner->DrawBackground(&dc, CRect(CPoint(0, 0), c.size));
        EXPECT_EQ(dc.GetPixel(c.start), c.startColor);
        EXPECT_EQ(dc.GetPixel(c.end), c.endColor);
        EXPECT_EQ(dc.GetPixel(c.onLine), kBlack);
        EXPECT_NE(dc.GetPixel(c.besideLine), kBlack);
    }
}

// What the banner hands the module's gradient function, recorded in place of it.
struct GradientCall {
    int calls = 0;
    std::vector<TRIVERTEX> vertices;
    ULONG meshCount = 0;
    GRADIENT_RECT mesh;
    ULONG mode = 0;
};
GradientCall recorded;

BOOL RecordGradient(HDC, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount, ULONG mode)
{
    ++recorded.calls;
    recorded.vertices.assign(vertices, vertices + vertexCount);
    recorded.meshCount = meshCount;
    if (meshCount > 0)
        recorded.mesh = *static_cast<const GRADIENT_RECT*>(mesh);
    recorded.mode = mode;
    return TRUE;
}

struct VertexCase {
    const char* name;
    DWORD edge;
    ULONG mode;
    CPoint first;
    COLORREF firstColor;
    CPoint second;
    COLORREF secondColor;
};

// One rectangle between two corners, both given by index; the corners and
// the direction follow the edge, fill colour 2 on the parent's side of a
// vertical strip on the left.
TEST(BannerModuleGradientTest, OneRectangleBetweenTwoCorners)
{
    const COLORREF one = RGB(10, 20, 30);
    const COLORREF two = RGB(200, 150, 100);
    const VertexCase cases[] = {
        { "top", EDGE_TOP, GRADIENT_FILL_RECT_H, { 5, 6 }, one, { 205, 46 }, two },
        { "no edge", 0, GRADIENT_FILL_RECT_H, { 5, 6 }, one, { 205, 46 }, two },
        { "left", EDGE_LEFT, GRADIENT_FILL_RECT_V, { 5, 6 }, two, { 205, 46 }, one },
        { "right", EDGE_RIGHT, GRADIENT_FILL_RECT_V, { 205, 6 }, one, { 5, 46 }, two },
    };
    for (const VertexCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestBanner banner;
        banner.m_gradientFill = RecordGradient;
        banner.m_edge = c.edge;
        banner.SetFillColor1(one);
        banner.SetFillColor2(two);
        recorded = {};
        CImageDC dc(210, 50);
        banner.DrawBackground(&dc, CRect(5, 6, 205, 46));
        ASSERT_EQ(recorded.calls, 1);
        ASSERT_EQ(recorded.vertices.size(), 2u);
        EXPECT_EQ(recorded.meshCount, 1u);
        EXPECT_EQ(recorded.mesh.UpperLeft, 0u);
        EXPECT_EQ(recorded.mesh.LowerRight, 1u);
        EXPECT_EQ(recorded.mode, c.mode);
        const auto expectCorner = [](const TRIVERTEX& vertex, CPoint at, COLORREF color) {
            EXPECT_EQ(CPoint(vertex.x, vertex.y), at);
            EXPECT_EQ(vertex.Red, GetRValue(color) << 8);
            EXPECT_EQ(vertex.Green, GetGValue(color) << 8);
            EXPECT_EQ(vertex.Blue, GetBValue(color) << 8);
            EXPECT_EQ(vertex.Alpha, 0);
        };
        expectCorner(recorded.vertices[0], c.first, c.firstColor);
        expectCorner(recorded.vertices[1], c.second, c.secondColor);
    }
}

// A strip on no edge faces nothing, so no line is drawn on any side.
TEST_P(BannerBackgroundTest, NoEdgeDrawsNoEdgeLine)
{
    ASSERT_EQ(banner->m_edge, 0u);
    CImageDC dc(200, 40);
    banner->DrawBackground(&dc, CRect(0, 0, 200, 40));
    EXPECT_TRUE(boundsOfColor(dc, CRect(0, 0, 200, 40), kBlack).IsRectEmpty());
}

// A rectangle away from the surface's corner is filled and lined where it
// lies, and nothing outside it is touched.
TEST_P(BannerBackgroundTest, DrawsIntoAnOffsetRectangle)
{
    banner->SetEdge(EDGE_TOP);
    CImageDC dc(240, 60);
    dc.FillSolidRect(0, 0, 240, 60, kMarker);
    banner->DrawBackground(&dc, CRect(20, 10, 220, 50));
    EXPECT_EQ(boundsOf(dc, CRect(0, 0, 240, 60), [](COLORREF c) { return c != kMarker; }), CRect(20, 10, 220, 50));
    EXPECT_EQ(dc.GetPixel(20, 20), kWhite);
    EXPECT_EQ(dc.GetPixel(219, 20), kLavender);
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 0, 240, 60), kBlack), CRect(20, 49, 220, 50));
}

// Equal colours are a solid fill: a gradient between them would lose one in
// some channels to truncation.
TEST_P(BannerBackgroundTest, EqualColoursFillSolidly)
{
    const COLORREF color = RGB(255, 192, 86);
    banner->SetEdge(EDGE_TOP);
    banner->SetFillColor1(color);
    banner->SetFillColor2(color);
    CImageDC dc(594, 60);
    banner->DrawBackground(&dc, CRect(0, 0, 594, 60));
    EXPECT_EQ(boundsOf(dc, CRect(0, 0, 594, 59), [color](COLORREF pixel) { return pixel != color; }), CRect());
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 59, 594, 60), kBlack), CRect(0, 59, 594, 60));
}

struct FillModeCase {
    const char* name;
    DWORD mode;
    COLORREF left;   // pixel (0, 10)
    std::optional<COLORREF> second; // pixel (1, 10), where it tells the modes apart
    COLORREF right;  // pixel (199, 10)
    bool edgeLine;
};

// The first mode bit in the order solid, gradient, pattern decides; with none
// nothing is drawn, not even the edge line.
TEST_P(BannerBackgroundTest, FirstFillModeBitDecides)
{
    const std::array<std::uint32_t, 4> checker = { 0xFF0000, 0x00FF00, 0x00FF00, 0xFF0000 };
    CBitmap pattern;
    pattern.CreateBitmap(2, 2, 1, 32, checker.data());
    banner->SetPatternBitmap(pattern, false);
    banner->SetEdge(EDGE_TOP);

    const std::vector<FillModeCase> cases = {
        { "solid", FILL_SOLID | FILL_GRADIENT | FILL_PATTERN, kWhite, kWhite, kWhite, true },
        { "gradient", FILL_GRADIENT | FILL_PATTERN, kWhite, std::nullopt, kLavender, true },
        { "pattern", FILL_PATTERN, kRed, kGreen, kGreen, true },
        { "none", 0, kMarker, kMarker, kMarker, false },
    };
    for (const FillModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        banner->m_fillMode = c.mode;
        CImageDC dc(200, 40);
        dc.FillSolidRect(0, 0, 200, 40, kMarker);
        banner->DrawBackground(&dc, CRect(0, 0, 200, 40));
        EXPECT_EQ(dc.GetPixel(0, 10), c.left);
        if (c.second) {
            EXPECT_EQ(dc.GetPixel(1, 10), *c.second);
        }
        EXPECT_EQ(dc.GetPixel(199, 10), c.right);
        EXPECT_EQ(dc.GetPixel(100, 39), c.edgeLine ? kBlack : kMarker);
    }
}

// Without a fill mode the strip keeps what was under it, line included, but
// still shows its icon and its text.
TEST_P(BannerBackgroundTest, NoFillModeStillDrawsIconAndText)
{
    const COLORREF iconColor = RGB(40, 120, 230);
    banner->SetEdge(EDGE_TOP);
    banner->m_fillMode = 0;
    banner->SetIcon(MakeSolidIcon(iconColor), ICON_AFTER_TEXT | ICON_ALIGN_MIDDLE, true);
    CImageDC dc(594, 60);
    dc.FillSolidRect(0, 0, 594, 60, kWhite);
    banner->Compose(&dc, CRect(0, 0, 594, 60));
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 0, 594, 60), iconColor), CRect(557, 14, 589, 46));
    EXPECT_FALSE(boundsOf(dc, CRect(0, 0, 557, 28), IsDark).IsRectEmpty());
    EXPECT_FALSE(boundsOf(dc, CRect(0, 28, 557, 59), IsDark).IsRectEmpty());
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 59, 594, 60), kWhite), CRect(0, 59, 594, 60));
    EXPECT_EQ(dc.GetPixel(0, 30), kWhite);
}

// The pattern tiles from the strip's corner and reaches its last row and column.
TEST_P(BannerBackgroundTest, PatternCoversTheWholeStrip)
{
    const std::array<std::uint32_t, 4> checker = { 0xFF0000, 0x00FF00, 0x00FF00, 0xFF0000 };
    CBitmap pattern;
    pattern.CreateBitmap(2, 2, 1, 32, checker.data());
    banner->SetPatternBitmap(pattern, false);
    banner->SetEdge(EDGE_RIGHT);
    banner->m_fillMode = FILL_PATTERN;
    CImageDC dc(41, 31);
    dc.FillSolidRect(0, 0, 41, 31, kMarker);
    banner->DrawBackground(&dc, CRect(0, 0, 41, 31));
    for (int y = 0; y < 31; ++y)
        for (int x = 1; x < 41; ++x)
            ASSERT_EQ(dc.GetPixel(x, y), (x + y) % 2 == 0 ? kRed : kGreen) << x << ", " << y;
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 0, 1, 31), kBlack), CRect(0, 0, 1, 31));
}

// Without a pattern bitmap the strip takes fill colour 1 rather than showing what was there.
TEST_P(BannerBackgroundTest, PatternModeWithoutPatternFillsWithColourOne)
{
    banner->SetEdge(EDGE_TOP);
    banner->m_fillMode = FILL_PATTERN;
    banner->SetFillColor1(kRed);
    CImageDC dc(50, 20);
    dc.FillSolidRect(0, 0, 50, 20, kMarker);
    banner->DrawBackground(&dc, CRect(0, 0, 50, 20));
    EXPECT_EQ(boundsOfColor(dc, CRect(0, 0, 50, 20), kRed), CRect(0, 0, 50, 19));
}

bool IsLive(HBITMAP bitmap)
{
    return ::GetObject(bitmap, 0, nullptr) != 0;
}

TEST(BannerPatternTest, ReleasesOnlyOwnedPatterns)
{
    CBitmap first;
    CBitmap second;
    CBitmap kept;
    first.CreateBitmap(2, 2, 1, 32, nullptr);
    second.CreateBitmap(2, 2, 1, 32, nullptr);
    kept.CreateBitmap(2, 2, 1, 32, nullptr);
    const auto firstHandle = static_cast<HBITMAP>(first.Detach());
    const auto secondHandle = static_cast<HBITMAP>(second.Detach());
    {
        TestBanner banner;
        banner.SetPatternBitmap(firstHandle, true);
        banner.SetPatternBitmap(secondHandle, true);
        EXPECT_FALSE(IsLive(firstHandle));
        banner.SetPatternBitmap(secondHandle, true);
        EXPECT_TRUE(IsLive(secondHandle));
    }
    EXPECT_FALSE(IsLive(secondHandle));
    {
        TestBanner banner;
        banner.SetPatternBitmap(kept, false);
    }
    EXPECT_TRUE(IsLive(kept));
}

struct BandCase {
    const char* name;
    COLORREF a;
    COLORREF b;
    CRect rect;
    bool horizontal;
    bool swap;
    std::vector<std::pair<CPoint, COLORREF>> pixels;
};

// The fallback runs from colour B in the first band to colour A in the last,
// truncating each channel; swap exchanges the two first. A band of one pixel
// takes B, whichever colour that is.
TEST(BannerFallbackGradientTest, BandsRunFromBToATruncated)
{
    TestBanner banner;
    const COLORREF a = kWhite;
    const COLORREF b = kBlack;
    const COLORREF half = RGB(127, 127, 127);
    const std::vector<BandCase> cases = {
        { "three columns", a, b, CRect(0, 0, 3, 4), true, false,
          { { { 0, 2 }, b }, { { 1, 2 }, half }, { { 2, 2 }, a }, { { 3, 2 }, kMarker } } },
        { "three rows, swapped", a, b, CRect(1, 1, 4, 4), false, true,
          { { { 2, 1 }, a }, { { 2, 2 }, half }, { { 2, 3 }, b }, { { 0, 2 }, kMarker } } },
        { "one column takes B", a, b, CRect(2, 0, 3, 4), true, false, { { { 2, 0 }, b }, { { 1, 0 }, kMarker } } },
        { "one light column takes B", kBlack, kLavender, CRect(2, 0, 3, 4), true, false,
          { { { 2, 0 }, kLavender }, { { 2, 3 }, kLavender }, { { 3, 0 }, kMarker } } },
        { "one row, swapped, takes A", kLavender, kBlack, CRect(0, 3, 5, 4), false, true,
          { { { 0, 3 }, kLavender }, { { 4, 3 }, kLavender }, { { 0, 2 }, kMarker } } },
        { "null rectangle fills the clip box", a, b, CRect(), true, false, { { { 0, 0 }, b }, { { 4, 4 }, a } } },
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        CImageDC dc(5, 5);
        dc.FillSolidRect(0, 0, 5, 5, kMarker);
        banner.FillGradient(&dc, c.a, c.b, c.rect, c.horizontal, c.swap);
        for (const auto& [point, color] : c.pixels)
            EXPECT_EQ(dc.GetPixel(point), color) << point.x << ", " << point.y;
    }
}

}
