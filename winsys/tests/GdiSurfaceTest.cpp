// Surfaces: selection, memory surfaces and copies between them, what they
// report, high-density surfaces, window surfaces and PNG output.

#include "GdiPixels.h"
#include "gdi/QtAccess.h"

#include <winsys/CBitmap.h>
#include <winsys/CBrush.h>
#include <winsys/CFont.h>
#include <winsys/CImageDC.h>
#include <winsys/CPen.h>
#include <winsys/CSavedDC.h>
#include <winsys/PngFile.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Draws with the GDI-style classes into small in-memory surfaces and reads pixels back to check
// them. The usual path is to make a CImageDC, or a CDC with a bitmap selected, fill it with a few
// solid colours, draw, then compare single pixels or the box of non-background ink. Objects
// selected into a surface are taken out again before they are destroyed. The widget test reads its
// pixels from a grab instead, since its CDC is bound to a painter.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST(SelectObjectTest, ReturnsTheObjectItReplaces)
{
    CImageDC dc(4, 4);
    CPen first(PS_SOLID, 0, kRed);
    CPen second(PS_SOLID, 0, kGreen);
    // The first selection on a fresh surface returns its default pen, which is compared by handle
    // with the stock one.
    CPen* stock = dc.SelectObject(&first);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(&second), &first);
    // The surface is declared first and so destroyed last; the local pens have to be out of it
    // before they go.
    EXPECT_EQ(dc.SelectObject(stock), &second);

    CFont font;
    font.CreatePointFont(85, "Tahoma");
    CFont* previousFont = dc.SelectObject(&font);
    ASSERT_NE(previousFont, nullptr);
    EXPECT_EQ(previousFont->m_hObject, GetStockObject(DEFAULT_GUI_FONT));
    // No brush was selected before this, so the one returned is the surface's default.
    EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH)->m_hObject, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.SelectObject(previousFont), &font);
    // Null is not a way to deselect: the call returns null, although a pen is selected.
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
}

// An object selected into a surface cannot be deleted; once put back, it can.
TEST(SelectObjectTest, SelectedObjectsResistDeletion)
{
    CImageDC dc(4, 4);
    CBrush brush(kRed);
    CBrush* previous = dc.SelectObject(&brush);
    // The free function gets the raw handle and must fail while the brush is selected.
    EXPECT_FALSE(DeleteObject(brush.m_hObject));
    dc.SelectObject(previous);
    // After a successful delete the wrapper's handle is null, so it no longer refers to the dead
    // object.
    EXPECT_TRUE(brush.DeleteObject());
    EXPECT_EQ(brush.m_hObject, nullptr);
}

// A saved state comes back whole: the objects selected, the colours, the
// mode; a level restores that one and forgets the later ones, -1 the last.
TEST(SaveDCTest, RestoresTheStateOfALevelAndForgetsTheLaterOnes)
{
    CImageDC dc(4, 4);
    CPen pen(PS_SOLID, 0, kRed);
    CBrush brush(kGreen);
    const int first = dc.SaveDC();
    EXPECT_EQ(first, 1);
    dc.SelectObject(&pen);
    dc.SetTextColor(kRed);
    dc.SetBkMode(TRANSPARENT);
    const int second = dc.SaveDC();
    EXPECT_EQ(second, 2);
    dc.SelectObject(&brush);
    dc.SetTextColor(kGreen);
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.SetTextColor(kWhite), kRed);
    EXPECT_EQ(dc.SelectObject(&brush)->m_hObject, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(dc.RestoreDC(first));
    EXPECT_EQ(dc.SetTextColor(kWhite), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetBkMode(OPAQUE), OPAQUE);
    EXPECT_EQ(dc.SelectObject(&pen)->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(&brush)->m_hObject, GetStockObject(WHITE_BRUSH));
    // Both levels are gone now.
    EXPECT_FALSE(dc.RestoreDC(second));
    EXPECT_FALSE(dc.RestoreDC(-1));
    EXPECT_FALSE(dc.RestoreDC(0));
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

// The scoped guard puts the surface's own objects back, so the objects of
// its scope can be deleted when they go.
TEST(SaveDCTest, TheGuardPutsTheSurfacesObjectsBackAtTheScopesEnd)
{
    CImageDC dc(4, 4);
    CPen pen(PS_SOLID, 0, kRed);
    CFont font;
    font.CreatePointFont(85, "Tahoma");
    {
        const CSavedDC saved(dc);
        dc.SelectObject(&pen);
        dc.SelectObject(&font);
        dc.SetBkColor(kGreen);
        EXPECT_FALSE(DeleteObject(pen.m_hObject));
    }
    EXPECT_EQ(dc.GetBkColor(), kWhite);
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_TRUE(font.DeleteObject());
}

TEST(SelectObjectTest, BitmapGoesIntoOneMemorySurfaceAtATime)
{
    CDC first;
    CDC second;
    ASSERT_TRUE(first.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(second.CreateCompatibleDC(&first));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&first, 3, 3));
    CBitmap* initial = first.SelectObject(&bitmap);
    ASSERT_NE(initial, nullptr);
    // Null here means refusal: the bitmap is still in the first surface.
    EXPECT_EQ(second.SelectObject(&bitmap), nullptr);
    // Getting the bitmap back shows that the refused call left the first surface's selection
    // alone.
    EXPECT_EQ(first.SelectObject(initial), &bitmap);
    EXPECT_NE(second.SelectObject(&bitmap), nullptr);
    // Deleting the surface gives the bitmap free.
    second.DeleteDC();
    EXPECT_TRUE(bitmap.DeleteObject());
}

// The banner's paint: compose in a memory surface with a compatible bitmap,
// copy it in one go, put everything back.
// A new object that the allocator puts where a deleted one lived gets a
// handle of its own, so the deleted one's handle stays dead.
TEST(HandleTest, AStaleHandleNeverFindsANewerObject)
{
    HGDIOBJ stale = nullptr;
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, nullptr));
        // The inner scope destroys the bitmap, so from here on the saved handle names a deleted
        // object.
        stale = bitmap.m_hObject;
    }
    // Eight rounds give the allocator repeated chances to reuse the old address, as each bitmap is
    // freed at the end of its round.
    for (int i = 0; i < 8; ++i) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, nullptr));
        EXPECT_NE(bitmap.m_hObject, stale);
        BITMAP description;
        // Zero bytes written marks the handle as unknown, even while a newer bitmap of the same
        // size is alive.
        EXPECT_EQ(GetObject(stale, sizeof description, &description), 0);
        EXPECT_FALSE(DeleteObject(stale));
    }
}

TEST(BitBltTest, CopiesFromAMemorySurfaceToTheTarget)
{
    CImageDC window(20, 10);
    window.FillSolidRect(0, 0, 20, 10, kWhite);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&window));
    CBitmap buffer;
    ASSERT_TRUE(buffer.CreateCompatibleBitmap(&window, 6, 4));
    CBitmap* previous = memory.SelectObject(&buffer);
    memory.FillSolidRect(0, 0, 6, 4, kRed);
    // Marks the last pixel of the 6 by 4 buffer. Copied to (2, 3) it must land at (2 + 5, 3 + 3) =
    // (7, 6), which catches a shifted or mirrored copy.
    memory.FillSolidRect(5, 3, 1, 1, kGreen);

    EXPECT_TRUE(window.BitBlt(2, 3, 6, 4, &memory, 0, 0, SRCCOPY));
    // The buffer is destroyed before the memory surface, so the initial bitmap goes back in first.
    memory.SelectObject(previous);

    // Right and bottom are exclusive: 2 + 6 = 8 and 3 + 4 = 7.
    EXPECT_EQ(gdi_test::inkBox(window, { 0, 0, 20, 10 }, kWhite), CRect(2, 3, 8, 7));
    EXPECT_EQ(window.GetPixel(2, 3), kRed);
    EXPECT_EQ(window.GetPixel(7, 6), kGreen);
    EXPECT_FALSE(window.BitBlt(0, 0, 1, 1, &memory, 0, 0, 0));
}

TEST(BitBltTest, CopiesWithinOneSurface)
{
    CImageDC dc(10, 4);
    dc.FillSolidRect(0, 0, 10, 4, kWhite);
    dc.FillSolidRect(0, 0, 2, 1, kRed);
    dc.FillSolidRect(2, 0, 2, 1, kGreen);
    // Source columns 0 to 3 overlap target columns 1 to 4. The row red, red, green, green, white
    // must become red, red, red, green, green; copying in place from left to right would smear the
    // first red over all four target pixels.
    EXPECT_TRUE(dc.BitBlt(1, 0, 4, 1, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(0, 0), kRed);
    EXPECT_EQ(dc.GetPixel(2, 0), kRed);
    EXPECT_EQ(dc.GetPixel(3, 0), kGreen);
    EXPECT_EQ(dc.GetPixel(4, 0), kGreen);
    EXPECT_EQ(dc.GetPixel(5, 0), kWhite);
}

TEST(DeviceCapsTest, ReportsDepthDensitySizeAndClipBox)
{
    CImageDC dc(30, 20, 120);
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 120);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 120);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 30);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 20);
    CRect clip;
    EXPECT_EQ(dc.GetClipBox(&clip), SIMPLEREGION);
    EXPECT_EQ(clip, CRect(0, 0, 30, 20));

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    // The memory surface takes its density from the surface it was made from.
    EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSY), 120);
    EXPECT_EQ(memory.GetDeviceCaps(BITSPIXEL), 32);
    // The lookup returns this very CDC object, not another wrapper for the same handle.
    EXPECT_EQ(CDC::FromHandle(memory.m_hDC), &memory);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);
}

// At two device pixels per pixel a surface reports the same density and
// size, draws the same pixels, each two device pixels across, and its
// compatible bitmaps have twice the device pixels.
TEST(HighDensityTest, DrawingRulesHoldInPixels)
{
    CImageDC dc(10, 10, 96, 2.0);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 10);
    dc.FillSolidRect(0, 0, 10, 10, kWhite);
    CPen pen(PS_SOLID, 0, kRed);
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(0, 5);
    dc.LineTo(10, 5);
    dc.SelectObject(previous);
    // A pen of width 0 draws one pixel thick, so the ink is row 5 alone.
    EXPECT_EQ(gdi_test::inkBox(dc, { 0, 0, 10, 10 }, kWhite), CRect(0, 5, 10, 6));

    const QImage device = winsys::imageOf(dc.Image());
    EXPECT_EQ(device.size(), QSize(20, 20));
    // Row 5 covers device rows 10 and 11. Rows 9 and 12 must stay pure white, so the line has
    // neither shifted by half a pixel nor blurred.
    EXPECT_EQ(device.pixel(3, 9), qRgb(255, 255, 255));
    EXPECT_EQ(device.pixel(3, 10), qRgb(255, 0, 0));
    EXPECT_EQ(device.pixel(3, 11), qRgb(255, 0, 0));
    EXPECT_EQ(device.pixel(3, 12), qRgb(255, 255, 255));

    CBitmap compatible;
    compatible.CreateCompatibleBitmap(&dc, 4, 3);
    BITMAP description;
    compatible.GetBitmap(&description);
    // The description stays in surface pixels, 4 by 3, while the image behind it holds 8 by 6.
    EXPECT_EQ(description.bmWidth, 4);
    EXPECT_EQ(description.bmHeight, 3);
    EXPECT_EQ(winsys::imageOf(compatible).size(), QSize(8, 6));
}

// A widget that paints through a CDC bound to its painter, as a paint context does.
class PaintedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CDC dc;
        ASSERT_TRUE(winsys::bindPainter(dc, painter, QRect(0, 0, 8, 8)));
        CRect clip;
        dc.GetClipBox(&clip);
        EXPECT_EQ(clip, CRect(0, 0, 8, 8));
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), width());
        dc.FillSolidRect(0, 0, width(), height(), kWhite);
        CPen pen(PS_SOLID, 0, kRed);
        CPen* previous = dc.SelectObject(&pen);
        dc.MoveTo(1, 2);
        dc.LineTo(6, 2);
        dc.SelectObject(previous);
        // A surface bound to a painter gives no pixels back, so the colours are checked on the
        // grabbed image.
        EXPECT_EQ(dc.GetPixel(1, 2), CLR_INVALID);
    }
};

TEST(WindowSurfaceTest, DrawsThroughTheWidgetPainter)
{
    PaintedWidget widget;
    widget.resize(8, 8);
    // Grabbing renders the widget through paintEvent without showing it, so the expectations in
    // there run here too.
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(image.pixel(0, 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 2), qRgb(255, 0, 0));
    // The line from 1 to 6 leaves out its end point: columns 1 to 5 are red.
    EXPECT_EQ(image.pixel(6, 2), qRgb(255, 255, 255));
}

TEST(PngFileTest, WritesTheSurfaceAtItsSize)
{
    CImageDC dc(7, 5);
    dc.FillSolidRect(0, 0, 7, 5, kGreen);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "corvane_gdi_png_test.png";
    ASSERT_TRUE(SavePng(dc, path.c_str()));
    const QImage image(QString::fromStdString(path.string()));
    EXPECT_EQ(image.size(), QSize(7, 5));
    EXPECT_EQ(image.pixel(6, 4), qRgb(0, 255, 0));
    // The overload for a bitmap writes over the file that the surface overload made.
    EXPECT_TRUE(SavePng(dc.Image(), path.c_str()));
    std::filesystem::remove(path);
    EXPECT_FALSE(SavePng(nullptr, path.c_str()));
}

}
