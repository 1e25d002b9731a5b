// What a switch of view or base holds at its most: the text shown before
// goes before the new one is built, so that a memory that fits the kept
// text, its values and one text to show is enough for every switch.

#include "DialogFixture.h"

#include <testing/AllocationLimit.h>

#include <functional>

namespace {

// Hexadecimal literals of ten bytes each with their delimiters, each one
// value, which base 2 writes in 32 digits and base 10 in 10, each with a
// separator of two.
constexpr std::size_t kLiterals = std::size_t { 400 } << 10;
constexpr std::size_t kFileBytes = kLiterals * 10;
constexpr std::size_t kBinaryBytes = kLiterals * 34 - 2;
constexpr std::size_t kDecimalBytes = kLiterals * 12 - 2;

std::string literals()
{
    std::string text;
    text.reserve(kFileBytes);
    for (std::size_t i = 0; i < kLiterals; ++i)
        text += "ffffffff, ";
    return text;
}

struct SwitchCase {
    const char* label;
    std::function<void()> before;
    std::size_t oldBytes;
    std::function<void()> action;
    std::size_t newBytes;
};

TEST_F(MainDialogTest, ASwitchReleasesTheOldTextBeforeItBuildsTheNew)
{
    click(IDC_TO_BIN);
    dropOnEditView(literals());
    const SwitchCase cases[] = {
        { "from a conversion to the file's text",
          [this] { click(IDC_SHOW_CONVERTED); },
          kBinaryBytes,
          [this] { click(IDC_SHOW_ORIGINAL); },
          kFileBytes },
        { "from the file's text to a conversion",
          [this] { click(IDC_SHOW_ORIGINAL); },
          kFileBytes,
          [this] { click(IDC_SHOW_CONVERTED); },
          kBinaryBytes },
        { "from one base to another",
          [this] {
              click(IDC_SHOW_CONVERTED);
              click(IDC_TO_BIN);
          },
          kBinaryBytes,
          [this] { click(IDC_TO_DEC); },
          kDecimalBytes },
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.before();
        ASSERT_EQ(shown().size(), c.oldBytes);
        const std::size_t before = AllocationLimit::heldBytes();
        AllocationLimit::forgetPeak();
        c.action();
        const std::size_t peak = AllocationLimit::peakHeldBytes();
        ASSERT_EQ(shown().size(), c.newBytes);
        // The most held rises by what the new text takes beyond the old
        // one; with both held at once it would rise by the whole new text,
        // which is at least as large as the file.
        const std::size_t growth = c.newBytes > c.oldBytes ? c.newBytes - c.oldBytes : 0;
        EXPECT_LT(peak - before, growth + kFileBytes / 2);
    }
}

}
