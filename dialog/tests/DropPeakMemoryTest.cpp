// What a drop holds at its most: the file's text, which the converter takes
// over instead of a copy, its values, and the converted text, which the edit
// view keeps as it is instead of a copy of its own.

#include "DialogFixture.h"

#include <testing/AllocationLimit.h>

#include <cstdint>

namespace {

// Hexadecimal literals of ten bytes each with their delimiters, each one
// value, which base 2 writes in 32 digits and a separator of two.
constexpr std::size_t kLiterals = std::size_t { 400 } << 10;
constexpr std::size_t kConvertedBytes = kLiterals * 34 - 2;

std::string literals()
{
    std::string text;
    text.reserve(kLiterals * 10);
    for (std::size_t i = 0; i < kLiterals; ++i)
        text += "ffffffff, ";
    return text;
}

TEST_F(MainDialogTest, ADropHoldsItsConversionOnce)
{
    const std::string file = literals();
    click(IDC_TO_BIN);
    const std::size_t before = AllocationLimit::heldBytes();
    AllocationLimit::forgetPeak();
    dropOnEditView(file);
    const std::size_t peak = AllocationLimit::peakHeldBytes() - before;

    const std::string text = shown();
    ASSERT_EQ(text.size(), kConvertedBytes);
    EXPECT_EQ(text.substr(0, 35), std::string(32, '1') + "; 1");
    // A copy of the text for the converter, or of the conversion for the
    // view, would add one of them once more.
    const std::size_t held = file.size() + kLiterals * sizeof(std::uint32_t) + kConvertedBytes;
    EXPECT_LT(peak, held + file.size() / 2);
}

}
