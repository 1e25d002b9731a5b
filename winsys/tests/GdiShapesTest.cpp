// Lines, solid fills, rectangles and pattern brushes, read back pixel by pixel.

#include "GdiPixels.h"

#include <winsys/CBitmap.h>
#include <winsys/CBrush.h>
#include <winsys/CImageDC.h>
#include <winsys/CPen.h>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 30, 40);

class ShapesTest : public testing::Test {
protected:
    ShapesTest() { dc.FillSolidRect(0, 0, kWidth, kHeight, kWhite); }

    std::set<std::pair<int, int>> inkPixels() const
    {
        std::set<std::pair<int, int>> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (dc.GetPixel(x, y) != kWhite)
                    pixels.insert({ x, y });
        return pixels;
    }

    static constexpr int kWidth = 12;
    static constexpr int kHeight = 10;
    CImageDC dc { kWidth, kHeight };
};

struct LineCase {
    const char* name;
    int width;
    CPoint from;
    CPoint to;
    std::set<std::pair<int, int>> pixels;
};

// A line sets one pixel per step in the pen colour and leaves out its end point.
TEST_F(ShapesTest, LinesLeaveOutTheirEndPoint)
{
    const std::vector<LineCase> cases = {
        { "rightwards", 0, { 1, 2 }, { 5, 2 }, { { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 } } },
        { "leftwards", 0, { 5, 2 }, { 1, 2 }, { { 5, 2 }, { 4, 2 }, { 3, 2 }, { 2, 2 } } },
        { "downwards", 0, { 3, 0 }, { 3, 3 }, { { 3, 0 }, { 3, 1 }, { 3, 2 } } },
        { "upwards", 0, { 3, 3 }, { 3, 0 }, { { 3, 3 }, { 3, 2 }, { 3, 1 } } },
        { "diagonal", 0, { 0, 0 }, { 3, 3 }, { { 0, 0 }, { 1, 1 }, { 2, 2 } } },
        { "shallow", 0, { 0, 0 }, { 6, 2 }, { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 2 } } },
        { "width 1 as width 0", 1, { 2, 7 }, { 6, 7 }, { { 2, 7 }, { 3, 7 }, { 4, 7 }, { 5, 7 } } },
        { "a single point", 0, { 4, 4 }, { 4, 4 }, {} },
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        dc.FillSolidRect(0, 0, kWidth, kHeight, kWhite);
        CPen pen(PS_SOLID, c.width, kInk);
        CPen* previous = dc.SelectObject(&pen);
        dc.MoveTo(c.from);
        EXPECT_TRUE(dc.LineTo(c.to));
        dc.SelectObject(previous);
        EXPECT_EQ(inkPixels(), c.pixels);
        for (auto [x, y] : c.pixels)
            EXPECT_EQ(dc.GetPixel(x, y), kInk);
    }
}

// The banner's edge line runs from one side of the strip to the other and covers the whole row.
TEST_F(ShapesTest, LineAcrossTheSurfaceCoversTheWholeRow)
{
    CPen pen(PS_SOLID, 0, kInk);
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(0, kHeight - 1);
    dc.LineTo(kWidth, kHeight - 1);
    dc.SelectObject(previous);
    EXPECT_EQ(gdi_test::inkBox(dc, { 0, 0, kWidth, kHeight }, kWhite), CRect(0, kHeight - 1, kWidth, kHeight));
    EXPECT_EQ(gdi_test::countPixels(dc, { 0, 0, kWidth, kHeight }, [](COLORREF c) { return c == kInk; }), kWidth);
}

TEST_F(ShapesTest, NullPenMovesWithoutDrawing)
{
    dc.SelectStockObject(NULL_PEN);
    dc.MoveTo(1, 1);
    dc.LineTo(8, 1);
    EXPECT_TRUE(inkPixels().empty());
    EXPECT_EQ(dc.MoveTo(0, 0), CPoint(8, 1));
}

TEST_F(ShapesTest, FillSolidRectFillsExactlyTheRectangleAndSetsTheBackgroundColour)
{
    const CRect rect(2, 3, 7, 5);
    dc.FillSolidRect(&rect, kInk);
    EXPECT_EQ(gdi_test::inkBox(dc, { 0, 0, kWidth, kHeight }, kWhite), rect);
    EXPECT_EQ(gdi_test::countPixels(dc, rect, [](COLORREF c) { return c == kInk; }), rect.Width() * rect.Height());
    EXPECT_EQ(dc.GetBkColor(), kInk);
}

struct RectangleCase {
    const char* name;
    bool nullPen;
    CRect rect;
    CRect filled;
};

// With the null pen the brush covers the rectangle less its last column and
// row, so a rectangle one pixel larger on every side covers every pixel of the
// surface; with a pen the outline takes the rectangle's outermost pixels.
TEST_F(ShapesTest, RectangleCoversItsBoundsWithPenAndOneLessWithout)
{
    const std::vector<RectangleCase> cases = {
        { "null pen", true, { 2, 2, 6, 5 }, { 2, 2, 5, 4 } },
        { "null pen, grown by one around the surface", true, { -1, -1, kWidth + 1, kHeight + 1 }, { 0, 0, kWidth, kHeight } },
        { "pen", false, { 2, 2, 6, 5 }, { 2, 2, 6, 5 } },
    };
    constexpr COLORREF kBrush = RGB(10, 120, 10);
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        dc.FillSolidRect(0, 0, kWidth, kHeight, kWhite);
        CBrush brush(kBrush);
        CPen pen(PS_SOLID, 0, kInk);
        CBrush* previousBrush = dc.SelectObject(&brush);
        CGdiObject* previousPen = c.nullPen ? dc.SelectStockObject(NULL_PEN) : dc.SelectObject(&pen);
        EXPECT_TRUE(dc.Rectangle(&c.rect));
        dc.SelectObject(previousBrush);
        dc.SelectObject(previousPen);
        EXPECT_EQ(gdi_test::inkBox(dc, { 0, 0, kWidth, kHeight }, kWhite), c.filled);
        if (!c.nullPen) {
            EXPECT_EQ(dc.GetPixel(c.rect.left, c.rect.top), kInk);
            EXPECT_EQ(dc.GetPixel(c.rect.right - 1, c.rect.bottom - 1), kInk);
            EXPECT_EQ(dc.GetPixel(c.rect.left + 1, c.rect.top + 1), kBrush);
        } else {
            EXPECT_EQ(gdi_test::countPixels(dc, c.filled, [](COLORREF p) { return p == kBrush; }),
                      c.filled.Width() * c.filled.Height());
        }
    }
}

// A 3 × 2 pattern of distinct colours: each pixel of a filled area shows the
// pattern pixel at its own coordinates modulo the pattern size, wherever the area starts.
TEST_F(ShapesTest, PatternBrushTilesFromTheSurfaceOrigin)
{
    const COLORREF colors[2][3] = { { RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255) },
                                    { RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255) } };
    std::uint32_t bits[6];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bits[y * 3 + x] = static_cast<std::uint32_t>(GetRValue(colors[y][x])) << 16
                | static_cast<std::uint32_t>(GetGValue(colors[y][x])) << 8 | GetBValue(colors[y][x]);
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateBitmap(3, 2, 1, 32, bits));
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&pattern));

    CBrush* previousBrush = dc.SelectObject(&brush);
    CGdiObject* previousPen = dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(4, 3, 11, 9);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);

    for (int y = 3; y < 8; ++y)
        for (int x = 4; x < 10; ++x)
            EXPECT_EQ(dc.GetPixel(x, y), colors[y % 2][x % 3]) << x << ", " << y;
    EXPECT_EQ(dc.GetPixel(3, 3), kWhite);
}

// The banner uses its pattern through a wrapper that attaches and detaches
// it: the bitmap must outlive the wrapper.
TEST(BitmapWrapperTest, DetachedWrapperLeavesTheBitmapAlive)
{
    CBitmap owner;
    ASSERT_TRUE(owner.CreateBitmap(4, 4, 1, 32, nullptr));
    {
        CBitmap borrowed;
        ASSERT_TRUE(borrowed.Attach(owner.m_hObject));
        CBrush brush;
        EXPECT_TRUE(brush.CreatePatternBrush(&borrowed));
        EXPECT_EQ(borrowed.Detach(), owner.m_hObject);
    }
    BITMAP description;
    ASSERT_EQ(owner.GetBitmap(&description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.bmWidth, 4);
    HGDIOBJ handle = owner.m_hObject;
    EXPECT_TRUE(owner.DeleteObject());
    EXPECT_FALSE(DeleteObject(handle));
}

}
