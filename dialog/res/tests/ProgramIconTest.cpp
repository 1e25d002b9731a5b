#include "ProgramIcon.h"

#include <winsys/ImageReader.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Entry {
    int size;
    int bitsPerPixel;
};

// The images in the order the icon stores them.
const std::vector<Entry> expectedEntries = {
    {48, 4}, {48, 8}, {48, 24}, {32, 4}, {32, 8}, {32, 24}, {16, 4}, {16, 8}, {16, 24},
};

std::uint32_t le(std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | corvaneDemoIcon[at + static_cast<std::size_t>(i)];
    }
    return value;
}

std::uint32_t be(std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | corvaneDemoIcon[at + static_cast<std::size_t>(i)];
    }
    return value;
}

using winsys::test::Image;

// Reads every image of the embedded icon the way the window system reads .ico files.
std::vector<Image> readImages()
{
    return winsys::test::readImages(corvaneDemoIcon, corvaneDemoIconSize, "ico");
}

// The channels of a 0xAARRGGBB pixel.
class Color {
public:
    explicit Color(std::uint32_t pixel) : m_pixel(pixel) { }
    int alpha() const { return static_cast<int>(m_pixel >> 24); }
    int red() const { return static_cast<int>((m_pixel >> 16) & 0xFF); }
    int green() const { return static_cast<int>((m_pixel >> 8) & 0xFF); }
    int blue() const { return static_cast<int>(m_pixel & 0xFF); }

private:
    std::uint32_t m_pixel;
};

// The directory and each entry's own header agree on size and depth, and every
// entry lies inside the embedded bytes, so none was cut off. The 4- and 8-bit
// images are bitmaps with a colour table and a mask; the 24-bit ones are RGB
// PNG images, whose transparency Qt honours (it ignores a 24-bit bitmap's mask).
TEST(ProgramIcon, DirectoryListsNineImagesAt4_8And24Bits)
{
    ASSERT_GE(corvaneDemoIconSize, 6u);
    EXPECT_EQ(le(0, 2), 0u);
    EXPECT_EQ(le(2, 2), 1u); // icon, not cursor
    ASSERT_EQ(le(4, 2), expectedEntries.size());
    ASSERT_GE(corvaneDemoIconSize, 6 + 16 * expectedEntries.size());

    for (std::size_t i = 0; i < expectedEntries.size(); ++i) {
        const Entry& want = expectedEntries[i];
        const auto size = static_cast<std::uint32_t>(want.size);
        const auto bits = static_cast<std::uint32_t>(want.bitsPerPixel);
        const std::size_t dir = 6 + 16 * i;
        SCOPED_TRACE(testing::Message() << "entry " << i << ": " << want.size << " px, " << want.bitsPerPixel << " bpp");
        EXPECT_EQ(le(dir, 1), size);
        EXPECT_EQ(le(dir + 1, 1), size);
        EXPECT_EQ(le(dir + 2, 1), bits == 4 ? 16u : 0u); // colour count
        EXPECT_EQ(le(dir + 6, 2), bits);
        const std::size_t length = le(dir + 8, 4);
        const std::size_t offset = le(dir + 12, 4);
        ASSERT_GE(length, 40u);
        ASSERT_LE(offset + length, corvaneDemoIconSize);

        if (bits == 24) {
            EXPECT_EQ(be(offset, 4), 0x89504e47u); // PNG signature
            EXPECT_EQ(be(offset + 12, 4), 0x49484452u); // IHDR
            EXPECT_EQ(be(offset + 16, 4), size);
            EXPECT_EQ(be(offset + 20, 4), size);
            EXPECT_EQ(be(offset + 24, 1), 8u); // bits per channel
            EXPECT_EQ(be(offset + 25, 1), 2u); // RGB, no alpha channel
            continue;
        }
        EXPECT_EQ(le(offset, 4), 40u); // BITMAPINFOHEADER
        EXPECT_EQ(le(offset + 4, 4), size);
        EXPECT_EQ(le(offset + 8, 4), 2 * size); // colours and mask
        EXPECT_EQ(le(offset + 14, 2), bits);
        EXPECT_EQ(le(offset + 16, 4), 0u); // uncompressed
        const auto rowBytes = [](std::size_t rowBits) { return (rowBits + 31) / 32 * 4; };
        EXPECT_EQ(length, 40 + 4 * (std::size_t{1} << bits) + size * (rowBytes(size * bits) + rowBytes(size)));
    }
}

TEST(ProgramIcon, QtReadsEveryImage)
{
    const std::vector<Image> images = readImages();
    ASSERT_EQ(images.size(), expectedEntries.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "image " << i);
        ASSERT_FALSE(images[i].isNull());
        EXPECT_EQ(images[i].width, expectedEntries[i].size);
        EXPECT_EQ(images[i].height, expectedEntries[i].size);
    }
}

// Points in fractions of the icon's size, away from the texts and the arrow.
struct Probe {
    const char* where;
    double x;
    double y;
    enum { Clear, Blue, Ochre } expect;
};

const std::vector<Probe> probes = {
    {"top right corner", 0.95, 0.03, Probe::Clear},
    {"bottom left corner", 0.03, 0.97, Probe::Clear},
    {"blue tile, left of 0x", 0.0625, 0.25, Probe::Blue},
    {"ochre tile, lower right", 0.92, 0.875, Probe::Ochre},
};

// The picture stands upright, in its colours, with its mask the right way
// round: a bitmap read bottom-up, with red and blue swapped or with the mask
// inverted fails here.
TEST(ProgramIcon, EveryImageShowsBlueTileTopLeftAndOchreTileBottomRight)
{
    const std::vector<Image> images = readImages();
    ASSERT_EQ(images.size(), expectedEntries.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& image = images[i];
        for (const Probe& p : probes) {
            SCOPED_TRACE(testing::Message() << "image " << i << ", " << p.where);
            const Color c(image.at(static_cast<int>(p.x * image.width), static_cast<int>(p.y * image.height)));
            switch (p.expect) {
            case Probe::Clear:
                EXPECT_EQ(c.alpha(), 0);
                break;
            case Probe::Blue:
                EXPECT_EQ(c.alpha(), 255);
                EXPECT_GT(c.blue() - c.red(), 40);
                break;
            case Probe::Ochre:
                EXPECT_EQ(c.alpha(), 255);
                EXPECT_GT(c.red() - c.blue(), 60);
                EXPECT_GT(c.green() - c.blue(), 50);
                break;
            }
        }
    }
}

// The 4- and 8-bit images of each size match the 24-bit one pixel for pixel,
// up to the colours a smaller palette lacks: wrong palette indices (nibbles in
// the wrong order, a shifted colour table) give far larger differences.
TEST(ProgramIcon, PaletteImagesMatchTheTrueColourImage)
{
    const std::vector<Image> images = readImages();
    ASSERT_EQ(images.size(), expectedEntries.size());
    for (std::size_t first = 0; first < images.size(); first += 3) {
        const Image& truth = images[first + 2];
        for (std::size_t i = first; i < first + 2; ++i) {
            SCOPED_TRACE(testing::Message() << "image " << i << " against image " << first + 2);
            ASSERT_EQ(images[i].width, truth.width);
            ASSERT_EQ(images[i].height, truth.height);
            int farOff = 0;
            for (int y = 0; y < truth.height; ++y) {
                for (int x = 0; x < truth.width; ++x) {
                    const Color a(images[i].at(x, y));
                    const Color b(truth.at(x, y));
                    if (a.alpha() != b.alpha() ||
                        (b.alpha() != 0 && (std::abs(a.red() - b.red()) > 80 || std::abs(a.green() - b.green()) > 80 ||
                                            std::abs(a.blue() - b.blue()) > 80))) {
                        ++farOff;
                    }
                }
            }
            EXPECT_EQ(farOff, 0);
        }
    }
}

} // namespace
