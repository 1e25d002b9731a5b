#include "ChunkTokenizer.h"
#include "Kernels.h"

#include <engine/ChunkCut.h>

#include <boost/tokenizer.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using chunkcut::chunkBytes;

std::vector<std::string> charSeparatorTokens(const std::string& text, const std::string& delimiters)
{
    const boost::char_separator<char> separator(delimiters.c_str(), "", boost::drop_empty_tokens);
    const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
    return { tokens.begin(), tokens.end() };
}

// The tokens of text as ChunkTokenizer cuts them with cut; with copying, the
// walk fills a text of the same size from the original first.
std::vector<std::string> chunkTokens(const std::string& text, const DelimiterMask& mask, chunkcut::Cut cut,
                                     bool copying)
{
    const chunkcut::DelimiterSet set(mask);
    std::string filled(text.size(), '\x7f');
    const char* begin = copying ? filled.data() : text.data();
    const ChunkTokenizer function = copying ? ChunkTokenizer(set, cut, text.data(), filled.data())
                                            : ChunkTokenizer(set, cut);
    const boost::tokenizer<ChunkTokenizer, const char*, std::string_view> tokens(begin, begin + text.size(), function);
    std::vector<std::string> result;
    for (std::string_view token : tokens)
        result.emplace_back(token);
    if (copying) {
        EXPECT_EQ(filled, text) << "the walk must leave the whole text copied";
    }
    return result;
}

// Texts of a few bytes to a few chunks: mostly short tokens and runs of
// delimiters, now and then a run of one byte long enough to cross blocks of
// 64 bytes or a whole chunk, so tokens and runs start and end at every kind
// of edge.
std::string randomText(std::mt19937& random, const std::string& favoured)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    const std::size_t parts = random() % 3 == 0 ? random() % 40 : random() % 1200;
    for (std::size_t i = 0; i < parts; ++i) {
        const char c = random() % 2 == 0 ? favoured[random() % favoured.size()] : static_cast<char>(byte(random));
        const std::size_t shape = random() % 64;
        const std::size_t length = shape == 0 ? random() % (2 * chunkBytes + 100) : shape < 4 ? random() % 130 : 1;
        text.append(length, c);
    }
    return text;
}

std::string randomSet(std::mt19937& random, const std::string& favoured)
{
    std::string set;
    const std::size_t size = random() % 4 == 0 ? random() % 40 : random() % 6;
    for (std::size_t i = 0; i < size; ++i)
        set.push_back(random() % 2 == 0 ? favoured[random() % favoured.size()] : static_cast<char>(random()));
    return set;
}

// Every cut this processor runs, with and without copying, against
// char_separator: sets of every size (compared one by one and looked up),
// with bytes from 0x80 on, and sets that a NUL ends.
TEST(ChunkTokenizerTest, EveryCutYieldsTheTokensOfCharSeparator)
{
    std::mt19937 random(2024u);
    const std::string interesting("\0\x80\xff\x7f h,;:H\n0x1", 15);
    for (int round = 0; round < 600; ++round) {
        const std::string delimiters = randomSet(random, interesting);
        const std::string text = randomText(random, delimiters + interesting);
        const std::vector<std::string> expected = charSeparatorTokens(text, delimiters);
        const DelimiterMask mask(delimiters);
        for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
            for (const bool copying : { false, true }) {
                ASSERT_EQ(chunkTokens(text, mask, cut.cut, copying), expected)
                    << cut.name << (copying ? " copying" : "") << " round " << round << " size " << text.size();
            }
        }
    }
}

// Where NUL is a delimiter like any other byte, as TokenScanner may have it.
TEST(ChunkTokenizerTest, NulCanBeADelimiter)
{
    const std::string text = std::string("12\0" "34", 5) + std::string(2 * chunkBytes, '\0') + "5";
    const DelimiterMask mask(std::string_view("\0", 1), NulInSet::IsADelimiter);
    for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
        EXPECT_EQ(chunkTokens(text, mask, cut.cut, true), (std::vector<std::string> { "12", "34", "5" })) << cut.name;
    }
}

// Tokens that end exactly at a chunk's last byte, or start at its first, and
// one that spans chunks, for every cut.
TEST(ChunkTokenizerTest, TokensAtAndAcrossChunkEdges)
{
    const std::string filler(chunkBytes - 2, ',');
    const std::string text = filler + "12" + "," + std::string(chunkBytes - 1, ',') + "3" + std::string(3 * chunkBytes, '4');
    const std::vector<std::string> expected { "12", "3" + std::string(3 * chunkBytes, '4') };
    const DelimiterMask mask(",");
    for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
        EXPECT_EQ(chunkTokens(text, mask, cut.cut, false), expected) << cut.name;
        EXPECT_EQ(chunkTokens(std::string(chunkBytes, 'x'), mask, cut.cut, true),
                  std::vector<std::string> { std::string(chunkBytes, 'x') })
            << cut.name;
    }
}

TEST(ChunkTokenizerTest, CalledFromAnyPositionCutsFromThere)
{
    const std::string text = "12,345,,6789," + std::string(chunkBytes + 70, '5') + ",1";
    const DelimiterMask mask(",");
    const chunkcut::DelimiterSet set(mask);
    for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
        ChunkTokenizer function(set, cut.cut);
        std::string_view token;
        const char* next = text.data();
        ASSERT_TRUE(function(next, text.data() + text.size(), token));
        EXPECT_EQ(token, "12");
        for (std::size_t position = 0; position <= text.size(); position += 7) {
            next = text.data() + position;
            const std::vector<std::string> expected = charSeparatorTokens(text.substr(position), ",");
            const bool found = function(next, text.data() + text.size(), token);
            ASSERT_EQ(found, !expected.empty()) << cut.name << " position " << position;
            if (found) {
                EXPECT_EQ(token, expected.front()) << cut.name << " position " << position;
            }
        }
    }
}

// The cuts' edges themselves, chunk by chunk with the state carried between
// chunks, against the bytes' own classes; the copy is the chunk.
TEST(ChunkTokenizerTest, EveryCutListsTheSameEdgesAndCopies)
{
    std::mt19937 random(7u);
    const std::string interesting("\0\x80\xff\x7f ,;", 7);
    for (int round = 0; round < 300; ++round) {
        const std::string delimiters = randomSet(random, interesting);
        const std::string text = randomText(random, delimiters + interesting);
        const DelimiterMask mask(delimiters);
        const chunkcut::DelimiterSet set(mask);
        std::vector<std::size_t> expected;
        bool inToken = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool tokenByte = !mask.isDelimiter(text[i]);
            if (tokenByte != inToken)
                expected.push_back(i);
            inToken = tokenByte;
        }
        for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
            std::vector<std::size_t> edges;
            std::string copy(text.size(), '\0');
            std::uint64_t carry = 0;
            chunkcut::EdgeList list;
            chunkcut::ChunkDigits digits;
            for (std::size_t offset = 0; offset < text.size(); offset += chunkBytes) {
                const std::size_t size = std::min(chunkBytes, text.size() - offset);
                // Every other chunk without the digits, as the cuts take a path of their own for that.
                const bool withDigits = offset / chunkBytes % 2 == 0;
                const std::size_t count = cut.cut(set, text.data() + offset, copy.data() + offset, size, carry,
                                                  list.data(), withDigits ? digits.values.data() : nullptr);
                for (std::size_t i = 0; i < count; ++i)
                    edges.push_back(offset + list[i]);
                for (std::size_t i = 0; withDigits && i < size; ++i)
                    ASSERT_EQ(digits.values[i], chunkcut::hexDigit(text[offset + i])) << cut.name << " byte " << offset + i;
                ASSERT_EQ(carry, static_cast<std::uint64_t>(!mask.isDelimiter(text[offset + size - 1]))) << cut.name;
            }
            ASSERT_EQ(edges, expected) << cut.name << " round " << round;
            ASSERT_EQ(copy, text) << cut.name << " round " << round;
        }
    }
}

// NUL in the set and bytes from 0x80 on in the text, or 0x80 in the set and
// NUL in the text: a byte that matches a delimiter in its low seven bits is
// not one, in the sets compared one by one and in those looked up by their
// nibbles, in the mask and in every cut.
TEST(ChunkTokenizerTest, NulAndBytesFrom0x80AreToldApart)
{
    std::string letters;
    for (char c = 'a'; c <= 'u'; ++c)
        letters += c;
    const std::string sets[] = {
        std::string("\0", 1), std::string("\0,", 2), std::string("\0,", 2) + letters, ",\x80" + letters,
    };
    const std::string pattern("1\x80" "2\0" "\x80\x80,3\x81\x8f\xff\0\0\xac", 14);
    std::string text;
    while (text.size() < 3 * chunkBytes)
        text += pattern;
    for (const std::string& delimiters : sets) {
        SCOPED_TRACE(delimiters.size());
        const DelimiterMask mask(delimiters, NulInSet::IsADelimiter);
        const auto inSet = [&delimiters](char c) { return delimiters.find(c) != std::string::npos; };
        std::vector<std::string> expected;
        std::uint64_t firstBlock = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i < 64)
                firstBlock |= static_cast<std::uint64_t>(inSet(text[i])) << i;
            if (inSet(text[i]))
                continue;
            if (i == 0 || inSet(text[i - 1]))
                expected.emplace_back();
            expected.back() += text[i];
        }
        EXPECT_EQ(mask.block(text.data(), text.data() + text.size()), firstBlock);
        for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
            for (const bool copying : { false, true })
                EXPECT_EQ(chunkTokens(text, mask, cut.cut, copying), expected) << cut.name << (copying ? " copying" : "");
        }
    }
}

// The tests above hold each cut in the list against the others, so the list
// must hold every tier this processor runs, the plain one first and the one
// best() picks last.
TEST(ChunkTokenizerTest, RunnableHoldsEveryTierOfThisProcessor)
{
    std::vector<std::string> expected { "plain" };
#if defined(CORVANE_ENGINE_SSE2)
    expected.push_back("sse2");
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2"))
        expected.push_back("avx2");
#endif
    const std::vector<chunkcut::NamedCut> cuts = chunkcut::runnable();
    std::vector<std::string> names;
    for (const chunkcut::NamedCut& cut : cuts) {
        names.emplace_back(cut.name);
        EXPECT_NE(cut.cut, nullptr) << cut.name;
    }
    EXPECT_EQ(names, expected);
    ASSERT_FALSE(cuts.empty());
    EXPECT_EQ(chunkcut::best(), kernels::active().cut);
}

TEST(ChunkTokenizerTest, HexDigitsInEitherCase)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const std::string_view digits = "0123456789abcdef";
        const std::size_t lower = digits.find(static_cast<char>(byte >= 'A' && byte <= 'F' ? byte | 0x20 : byte));
        EXPECT_EQ(chunkcut::hexDigit(c), lower == std::string_view::npos ? chunkcut::notHexDigit : lower) << byte;
    }
}

} // namespace
