// What the main dialog does when a drop, a switch of base or view, or an
// edit of the text cannot get the memory it needs: it goes on, with the
// empty text in that view or with the text as it was, and works as before after.

#include "DialogFixture.h"
#include "MemoryLimit.h"
#include "SanitizerCap.h"

#include <testing/AllocationLimit.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Hexadecimal literals of ten bytes each with their delimiters. In base 10
// they take 1.2 times as many bytes, in base 2 3.4 times.
std::string literals(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes)
        text += "ffffffff, ";
    return text;
}

constexpr std::size_t kFileBytes = std::size_t { 4 } << 20;
const std::string kFile = literals(kFileBytes);

// Room for one request of the file's size and of its conversion to base 10,
// but not of its conversion to base 2.
constexpr std::size_t kNoRoomForBase2 = 2 * kFileBytes;
// Read in base 10, each literal is 0, which base 10 writes in three bytes
// with its separator: not even room for that.
constexpr std::size_t kNoRoomForZeros = kFileBytes / 4;
// Not even room for a copy of the file's text.
constexpr std::size_t kNoRoomForTheText = kFileBytes / 2;

class DialogMemoryTest : public MainDialogTest {
protected:
    std::size_t shownLength() const
    {
        return static_cast<std::size_t>(CWnd::FromHandle(item(IDC_TEXT_VIEW))->GetWindowTextLength());
    }
};

struct ViewCase {
    const char* label;
    std::function<void()> before;
    std::size_t limit;
    std::function<void()> action;
};

// A drop, or a switch of base or view, whose values or text to show cannot
// get its memory shows the empty text, but the file's text stays: its own
// view and every conversion that fits show as before.
TEST_F(DialogMemoryTest, WhatDoesNotFitShowsTheEmptyTextAndKeepsTheFile)
{
    dropOnEditView(kFile);
    const std::string decimal = shown();
    const ViewCase cases[] = {
        { "a drop whose conversion does not fit",
          [this] { click(IDC_TO_BIN); },
          kNoRoomForBase2,
          [this] { dropOnEditView(kFile); } },
        { "a switch to a base whose conversion does not fit",
          [this] { dropOnEditView(kFile); },
          kNoRoomForBase2,
          [this] { click(IDC_TO_BIN); } },
        { "a switch of the source base whose conversion does not fit",
          [this] { dropOnEditView(kFile); },
          kNoRoomForZeros,
          [this] { click(IDC_FROM_DEC); } },
        { "a switch to the file's text, which does not fit again",
          [this] { dropOnEditView(kFile); },
          kNoRoomForTheText,
          [this] { click(IDC_SHOW_ORIGINAL); } },
        { "a switch back to a conversion that does not fit",
          [this] {
              click(IDC_TO_BIN);
              dropOnEditView(kFile);
              click(IDC_SHOW_ORIGINAL);
          },
          kNoRoomForBase2,
          [this] { click(IDC_SHOW_CONVERTED); } },
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.before();
        AllocationLimit::forgetRequests();
        {
            AllocationLimit limit(c.limit);
            c.action();
        }
        ASSERT_GT(AllocationLimit::largestRequest(), c.limit);
        EXPECT_EQ(shownLength(), 0u);
        click(IDC_SHOW_ORIGINAL);
        EXPECT_TRUE(shown() == kFile);
        click(IDC_SHOW_CONVERTED);
        click(IDC_FROM_HEX);
        click(IDC_TO_DEC);
        EXPECT_TRUE(shown() == decimal);
    }
}

// A file whose text cannot get its memory is not kept: both views show the
// empty text, as for a file too large to read, and the next file converts.
TEST_F(DialogMemoryTest, AFileThatDoesNotFitIsForgotten)
{
    dropOnEditView("FF");
    AllocationLimit::forgetRequests();
    {
        AllocationLimit limit(kNoRoomForTheText);
        dropOnEditView(kFile);
    }
    ASSERT_GT(AllocationLimit::largestRequest(), kNoRoomForTheText);
    EXPECT_EQ(shown(), "");
    click(IDC_SHOW_ORIGINAL);
    EXPECT_EQ(shown(), "");
    click(IDC_SHOW_CONVERTED);
    EXPECT_EQ(shown(), "");
    dropOnEditView("FF, 10");
    EXPECT_EQ(shown(), "255; 16");
}

struct EditCase {
    const char* label;
    std::vector<winsys::test::Key> before;
    winsys::test::Key key;
    std::size_t limit;
};

// Pasting, typing, deleting or undoing that cannot get its memory, for the
// text or for the undo's record of it, leaves the text as it was.
TEST_F(DialogMemoryTest, AnEditThatCannotGetItsMemoryLeavesTheText)
{
    using winsys::test::Key;
    winsys::test::setClipboardText(kFile);
    // Typed text goes to a room of its own, which even a single key needs at first.
    constexpr std::size_t kNoRoomForTyping = std::size_t { 16 } << 10;
    const EditCase cases[] = {
        { "paste of a text that does not fit", {}, Key::Paste, kNoRoomForTheText },
        { "typing, whose room for typed text does not fit", {}, Key::Space, kNoRoomForTyping },
        { "a delete whose undo record does not fit", { Key::SelectAll }, Key::Delete, kNoRoomForTheText },
        { "an undo whose record of the paste it takes back does not fit", { Key::Paste }, Key::Undo, kNoRoomForTheText },
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.label);
        dropOnEditView(kFile);
        for (Key key : c.before)
            winsys::test::pressKey(item(IDC_TEXT_VIEW), key);
        const std::string before = shown();
        AllocationLimit::forgetRequests();
        {
            AllocationLimit limit(c.limit);
            winsys::test::pressKey(item(IDC_TEXT_VIEW), c.key);
        }
        ASSERT_GT(AllocationLimit::largestRequest(), c.limit);
        EXPECT_EQ(shown(), before);
    }
    dropOnEditView(kFile);
    const std::string before = shown();
    winsys::test::pressKey(item(IDC_TEXT_VIEW), Key::Space);
    EXPECT_EQ(shown(), " " + before);
    winsys::test::pressKey(item(IDC_TEXT_VIEW), Key::Undo);
    EXPECT_EQ(shown(), before);
}

// A copy or cut of a text whose copy for the clipboard cannot get its memory
// copies nothing, and a cut then removes nothing. The clipboard's copy is
// made by Qt, so only a limit on the whole process reaches it: the child
// that copies runs under one, or under the sanitizer's cap on each request.
TEST_F(DialogMemoryTest, ACopyThatCannotGetItsMemoryCopiesNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The text's copy for the clipboard takes two bytes a character.
    const std::size_t budget = kSanitizerCap;
    dropOnEditView(literals(budget * 5 / 8));
    ASSERT_GT(2 * shownLength(), budget);
    winsys::test::setClipboardText("before");
    const HWND view = item(IDC_TEXT_VIEW);
    EXPECT_EXIT(
        {
            limitAddressSpace(budget);
            const std::size_t length = shownLength();
            winsys::test::pressKey(view, winsys::test::Key::SelectAll);
            winsys::test::pressKey(view, winsys::test::Key::Copy);
            const bool copiedNothing = winsys::test::clipboardText() == "before";
            winsys::test::pressKey(view, winsys::test::Key::Cut);
            const bool cutNothing = winsys::test::clipboardText() == "before" && shownLength() == length;
            std::fprintf(stderr, "copied nothing: %d, cut nothing: %d\n", copiedNothing, cutNothing);
            std::_Exit(copiedNothing && cutNothing ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    // Where there is room the same keys copy and cut the text.
    dropOnEditView("FF, 10");
    winsys::test::pressKey(view, winsys::test::Key::SelectAll);
    winsys::test::pressKey(view, winsys::test::Key::Cut);
    EXPECT_EQ(winsys::test::clipboardText(), "255; 16");
    EXPECT_EQ(shown(), "");
}

}
