// The title and the caption: where they start on each edge, how the caption
// breaks its lines, and the font descriptions they are drawn with. Each case
// compares the banner's text with the same glyphs drawn by hand at the
// expected points.

#include "BannerTestKit.h"

#include <winsys/CFont.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct Piece {
    CPoint at;
    std::string text;
};

class BannerTextTest : public testing::Test {
protected:
    BannerTextTest()
    {
        banner.SetTitle("");
        banner.SetCaption("");
        banner.SetEdge(EDGE_TOP);
    }

    static void Clear(CImageDC& dc)
    {
        dc.FillSolidRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES), kWhite);
    }

    void DrawBanner(CImageDC& dc, CRect rect)
    {
        Clear(dc);
        banner.DrawBannerText(&dc, rect);
    }

    // Draws each piece at its point in black, on a surface already cleared.
    static void DrawPieces(CImageDC& dc, LOGFONT font, LONG escapement, const std::vector<Piece>& pieces)
    {
        font.lfEscapement = font.lfOrientation = escapement;
        CFont made;
        made.CreateFontIndirect(&font);
        CFont* previous = dc.SelectObject(&made);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kBlack);
        for (const Piece& piece : pieces)
            dc.TextOut(piece.at.x, piece.at.y, piece.text.data(), static_cast<int>(piece.text.size()));
        dc.SelectObject(previous);
    }

    LOGFONT TitleFont() const
    {
        LOGFONT font;
        banner.GetTitleFont(&font);
        return font;
    }

    LOGFONT CaptionFont() const
    {
        LOGFONT font;
        banner.GetCaptionFont(&font);
        return font;
    }

    std::array<int, 256> CaptionWidths() const
    {
        LOGFONT description = CaptionFont();
        CFont font;
        font.CreateFontIndirect(&description);
        CImageDC probe(1, 1);
        CFont* previous = probe.SelectObject(&font);
        std::array<int, 256> widths {};
        probe.GetCharWidth(0, 255, widths.data());
        probe.SelectObject(previous);
        return widths;
    }

    int Width(char ch) const { return CaptionWidths()[static_cast<unsigned char>(ch)]; }

    TestBanner banner;
};

TEST_F(BannerTextTest, FontDescriptionsComeFromPointSizes)
{
    const LOGFONT title = TitleFont();
    EXPECT_EQ(title.lfHeight, -15);
    EXPECT_STREQ(title.lfFaceName, "Tahoma Bold");
    EXPECT_EQ(title.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(title.lfWeight, 0);
    const LOGFONT caption = CaptionFont();
    EXPECT_EQ(caption.lfHeight, -11);
    EXPECT_STREQ(caption.lfFaceName, "Tahoma");

    LOGFONT wanted = caption;
    wanted.lfHeight = -20;
    CFont font;
    font.CreateFontIndirect(&wanted);
    banner.SetTitleFont(&font);
    banner.SetTitleFont(nullptr);
    banner.GetTitleFont(nullptr);
    EXPECT_EQ(TitleFont().lfHeight, -20);
    EXPECT_STREQ(TitleFont().lfFaceName, "Tahoma");
}

// The title and the caption are black until given colours of their own,
// as a dialog does for a dark theme.
TEST_F(BannerTextTest, TitleAndCaptionTakeTheColoursTheyAreGiven)
{
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    // Edges of glyphs are blended with the white background.
    const auto nearBlack = [](COLORREF c) { return GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64; };
    const auto reddish = [](COLORREF c) { return GetRValue(c) > GetGValue(c) + 64 && GetGValue(c) == GetBValue(c); };
    const auto bluish = [](COLORREF c) { return GetBValue(c) > GetRValue(c) + 64 && GetRValue(c) == GetGValue(c); };
    const CRect strip(0, 0, 300, 60);
    CImageDC dc(strip.Width(), strip.Height());
    banner.SetTitle("Title");
    banner.SetCaption("Caption");
    DrawBanner(dc, strip);
    EXPECT_FALSE(boundsOf(dc, strip, nearBlack).IsRectEmpty());

    banner.SetTitleColor(kRed);
    banner.SetCaptionColor(kBlue);
    DrawBanner(dc, strip);
    EXPECT_TRUE(boundsOf(dc, strip, nearBlack).IsRectEmpty());
    const CRect title = boundsOf(dc, strip, reddish);
    const CRect caption = boundsOf(dc, strip, bluish);
    ASSERT_FALSE(title.IsRectEmpty());
    ASSERT_FALSE(caption.IsRectEmpty());
    EXPECT_LE(title.bottom, caption.top);
}

struct StartCase {
    const char* name;
    DWORD edge;
    CSize strip;
    CPoint title;
    CPoint caption;
    LONG escapement;
    CPoint advance; // the direction in which the caption's characters follow each other
};

// The title starts at the margins from the text-start corner, the caption
// 4 + 15 pixels beside and 10 along from it, both turned with the strip.
TEST_F(BannerTextTest, TitleAndCaptionStartOnEveryEdge)
{
    const std::vector<StartCase> cases = {
        { "top", EDGE_TOP, { 300, 60 }, { 5, 3 }, { 9, 28 }, 0, { 1, 0 } },
        { "bottom", EDGE_BOTTOM, { 300, 60 }, { 5, 3 }, { 9, 28 }, 0, { 1, 0 } },
        { "left", EDGE_LEFT, { 60, 300 }, { 5, 297 }, { 24, 287 }, 900, { 0, -1 } },
        { "right", EDGE_RIGHT, { 60, 300 }, { 55, 3 }, { 36, 13 }, -900, { 0, 1 } },
    };
    banner.SetTitle("Ab");
    banner.SetCaption("Hi");
    const int step = Width('H');
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        banner.SetEdge(c.edge);
        CImageDC actual(c.strip.cx, c.strip.cy);
        DrawBanner(actual, CRect(CPoint(0, 0), c.strip));

        CImageDC expected(c.strip.cx, c.strip.cy);
        Clear(expected);
        DrawPieces(expected, TitleFont(), c.escapement, { { c.title, "Ab" } });
        const CPoint second(c.caption.x + c.advance.x * step, c.caption.y + c.advance.y * step);
        DrawPieces(expected, CaptionFont(), c.escapement, { { c.caption, "H" }, { second, "i" } });
        EXPECT_TRUE(SamePixels(actual, expected, CRect(CPoint(0, 0), c.strip)));
        EXPECT_EQ(TitleFont().lfEscapement, c.escapement);
        EXPECT_EQ(CaptionFont().lfOrientation, c.escapement);
    }
}

// A carriage return draws nothing and moves nothing; a line feed starts the
// next line 11 pixels lower.
TEST_F(BannerTextTest, CaptionSkipsCarriageReturnsAndBreaksAtLineFeeds)
{
    banner.SetCaption("ab\r\ncd");
    CImageDC actual(300, 60);
    DrawBanner(actual, CRect(0, 0, 300, 60));

    CImageDC expected(300, 60);
    Clear(expected);
    DrawPieces(expected, CaptionFont(), 0,
               { { { 9, 28 }, "a" }, { { 9 + Width('a'), 28 }, "b" }, { { 9, 39 }, "c" }, { { 9 + Width('c'), 39 }, "d" } });
    EXPECT_TRUE(SamePixels(actual, expected, CRect(0, 0, 300, 60)));
}

struct BreakCase {
    const char* name;
    const char* caption; // "i", then "W", with a carriage return between them or not
    DWORD edge;
    CRect rect;          // the text rectangle; its far side is one of the limits
    CPoint second;       // where "W" goes
    LONG escapement;
};

// A character that would end exactly on the far side stays on its line; one
// pixel less room sends it to the next line. The test looks at the next
// byte's width, and a carriage return is not tested at all, so the
// character after it stays on the line.
TEST_F(BannerTextTest, LineBreaksOnlyWhenTheNextCharacterWouldPassTheFarSide)
{
    const int i = Width('i');
    const int w = Width('W');
    const int cr = Width('\r');
    ASSERT_NE(i, w);
    const std::vector<BreakCase> cases = {
        { "top, fits", "iW", EDGE_TOP, { 0, 0, 9 + i + w, 60 }, { 9 + i, 28 }, 0 },
        { "top, one pixel short", "iW", EDGE_TOP, { 0, 0, 9 + i + w - 1, 60 }, { 9, 39 }, 0 },
        { "top, after a carriage return", "i\rW", EDGE_TOP, { 0, 0, 9 + i + cr, 60 }, { 9 + i, 28 }, 0 },
        { "left, fits", "iW", EDGE_LEFT, { 0, 287 - i - w, 60, 300 }, { 24, 287 - i }, 900 },
        { "left, one pixel short", "iW", EDGE_LEFT, { 0, 287 - i - w + 1, 60, 300 }, { 35, 287 }, 900 },
        { "right, fits", "iW", EDGE_RIGHT, { 0, 0, 60, 13 + i + w }, { 36, 13 + i }, -900 },
        { "right, one pixel short", "iW", EDGE_RIGHT, { 0, 0, 60, 13 + i + w - 1 }, { 25, 13 }, -900 },
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        banner.SetCaption(c.caption);
        banner.SetEdge(c.edge);
        // The surface is larger than the text rectangle, so nothing drawn past it is cut off.
        CImageDC actual(120, 320);
        DrawBanner(actual, c.rect);

        CImageDC expected(120, 320);
        Clear(expected);
        const CPoint first = c.edge == EDGE_TOP ? CPoint(9, 28) : c.edge == EDGE_LEFT ? CPoint(24, 287) : CPoint(36, 13);
        DrawPieces(expected, CaptionFont(), c.escapement, { { first, "i" }, { c.second, "W" } });
        EXPECT_TRUE(SamePixels(actual, expected, CRect(0, 0, 120, 320)));
    }
}

// Bytes 128 to 255 advance by their own entries of the width table.
TEST_F(BannerTextTest, HighBytesTakeTheirOwnWidths)
{
    const std::string caption = "\xC6i\xE9W\xFFm";
    banner.SetCaption(caption.c_str());
    CImageDC actual(300, 60);
    DrawBanner(actual, CRect(0, 0, 300, 60));

    std::vector<Piece> pieces;
    CPoint at(9, 28);
    for (char ch : caption) {
        pieces.push_back({ at, std::string(1, ch) });
        at.x += Width(ch);
    }
    CImageDC expected(300, 60);
    Clear(expected);
    DrawPieces(expected, CaptionFont(), 0, pieces);
    EXPECT_TRUE(SamePixels(actual, expected, CRect(0, 0, 300, 60)));
}

// The dialog's strip: the icon after the text leaves the caption 557 pixels,
// and the characters that do not fit go on at (9, 39).
TEST_F(BannerTextTest, CaptionWrapsBeforeTheIconOfTheDialogStrip)
{
    const std::string caption(120, 'x');
    banner.SetCaption(caption.c_str());
    banner.SetIcon(MakeSolidIcon(kRed), ICON_AFTER_TEXT | ICON_ALIGN_MIDDLE, true);
    CImageDC actual(594, 60);
    DrawBanner(actual, CRect(0, 0, 594, 60));

    const int x = Width('x');
    const int firstLine = (557 - 9) / x;
    ASSERT_LT(firstLine, 120);
    std::vector<Piece> pieces;
    for (int i = 0; i < 120; ++i)
        pieces.push_back(i < firstLine ? Piece { { 9 + i * x, 28 }, "x" } : Piece { { 9 + (i - firstLine) * x, 39 }, "x" });
    CImageDC expected(594, 60);
    Clear(expected);
    DrawPieces(expected, CaptionFont(), 0, pieces);
    EXPECT_TRUE(SamePixels(actual, expected, CRect(0, 0, 557, 60)));
}

}
