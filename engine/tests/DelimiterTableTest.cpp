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
    const boost::tokenizer<DelimiterTable, const char*, std::string_view> tokens(
        text.data(), text.data() + text.size(), DelimiterTable(delimiters));
    std::vector<std::string> result;
    for (std::string_view token : tokens)
        result.emplace_back(token);
    return result;
}

std::vector<std::string> charSeparatorTokens(const std::string& text, const std::string& delimiters)
{
    const boost::char_separator<char> separator(delimiters.c_str(), "", boost::drop_empty_tokens);
    const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
    return { tokens.begin(), tokens.end() };
}

std::string randomBytes(std::mt19937& random, std::size_t maxLength, const std::string& favoured)
{
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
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

TEST(DelimiterTableTest, CutsArbitraryBytesExactlyAsCharSeparator)
{
    std::mt19937 random(77u);
    const std::string interesting = std::string("\0\x80\xff\x7f h,;:H\n", 11);
    for (int round = 0; round < 20000; ++round) {
        const std::string delimiters = randomBytes(random, 6, interesting);
        const std::string text = randomBytes(random, 40, delimiters + interesting);
        ASSERT_EQ(tableTokens(text, delimiters), charSeparatorTokens(text, delimiters))
            << "round " << round;
    }
}

TEST(DelimiterTableTest, DelimiterSetEndsAtItsFirstNul)
{
    // char_separator takes its set as a C string, so a NUL ends the set.
    const std::string delimiters("a\0b", 3);
    EXPECT_EQ(tableTokens(std::string("1a2b3\0" "4", 7), delimiters),
              (std::vector<std::string> { "1", std::string("2b3\0" "4", 5) }));
}

} // namespace
