// Fonts from descriptions, text colour and background mode, rotated text and
// the character width table, read back from an in-memory image.

#include "GdiPixels.h"
#include "gdi/QtAccess.h"

#include <winsys/CFont.h>
#include <winsys/CImageDC.h>

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr COLORREF kPaper = RGB(0, 0, 255);
constexpr COLORREF kText = RGB(255, 0, 0);
constexpr COLORREF kBack = RGB(255, 255, 255);

struct PointFontCase {
    int tenths;
    int logPixels;
    LONG height;
};

// Heights of the banner's fonts at 96 and 120 pixels per inch.
TEST(PointFontTest, HeightComesFromTenthsAndTheSurfaceDensity)
{
    const std::vector<PointFontCase> cases = { { 110, 96, -15 }, { 85, 96, -11 }, { 110, 120, -18 }, { 85, 120, -14 } };
    for (const PointFontCase& c : cases) {
        SCOPED_TRACE(c.tenths);
        SCOPED_TRACE(c.logPixels);
        CImageDC dc(1, 1, c.logPixels);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "Tahoma Bold", &dc));
        LOGFONT description;
        ASSERT_EQ(font.GetLogFont(&description), static_cast<int>(sizeof description));
        EXPECT_EQ(description.lfHeight, c.height);
        EXPECT_EQ(description.lfWeight, 0);
        EXPECT_EQ(description.lfCharSet, DEFAULT_CHARSET);
        EXPECT_STREQ(description.lfFaceName, "Tahoma Bold");
    }
}

struct FaceCase {
    const char* face;
    LONG height;
    bool bold;
    int emPixels;
};

// The dialog faces map to DejaVu Sans Condensed, a trailing " Bold" is the
// weight, a negative height is the em size and a positive one the cell.
TEST(FontOfTest, FaceWeightAndSize)
{
    const std::vector<FaceCase> cases = {
        { "Tahoma Bold", -15, true, 15 },
        { "Tahoma", -11, false, 11 },
        { "MS Shell Dlg", -11, false, 11 },
        { "MS Shell Dlg 2", -11, false, 11 },
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.face);
        LOGFONT description;
        description.lfHeight = c.height;
        std::strcpy(description.lfFaceName, c.face);
        const QFont font = winsys::fontOf(description);
        EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans Condensed");
        EXPECT_EQ(QFontInfo(font).bold(), c.bold);
        EXPECT_EQ(font.pixelSize(), c.emPixels);
    }
    LOGFONT cell;
    cell.lfHeight = 20;
    std::strcpy(cell.lfFaceName, "Tahoma");
    EXPECT_NEAR(QFontMetrics(winsys::fontOf(cell)).height(), 20, 1);
}

class TextTest : public testing::Test {
protected:
    TextTest()
    {
        dc.FillSolidRect(0, 0, kSize, kSize, kPaper);
        LOGFONT description;
        description.lfHeight = -15;
        description.lfQuality = NONANTIALIASED_QUALITY;
        std::strcpy(description.lfFaceName, "Tahoma Bold");
        font.CreateFontIndirect(&description);
    }

    void selectFont(LONG escapement)
    {
        LOGFONT description;
        font.GetLogFont(&description);
        description.lfEscapement = escapement;
        turned.DeleteObject();
        turned.CreateFontIndirect(&description);
        dc.SelectObject(&turned);
    }

    static constexpr int kSize = 80;
    // The fonts outlive the surface they are selected into.
    CFont font;
    CFont turned;
    CImageDC dc { kSize, kSize };
};

TEST_F(TextTest, TransparentModeLeavesTheBackgroundAndOpaqueModeFillsTheCell)
{
    dc.SelectObject(&font);
    EXPECT_EQ(dc.SetTextColor(kText), RGB(0, 0, 0));
    dc.SetBkColor(kBack);

    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    dc.TextOut(10, 10, "HH", 2);
    const CRect top(0, 0, kSize, 40);
    EXPECT_GT(gdi_test::countPixels(dc, top, [](COLORREF c) { return c == kText; }), 20);
    EXPECT_EQ(gdi_test::countPixels(dc, top, [](COLORREF c) { return c != kText && c != kPaper; }), 0);

    EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
    dc.TextOut(10, 50, "HH", 2);
    const QFontMetrics metrics(winsys::fontOf(font));
    const CRect cell(10, 50, 10 + metrics.horizontalAdvance("HH"), 50 + metrics.height());
    EXPECT_EQ(gdi_test::inkBox(dc, { 0, 40, kSize, kSize }, kPaper), cell);
    EXPECT_EQ(gdi_test::countPixels(dc, cell, [](COLORREF c) { return c != kText && c != kBack; }), 0);
}

struct TurnCase {
    LONG escapement;
    // The ink must lie within this rectangle around the reference point (40, 40).
    CRect within;
};

// The reference point is the top-left corner of the text cell in the turned
// frame: upright text hangs right and down from it, 900 reads upward with the
// letters' tops to the left, -900 reads downward with their tops to the right.
TEST_F(TextTest, TextTurnsAboutTheTopLeftOfItsCell)
{
    const QFontMetrics metrics(winsys::fontOf(font));
    const int advance = metrics.horizontalAdvance("HI");
    const int ascent = metrics.ascent();
    const int capTop = ascent - metrics.capHeight();
    const std::vector<TurnCase> cases = {
        { 0, { 40, 40 + capTop, 40 + advance, 40 + ascent } },
        { 900, { 40 + capTop, 40 - advance, 40 + ascent, 40 } },
        { -900, { 40 - ascent, 40, 40 - capTop, 40 + advance } },
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.escapement);
        dc.FillSolidRect(0, 0, kSize, kSize, kPaper);
        selectFont(c.escapement);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(40, 40, "HI", 2);
        const CRect ink = gdi_test::inkBox(dc, { 0, 0, kSize, kSize }, kPaper);
        // The capitals reach from the cap line to the baseline, give or take a pixel of rasterising.
        CRect loose = c.within;
        loose.InflateRect(1, 1);
        EXPECT_GE(ink.left, loose.left);
        EXPECT_GE(ink.top, loose.top);
        EXPECT_LE(ink.right, loose.right);
        EXPECT_LE(ink.bottom, loose.bottom);
        const bool upright = c.escapement == 0;
        EXPECT_GT(upright ? ink.Width() : ink.Height(), upright ? ink.Height() : ink.Width()) << "text runs along its axis";
        dc.SelectObject(&font);
    }
}

class CharWidthTest : public TextTest {
protected:
    CharWidthTest()
    {
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        EXPECT_TRUE(dc.GetCharWidth(0, 255, widths));
    }

    int widths[256] = {};
};

// Codes 128 to 255 are Latin-1 characters with their own widths, not a
// negative index or one replacement character for all.
TEST_F(CharWidthTest, UpperHalfHasLatin1Widths)
{
    EXPECT_GT(widths[0xC6], widths['A']); // Æ
    EXPECT_EQ(widths[0xE9], widths['e']); // é
    EXPECT_EQ(widths[0xED], widths['i']); // í
    EXPECT_LT(widths[0xED], widths[0xC6]);
    EXPECT_GT(widths['W'], widths['i']);
    int single = 0;
    EXPECT_TRUE(dc.GetCharWidth(0xC6, 0xC6, &single));
    EXPECT_EQ(single, widths[0xC6]);
    EXPECT_FALSE(dc.GetCharWidth(0, 256, widths));
}

// Text drawn in one call advances by exactly the widths of the table, so a
// title in one call and a caption drawn byte by byte line up alike.
TEST_F(CharWidthTest, OneCallEqualsCharacterByCharacter)
{
    const char text[] = "Wave\xC6\xE9!";
    const int length = static_cast<int>(std::strlen(text));
    CImageDC apart(kSize, 20);
    apart.FillSolidRect(0, 0, kSize, 20, kPaper);
    apart.SelectObject(&font);
    apart.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(0, 0, kSize, 20, kPaper);
    dc.TextOut(2, 2, text, length);
    int x = 2;
    for (int i = 0; i < length; ++i) {
        apart.TextOut(x, 2, text + i, 1);
        x += widths[static_cast<unsigned char>(text[i])];
    }
    for (int py = 0; py < 20; ++py)
        for (int px = 0; px < kSize; ++px)
            ASSERT_EQ(dc.GetPixel(px, py), apart.GetPixel(px, py)) << px << ", " << py;
    apart.SelectStockObject(DEFAULT_GUI_FONT);
}

}
