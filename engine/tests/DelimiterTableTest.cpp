#include "DelimiterTable.h"

#include <boost/tokenizer.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> tableTokens(const std::string& text, const std::string& delimiters)
{
    const DelimiterMask mask(delimiters);
    const boost::tokenizer<DelimiterTable, const char*, std::string_view> tokens(
        text.data(), text.data() + text.size(), DelimiterTable(mask));
    std::vector<std::string> result;
    // The views point into text, so each token is copied into a string of its own.
    for (std::string_view token : tokens)
        result.emplace_back(token);
    return result;
}

std::vector<std::string> charSeparatorTokens(const std::string& text, const std::string& delimiters)
{
    // c_str() ends the set at its first NUL. The empty second argument means that no delimiter is
    // returned as a token, and drop_empty_tokens makes a run of delimiters act as one.
    const boost::char_separator<char> separator(delimiters.c_str(), "", boost::drop_empty_tokens);
    const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
    return { tokens.begin(), tokens.end() };
}

std::string randomBytes(std::mt19937& random, std::size_t maxLength, const std::string& favoured)
{
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    // Drawn as int, because the standard does not allow char as the type of this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> coin(0, 2);
    std::string bytes(length(random), '\0');
    for (char& c : bytes) {
        // A third of the bytes come from favoured, so delimiters and their runs are frequent.
        if (!favoured.empty() && coin(random) == 0)
            c = favoured[std::uniform_int_distribution<std::size_t>(0, favoured.size() - 1)(random)];
        else
            c = static_cast<char>(byte(random));
    }
    return bytes;
}

// Texts up to a few blocks of 64 bytes long, so tokens and runs of delimiters
// cross block edges, and sets both small enough to be compared sixteen bytes
// at once and too large for that, up to most of the bytes, as the set of
// everything but letters and digits is.
TEST(DelimiterTableTest, CutsArbitraryBytesExactlyAsCharSeparator)
{
    std::mt19937 random(77u);
    const std::string interesting = std::string("\0\x80\xff\x7f h,;:H\n", 11);
    for (int round = 0; round < 20000; ++round) {
        const std::string delimiters = randomBytes(random, round % 2 == 0 ? 6 : round % 4 == 1 ? 40 : 400, interesting);
        const std::string text = randomBytes(random, round % 3 == 0 ? 300 : 70, delimiters + interesting);
        const std::vector<std::string> expected = charSeparatorTokens(text, delimiters);
        ASSERT_EQ(tableTokens(text, delimiters), expected) << "round " << round;
        const DelimiterMask mask(delimiters);
        ASSERT_EQ(DelimiterTable(mask).countTokens(text.data(), text.data() + text.size()), expected.size())
            << "round " << round;
    }
}

TEST(DelimiterTableTest, TokenEndingExactlyAtABlockEdgeIsWhole)
{
    // The 7 is byte 63, the last of the first block, and the 8s fill bytes 64 to 127, so the token
    // ends with the second block and its delimiter opens the third. The text of 128 x below ends
    // at a block edge with no delimiter after it.
    const std::string text = std::string(63, ',') + "7" + std::string(64, '8') + ",9";
    EXPECT_EQ(tableTokens(text, ","), (std::vector<std::string> { "7" + std::string(64, '8'), "9" }));
    EXPECT_EQ(tableTokens(std::string(128, 'x'), ","), (std::vector<std::string> { std::string(128, 'x') }));
}

TEST(DelimiterTableTest, DelimiterSetEndsAtItsFirstNul)
{
    // char_separator takes its set as a C string, so a NUL ends the set.
    const std::string delimiters("a\0b", 3);
    // Only a delimits, so b and the NUL stay inside the second token. The literal is split before
    // the 4 because \04 would be a single octal escape.
    EXPECT_EQ(tableTokens(std::string("1a2b3\0" "4", 7), delimiters),
              (std::vector<std::string> { "1", std::string("2b3\0" "4", 5) }));
}

TEST(DelimiterTableTest, CalledFromAnyPositionCutsFromThere)
{
    const std::string text = "12,345,,6789," + std::string(70, '5') + ",1";
    const DelimiterMask mask(",");
    DelimiterTable table(mask);
    std::string_view token;
    const char* next = text.data();
    ASSERT_TRUE(table(next, text.data() + text.size(), token));
    EXPECT_EQ(token, "12");
    // The same table is used throughout and next is set back to the start after the first call, so
    // an answer must depend on next and not on the call before. From position 4 the token is 45,
    // from 6 it is 6789, and at text.size() there is none.
    for (std::size_t position = 0; position <= text.size(); ++position) {
        next = text.data() + position;
        const std::vector<std::string> expected = charSeparatorTokens(text.substr(position), ",");
        const bool found = table(next, text.data() + text.size(), token);
        ASSERT_EQ(found, !expected.empty()) << "position " << position;
        // front() may not be called on an empty list, so tokens are compared only where one was
        // found.
        if (found) {
            EXPECT_EQ(token, expected.front()) << "position " << position;
        }
    }
}

} // namespace
