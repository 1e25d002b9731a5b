// The run-time gradient module, found next to the program and never from
// the working directory, and the missing-module hook.

#include "gdi/ProgramFolder.h"

#include <winsys/CImageDC.h>
#include <winsys/FaultInjection.h>
#include <winsys/GradientFill.h>
#include <winsys/Modules.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// These tests load the gradient module by name, fetch its one function and check the pixels it
// fills. The fixture holds a module reference for the length of each test, and the function
// pointer is good only while that lasts. The last test works without the fixture, because it hides
// the module from LoadLibrary and then shows it again.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(128, 128, 192);

TRIVERTEX vertex(LONG x, LONG y, COLORREF color)
{
    TRIVERTEX v;
    v.x = x;
    v.y = y;
    // Vertex channels have 16 bits with the colour in the high byte, so 192 becomes 49152
    // (0xC000).
    v.Red = static_cast<COLOR16>(GetRValue(color) << 8);
    v.Green = static_cast<COLOR16>(GetGValue(color) << 8);
    v.Blue = static_cast<COLOR16>(GetBValue(color) << 8);
    return v;
}

class GradientModuleTest : public testing::Test {
protected:
    GradientModuleTest()
        : module(LoadLibrary("MSIMG32.DLL"))
    {
        // Without the module the pointer stays null, so each test asserts it before calling
        // through it.
        if (module)
            gradientFill = reinterpret_cast<PFNGRADIENTFILL>(GetProcAddress(module, "GradientFill"));
    }
    ~GradientModuleTest() override { FreeLibrary(module); }

    HMODULE module;
    PFNGRADIENTFILL gradientFill = nullptr;
};

TEST_F(GradientModuleTest, LoadsByNameAndExportsGradientFill)
{
    ASSERT_NE(module, nullptr);
    EXPECT_NE(gradientFill, nullptr);
    EXPECT_EQ(GetProcAddress(module, "NoSuchFunction"), nullptr);
    // Names match whatever their case, and a second load gives the same handle with one more
    // reference. FreeLibrary below gives back only that one; the fixture's own goes in its
    // destructor.
    const HMODULE again = LoadLibrary("msimg32.dll");
    EXPECT_EQ(again, module);
    EXPECT_TRUE(FreeLibrary(again));
    EXPECT_EQ(LoadLibrary("no-such-module.so"), nullptr);
}

struct GradientCase {
    const char* name;
    TRIVERTEX first;
    TRIVERTEX second;
    ULONG mode;
    CPoint start; // pixel with the start colour
    CPoint end;   // pixel with the end colour
    COLORREF startColor;
    COLORREF endColor;
};

// The end pixels take the vertex colours exactly, in the direction the mode
// and the vertices give; the banner's edges use these three layouts.
TEST_F(GradientModuleTest, FillsBetweenTheVertexColours)
{
    // Width and height differ, so that a mix-up of the axes shows.
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    const std::vector<GradientCase> cases = {
        { "horizontal", vertex(0, 0, kWhite), vertex(kWidth, kHeight, kBlue), GRADIENT_FILL_RECT_H, { 0, 5 },
          { kWidth - 1, 5 }, kWhite, kBlue },
        { "vertical", vertex(0, 0, kBlue), vertex(kWidth, kHeight, kWhite), GRADIENT_FILL_RECT_V, { 5, 0 },
          { 5, kHeight - 1 }, kBlue, kWhite },
        { "vertical from the right corner", vertex(kWidth, 0, kWhite), vertex(0, kHeight, kBlue), GRADIENT_FILL_RECT_V,
          { 5, 0 }, { 5, kHeight - 1 }, kWhite, kBlue },
    };
    for (GradientCase c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(gradientFill, nullptr);
        CImageDC dc(kWidth, kHeight);
        TRIVERTEX vertices[2] = { c.first, c.second };
        // The numbers are indices into vertices, not coordinates.
        GRADIENT_RECT rect { 0, 1 };
        EXPECT_TRUE(gradientFill(dc, vertices, 2, &rect, 1, c.mode));
        EXPECT_EQ(dc.GetPixel(c.start), c.startColor);
        EXPECT_EQ(dc.GetPixel(c.end), c.endColor);
        // Across the gradient the colour stays; along it, it moves one way.
        const bool horizontal = c.mode == GRADIENT_FILL_RECT_H;
        // In both modes this is the bottom right pixel (39, 29), far from the sampled row or
        // column 5 but still at the end of the gradient.
        EXPECT_EQ(dc.GetPixel(horizontal ? CPoint(c.end.x, kHeight - 1) : CPoint(kWidth - 1, c.end.y)), c.endColor);
        int previous = GetBValue(c.startColor);
        for (int i = 1; i < (horizontal ? kWidth : kHeight); ++i) {
            const int blue = GetBValue(dc.GetPixel(horizontal ? i : 5, horizontal ? 5 : i));
            // Blue falls from 255 to 192 towards kBlue and rises the other way. Equal neighbours
            // are allowed, since rounding may repeat a value.
            EXPECT_TRUE(c.endColor == kBlue ? blue <= previous : blue >= previous) << i;
            previous = blue;
        }
    }
}

TEST_F(GradientModuleTest, RefusesBadArguments)
{
    ASSERT_NE(gradientFill, nullptr);
    CImageDC dc(4, 4);
    TRIVERTEX vertices[2] = { vertex(0, 0, kWhite), vertex(4, 4, kBlue) };
    GRADIENT_RECT rect { 0, 1 };
    // With two vertices the valid indices are 0 and 1, so 2 is one too many.
    GRADIENT_RECT outOfRange { 0, 2 };
    EXPECT_FALSE(gradientFill(nullptr, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    EXPECT_FALSE(gradientFill(dc, vertices, 2, &outOfRange, 1, GRADIENT_FILL_RECT_H));
    // Mode 2 is the Windows API's triangle mode, which does not fit a rectangle mesh.
    EXPECT_FALSE(gradientFill(dc, vertices, 2, &rect, 1, 2));
}

TEST(ModuleHookTest, HiddenModuleLooksMissing)
{
    winsys::test::setModuleHidden("MSIMG32.DLL", TRUE);
    EXPECT_EQ(LoadLibrary("MSIMG32.DLL"), nullptr);
    EXPECT_EQ(LoadLibrary("msimg32.dll"), nullptr);
    // The hook acts on the whole process, so a module left hidden would make later loads in the
    // same run fail.
    winsys::test::setModuleHidden("MSIMG32.DLL", FALSE);
    const HMODULE module = LoadLibrary("MSIMG32.DLL");
    EXPECT_NE(module, nullptr);
    FreeLibrary(module);
}

struct ProgramFolderCase {
    const char* name;
    const char* link;
    const char* executedName; // under the test's folder when it starts with '@'
    std::optional<std::string> folder; // likewise
};

// The link of /proc/self/exe counts when it is absolute, else the name the
// program was started with, through its links, when that is absolute; a
// relative name would depend on the working directory, so it gives nothing.
TEST(ProgramFolderTest, ComesOnlyFromAbsoluteNames)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = std::filesystem::canonical(pattern);
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "links");
    const std::filesystem::path program = root / "bin/Corvane_demo";
    std::filesystem::copy_file("/proc/self/exe", program);
    std::filesystem::create_symlink(program, root / "links/Corvane_demo");
    const auto underRoot = [&](const std::string& name) { return name.starts_with('@') ? (root / name.substr(1)).string() : name; };
    const std::vector<ProgramFolderCase> cases = {
        { "link", "/opt/corvane/bin/Corvane_demo", "@links/Corvane_demo", "/opt/corvane/bin" },
        { "no link, started by its file", "", "@bin/Corvane_demo", "@bin" },
        { "no link, started through a link", "", "@links/Corvane_demo", "@bin" },
        { "relative link", "bin/Corvane_demo", "@bin/Corvane_demo", "@bin" },
        { "no link, started by a relative name", "", "bin/Corvane_demo", std::nullopt },
        { "no link, started from the working directory", "", "./Corvane_demo", std::nullopt },
        { "no link, no name", "", nullptr, std::nullopt },
        { "no link, a name that is not there", "", "@bin/missing", std::nullopt },
    };
    for (const ProgramFolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string executed = c.executedName ? underRoot(c.executedName) : "";
        const std::optional<std::filesystem::path> folder
            = winsys::programFolderOf(c.link, c.executedName ? executed.c_str() : nullptr);
        EXPECT_EQ(folder.has_value(), c.folder.has_value());
        if (folder && c.folder) {
            EXPECT_EQ(folder->string(), underRoot(*c.folder));
        }
    }
    std::filesystem::remove_all(root);
}

// A copy of the gradient module planted where a relative program folder
// leads: ROOT/lib/corvane beside ROOT/bin, with the working directory
// ROOT/work, as anyone could arrange in a folder of their own.
class PlantedModuleTest : public testing::Test {
protected:
    PlantedModuleTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        root = std::filesystem::canonical(pattern);
        const std::filesystem::path module(CORVANE_GRADIENT_MODULE);
        const std::filesystem::path fromBin = std::filesystem::relative(module.parent_path(), winsys::programFolder().value());
        planted = root / "bin" / fromBin / module.filename();
        std::filesystem::create_directories(root / "work");
        std::filesystem::create_directories(root / "bin");
        std::filesystem::create_directories(planted.parent_path());
        std::filesystem::copy_file(module, planted);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root / "work");
    }
    ~PlantedModuleTest() override
    {
        winsys::test::resetProgramFolder();
        if (!previous.empty())
            std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    bool plantedLoaded() const
    {
        void* handle = dlopen(planted.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

    std::filesystem::path root;
    std::filesystem::path planted;
    std::filesystem::path previous;
};

struct PlantedCase {
    const char* name;
    const char* folder; // the program folder's answer, under ROOT when it starts with '@'
    const char* module;
    bool loads;
};

// Only an absolute program folder leads to a module; without one, or with a
// relative one, the module is missing and the banner draws without it. A
// relative path as the name itself is refused too.
TEST_F(PlantedModuleTest, IsNeverLoadedFromTheWorkingDirectory)
{
    ASSERT_FALSE(previous.empty());
    const std::string relativePlanted = std::filesystem::relative(planted, root / "work").string();
    const std::vector<PlantedCase> cases = {
        { "absolute folder", "@bin", "MSIMG32.DLL", true },
        { "no folder", nullptr, "MSIMG32.DLL", false },
        { "relative folder", ".", "MSIMG32.DLL", false },
        { "relative folder down", "../bin", "MSIMG32.DLL", false },
        { "relative name", "@bin", relativePlanted.c_str(), false },
    };
    for (const PlantedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = c.folder && c.folder[0] == '@' ? (root / (c.folder + 1)).string() : c.folder ? c.folder : "";
        winsys::test::setProgramFolder(c.folder ? folder.c_str() : nullptr);
        const HMODULE module = LoadLibrary(c.module);
        EXPECT_EQ(module != nullptr, c.loads);
        EXPECT_EQ(plantedLoaded(), c.loads);
        FreeLibrary(module);
        EXPECT_FALSE(plantedLoaded());
    }
}

}
