#pragma once

// What the banner's tests share: a banner whose drawing steps and state are
// reachable, built with or without the gradient module, and pixel helpers.

#include <banner/CLumoSideBannerWnd.h>

#include <winsys/CBitmap.h>
#include <winsys/CImageDC.h>
#include <winsys/FaultInjection.h>
#include <winsys/Icons.h>
#include <winsys/PixelBounds.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

using winsys::test::boundsOf;
using winsys::test::boundsOfColor;

class TestBanner : public CLumoSideBannerWnd {
public:
    using CLumoSideBannerWnd::DrawBackground;
    using CLumoSideBannerWnd::DrawBannerIcon;
    using CLumoSideBannerWnd::DrawBannerText;
    using CLumoSideBannerWnd::FillGradient;

    using CLumoSideBannerWnd::m_edge;
    using CLumoSideBannerWnd::m_fillMode;
    using CLumoSideBannerWnd::m_gradientFill;
    using CLumoSideBannerWnd::m_parent;
    using CLumoSideBannerWnd::m_size;

    // Composes the strip as a paint does, into an image of the strip's size.
    void Compose(CDC* dc, CRect rect)
    {
        DrawBackground(dc, rect);
        DrawBannerText(dc, rect);
    }
};

enum class GradientPath { Module, Fallback };

inline std::ostream& operator<<(std::ostream& out, GradientPath path)
{
    return out << (path == GradientPath::Module ? "Module" : "Fallback");
}

// Builds the banner while the gradient module is there or hidden, so that
// both the platform primitive and the banded fallback are exercised.
inline std::unique_ptr<TestBanner> MakeBanner(GradientPath path)
{
    winsys::test::setModuleHidden("MSIMG32.DLL", path == GradientPath::Fallback);
    auto banner = std::make_unique<TestBanner>();
    winsys::test::setModuleHidden("MSIMG32.DLL", FALSE);
    return banner;
}

// An owned icon of one opaque colour.
inline HICON MakeSolidIcon(COLORREF color, int size = 32)
{
    // Bitmap rows hold 0x00RRGGBB pixels, not COLORREF values.
    const std::uint32_t pixel = (static_cast<std::uint32_t>(GetRValue(color)) << 16)
        | (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), pixel);
    CBitmap bitmap;
    bitmap.CreateBitmap(size, size, 1, 32, pixels.data());
    ICONINFO info;
    info.hbmColor = bitmap;
    return CreateIconIndirect(&info);
}

// Text pixels: darker than any background the tests use.
inline bool IsDark(COLORREF pixel)
{
    return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 96;
}

// Passes when both surfaces hold the same pixels over area; else names the first difference.
inline testing::AssertionResult SamePixels(const CDC& actual, const CDC& expected, CRect area)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (actual.GetPixel(x, y) != expected.GetPixel(x, y))
                return testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): 0x" << std::hex
                                                   << actual.GetPixel(x, y) << " instead of 0x"
                                                   << expected.GetPixel(x, y);
    return testing::AssertionSuccess();
}

inline std::ostream& operator<<(std::ostream& out, const CRect& r)
{
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
