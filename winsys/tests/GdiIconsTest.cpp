// Icon handles: shared icons from resources, owned icons, their bitmaps and drawing.

#include "gdi/QtAccess.h"

#include <winsys/CBitmap.h>
#include <winsys/CImageDC.h>
#include <winsys/Icons.h>
#include <winsys/SystemMetrics.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

// These tests follow icon handles through loading, inspecting, drawing and destroying. Shared
// icons come from bytes registered once for the whole suite, and destroying them leaves the handle
// alive; owned icons are built from two bitmaps for each test and die at the first DestroyIcon.
// Drawing is checked on a surface filled with this blue, which neither icon contains, so a blue
// pixel means that nothing was painted there.
constexpr COLORREF kPaper = RGB(0, 0, 255);

// The bytes of an .ico file with one 48 × 48 image: orange, transparent in its top-left quarter.
QByteArray icoBytes()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(qRgb(255, 128, 0));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

struct IconBitmaps {
    BITMAP color;
    BITMAP mask;
};

// GetIconInfo hands out two new bitmaps that belong to the caller, so both are deleted here. The
// returned sizes and depths stay usable afterwards.
IconBitmaps iconBitmaps(HICON icon)
{
    IconBitmaps result;
    ICONINFO info;
    EXPECT_TRUE(GetIconInfo(icon, &info));
    EXPECT_EQ(GetObject(info.hbmColor, sizeof result.color, &result.color), static_cast<int>(sizeof result.color));
    EXPECT_EQ(GetObject(info.hbmMask, sizeof result.mask, &result.mask), static_cast<int>(sizeof result.mask));
    EXPECT_TRUE(DeleteObject(info.hbmColor));
    EXPECT_TRUE(DeleteObject(info.hbmMask));
    return result;
}

class SharedIconTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QByteArray bytes = icoBytes();
        RegisterIconResource(kId, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // Registering bytes that are no image is allowed; the failure shows only when LoadIcon
        // returns null. 12 is the text's length without its terminator.
        RegisterIconResource(kJunkId, "not an image", 12);
    }

    static constexpr UINT kId = 4128;
    static constexpr UINT kJunkId = 4129;
};

TEST_F(SharedIconTest, LoadIconGivesOneHandleThatSurvivesRelease)
{
    const HICON icon = LoadIcon(nullptr, kId);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(nullptr, kId), icon);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(winsys::iconOf(icon).isNull());
    EXPECT_EQ(LoadIcon(nullptr, kJunkId), nullptr);
    EXPECT_EQ(LoadIcon(nullptr, 1), nullptr);
}

// Shared icons come at the standard size, whatever sizes the file holds.
TEST_F(SharedIconTest, InfoGivesStandardSizeBitmapsTheCallerDeletes)
{
    const IconBitmaps bitmaps = iconBitmaps(LoadIcon(nullptr, kId));
    EXPECT_EQ(bitmaps.color.bmWidth, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(bitmaps.color.bmHeight, GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(bitmaps.color.bmBitsPixel, 32);
    EXPECT_EQ(bitmaps.mask.bmWidth, 32);
    EXPECT_EQ(bitmaps.mask.bmBitsPixel, 1);
}

TEST_F(SharedIconTest, DrawIconScalesToTheStandardSizeAndKeepsTransparency)
{
    CImageDC dc(40, 40);
    dc.FillSolidRect(0, 0, 40, 40, kPaper);
    EXPECT_TRUE(dc.DrawIcon(4, 4, LoadIcon(nullptr, kId)));
    // Scaled from 48 to 32 pixels, the transparent quarter shrinks from 24 to 16. Surface pixel
    // (5, 5) is icon pixel (1, 1), inside it; 4 + 31 is the icon's last column and row, and 4 + 32
    // is just outside.
    EXPECT_EQ(dc.GetPixel(5, 5), kPaper);
    EXPECT_EQ(dc.GetPixel(4 + 31, 4 + 31), RGB(255, 128, 0));
    EXPECT_EQ(dc.GetPixel(4 + 32, 4 + 31), kPaper);
    EXPECT_EQ(dc.GetPixel(4 + 31, 4 + 32), kPaper);
    EXPECT_FALSE(dc.DrawIcon(0, 0, nullptr));
}

// An owned icon made from a 16 × 16 colour bitmap and a mask.
class OwnedIconTest : public testing::Test {
protected:
    OwnedIconTest()
    {
        std::uint32_t colorBits[16 * 16];
        // Red sits in bits 16 to 23 of a 32-bit pixel. The top byte is 0, yet the icon draws
        // opaque where the mask is 0.
        std::fill(std::begin(colorBits), std::end(colorBits), 0x00FF0000u);
        color.CreateBitmap(16, 16, 1, 32, colorBits);
        // The mask's left half is 1, transparent.
        std::uint16_t maskBits[16];
        // Each row is one 16-bit word. In little-endian memory 0x00FF is the bytes FF 00, and the
        // first byte holds the left eight pixels.
        std::fill(std::begin(maskBits), std::end(maskBits), std::uint16_t { 0x00FF });
        mask.CreateBitmap(16, 16, 1, 1, maskBits);
        ICONINFO info;
        info.hbmColor = color;
        info.hbmMask = mask;
        icon = CreateIconIndirect(&info);
    }

    CBitmap color;
    CBitmap mask;
    // The fixture does not destroy the icon, so each test has to.
    HICON icon = nullptr;
};

TEST_F(OwnedIconTest, IsFreedOnce)
{
    ASSERT_NE(icon, nullptr);
    const IconBitmaps bitmaps = iconBitmaps(icon);
    EXPECT_EQ(bitmaps.color.bmWidth, 16);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    ICONINFO info;
    EXPECT_FALSE(GetIconInfo(icon, &info));
}

TEST_F(OwnedIconTest, DrawsAtTheStandardSizeThroughItsMask)
{
    CImageDC dc(40, 40);
    dc.FillSolidRect(0, 0, 40, 40, kPaper);
    dc.DrawIcon(0, 0, icon);
    // The 16 pixel icon is drawn at twice its size: (2, 10) comes from mask column 1, transparent,
    // and (30, 30) from column 15, opaque. Column 32 is past the icon.
    EXPECT_EQ(dc.GetPixel(2, 10), kPaper);
    EXPECT_EQ(dc.GetPixel(30, 30), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(32, 30), kPaper);
    DestroyIcon(icon);
    ICONINFO noColor;
    EXPECT_EQ(CreateIconIndirect(&noColor), nullptr);
}

}
