#include "EditHost.h"
#include "TempDir.h"
#include "UnreadableFiles.h"

#include <winsys/TestInput.h>
#include <winsys/WindowApi.h>
#include <winsys/WindowSystemState.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class CMyEditTest : public testing::Test {
protected:
    CMyEditTest() { m_host.Create(EditHost::kTemplate); }
    ~CMyEditTest() override { m_host.DestroyWindow(); }

    void drop(const std::vector<std::string>& paths)
    {
        winsys::test::dropFiles(m_host.m_edit.GetSafeHwnd(), POINT { 40, 40 }, paths);
        winsys::test::processEvents();
    }

    // Runs the event loop until the conversion asked for is shown.
    void waitForConversion()
    {
        while (m_host.m_edit.IsConverting()) {
            std::this_thread::yield();
            winsys::test::processEvents();
        }
    }

    std::string shown() const
    {
        CString text;
        m_host.m_edit.GetWindowText(text);
        return text.str();
    }

    TempDir m_dir;
    EditHost m_host;
};

TEST_F(CMyEditTest, DroppedFileShowsConvertedFromHexToDec)
{
    drop({ m_dir.write("values.txt", "FA1E1FAC, FA1E1FAD") });
    EXPECT_EQ(shown(), "4196278188; 4196278189");
}

// The kept text is shown and converted again without reading the file again.
TEST_F(CMyEditTest, ViewsSwitchBetweenTheKeptTextAndItsConversion)
{
    const std::string name = m_dir.write("values.txt", "FA1E1FAC, FA1E1FAD");
    drop({ name });
    m_dir.write("values.txt", "1");

    m_host.m_edit.ShowOriginal();
    EXPECT_EQ(shown(), "FA1E1FAC, FA1E1FAD");
    m_host.m_edit.SetKinds(Hex, Hex);
    m_host.m_edit.ShowConverted();
    waitForConversion();
    EXPECT_EQ(shown(), "0xfa1e1fac; 0xfa1e1fad");
}

// The original view ends at the first NUL, while the conversion reads on.
TEST_F(CMyEditTest, OriginalViewEndsAtTheFirstNul)
{
    drop({ m_dir.write("values.txt", std::string("12\0 34", 6)) });
    EXPECT_EQ(shown(), "18; 52");
    m_host.m_edit.ShowOriginal();
    EXPECT_EQ(shown(), "12");
}

// A name far longer than 259 characters is read whole, not cut.
TEST_F(CMyEditTest, LongNameIsReadWhole)
{
    std::filesystem::path deep = m_dir.path();
    for (int i = 0; i < 8; ++i)
        deep /= std::string(60, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    drop({ m_dir.write((deep / "values.txt").lexically_relative(m_dir.path()).string(), "FF") });
    EXPECT_EQ(shown(), "255");
}

TEST_F(CMyEditTest, OnlyTheFirstOfSeveralFilesIsRead)
{
    drop({ m_dir.write("first.txt", "10"), m_dir.write("second.txt", "20") });
    EXPECT_EQ(shown(), "16");
}

struct CaptureCase {
    const char* label;
    bool viewHolds;
};

// A drop ends the mouse capture that the edit view holds, but leaves the
// one another window holds to that window.
TEST_F(CMyEditTest, DropEndsOnlyTheViewsOwnMouseCapture)
{
    const HWND view = m_host.m_edit.GetSafeHwnd();
    const HWND other = m_host.GetSafeHwnd();
    const CaptureCase cases[] = {
        { "held by the edit view", true },
        { "held by another window", false },
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.label);
        winsys::test::captureMouse(c.viewHolds ? view : other);
        ASSERT_EQ(::GetCapture(), c.viewHolds ? view : other);
        drop({ m_dir.write("values.txt", "FF") });
        EXPECT_EQ(shown(), "255");
        EXPECT_EQ(::GetCapture(), c.viewHolds ? nullptr : other);
        ::ReleaseCapture();
    }
}

class CMyEditUnreadableTest : public CMyEditTest, public testing::WithParamInterface<UnreadableCase> { };

// Each file that cannot be read forgets the text of the drop before and
// shows the empty conversion; none of them blocks or reads forever.
TEST_P(CMyEditUnreadableTest, FileThatCannotBeReadShowsTheEmptyText)
{
    const std::string name = GetParam().make(m_dir);
    drop({ m_dir.write("values.txt", "FA1E1FAC") });
    ASSERT_EQ(shown(), "4196278188");
    drop({ name });
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(m_host.m_edit.OriginalText(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, CMyEditUnreadableTest, testing::ValuesIn(kUnreadableFiles), unreadableName);

}
