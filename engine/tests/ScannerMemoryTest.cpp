// What a scan holds at once, counted over every allocation of this program,
// which is why these tests are a program of their own.

#include <engine/TokenScanner.h>
#include <testing/AllocationLimit.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct RunCase {
    const char* label;
    ScanRules rules;
};

// 100 MB of "1" in one token, fed in pieces of 64 KiB: the scanner keeps a
// condensed text of the token as it arrives, so what it holds stays far
// below one piece, and the token reads as a short run of the same digits.
TEST(ScannerMemoryTest, ALongRunOfDigitsIsCondensedAsItArrives)
{
    constexpr std::size_t kPieceBytes = 64 * 1024;
    constexpr std::size_t kPieces = 1600;
    constexpr std::size_t kMostHeld = 256 * 1024;
    const std::string piece(kPieceBytes, '1');
    const RunCase cases[] = {
        { "decimal", { 10, 32 } },
        { "hexadecimal", { 16, 32 } },
        { "binary", { 2, 32 } },
        { "by prefix, 64 bits", { ScanRules::prefixedBase, 64 } },
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.label);
        const BasicReadResult<std::uint64_t> expected = c.rules.read(std::string(10000, '1'));
        const std::size_t before = AllocationLimit::heldBytes();
        AllocationLimit::forgetPeak();
        int tokens = 0;
        BasicReadResult<std::uint64_t> read;
        std::uint64_t length = 0;
        {
            TokenScanner scanner(c.rules, ",");
            const auto sink = [&](const ScannedToken& token) {
                ++tokens;
                read = token.read;
                length = token.length;
                return true;
            };
            for (std::size_t i = 0; i < kPieces; ++i)
                scanner.feed(piece, sink);
            scanner.finish(sink);
        }
        EXPECT_LT(AllocationLimit::peakHeldBytes() - before, kMostHeld);
        EXPECT_EQ(tokens, 1);
        EXPECT_EQ(length, kPieces * kPieceBytes);
        EXPECT_EQ(read.value, expected.value);
        EXPECT_EQ(read.status, expected.status);
    }
}

} // namespace
