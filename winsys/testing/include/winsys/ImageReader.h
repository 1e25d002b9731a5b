#pragma once

// The images of an image file, read the way the window system reads them,
// for tests of image resources.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace winsys::test {

// An image as rows of 0xAARRGGBB pixels (alpha not premultiplied), top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool isNull() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// Every image that the bytes of a file in the format (such as "ico") hold, in
// the file's order; an image that cannot be decoded is a null one, and
// reading stops at the first image that cannot be reached.
std::vector<Image> readImages(const void* data, std::size_t size, const char* format);

}
