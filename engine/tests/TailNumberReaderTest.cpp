#include "ChunkTokenizer.h"

#include <engine/ChunkCut.h>
#include <engine/NumberReader.h>
#include <engine/TailNumberReader.h>

#include <boost/tokenizer.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// readTokenIn must give exactly the plain reader's value and status in every
// word. The tokens are mostly runs of digits of the base, in lengths around
// the sixteen the tail read takes, after a 0x now and then, and sometimes
// with one other byte in them; they lie in a text whose bytes before and
// after the token are digits too, so that a read that takes in a byte
// outside the token gives a wrong value.
template <unsigned Base, typename Value>
void expectTailReadsAsPlain(unsigned seed)
{
    constexpr char others[] = "xX+- \t/:@`gG\x80\xff\x00";
    std::mt19937 random(seed);
    const std::string digits = std::string("0123456789abcdefABCDEF").substr(0, Base == 16 ? 22 : Base);
    const auto randomDigits = [&](std::size_t count) {
        std::string run;
        for (std::size_t i = 0; i < count; ++i)
            run.push_back(digits[random() % digits.size()]);
        return run;
    };
    for (int round = 0; round < 40000; ++round) {
        std::string token = random() % 4 == 0 ? (random() % 2 == 0 ? "0x" : "0X") : "";
        token += random() % 3 == 0 ? std::string(random() % 12, '0') : "";
        token += randomDigits(random() % 19);
        if (!token.empty() && random() % 5 == 0)
            token[random() % token.size()] = others[random() % (sizeof others - 1)];
        const std::string before = randomDigits(random() % 20);
        const std::string text = before + token + randomDigits(random() % 20);
        const std::string_view view(text.data() + before.size(), token.size());
        const BasicReadResult<Value> tail = readTokenIn<Base, Value>(view, text.data(), text.data() + text.size());
        const BasicReadResult<Value> plain = readNumberIn<Base, Value>(view);
        ASSERT_EQ(tail.value, plain.value) << "token \"" << token << "\" after \"" << before << "\"";
        ASSERT_EQ(tail.status, plain.status) << "token \"" << token << "\" after \"" << before << "\"";
    }
}

template <typename Value>
void expectAllBases(unsigned seed)
{
    expectTailReadsAsPlain<16, Value>(seed);
    expectTailReadsAsPlain<10, Value>(seed + 1);
    expectTailReadsAsPlain<8, Value>(seed + 2);
}

TEST(TailNumberReaderTest, AgreesWithThePlainReaderIn8Bits) { expectAllBases<std::uint8_t>(10); }
TEST(TailNumberReaderTest, AgreesWithThePlainReaderIn16Bits) { expectAllBases<std::uint16_t>(20); }
TEST(TailNumberReaderTest, AgreesWithThePlainReaderIn32Bits) { expectAllBases<std::uint32_t>(30); }
TEST(TailNumberReaderTest, AgreesWithThePlainReaderIn64Bits) { expectAllBases<std::uint64_t>(40); }

// The largest values of a 32-bit word and the first ones past it, with every
// digit place in use, and a token at the very start of its text, where the
// sixteen bytes before its end are not there.
TEST(TailNumberReaderTest, LimitsAndTheTextsStart)
{
    const auto read = [](std::string_view token, auto base) {
        const std::string text = std::string(16, '7') + std::string(token);
        const std::string_view view(text.data() + 16, token.size());
        return readTokenIn<decltype(base)::value>(view, text.data(), text.data() + text.size());
    };
    EXPECT_EQ(read("4294967295", std::integral_constant<unsigned, 10> {}).value, 4294967295u);
    EXPECT_EQ(read("4294967296", std::integral_constant<unsigned, 10> {}).status, ReadStatus::Overflow);
    EXPECT_EQ(read("9999999999999999", std::integral_constant<unsigned, 10> {}).status, ReadStatus::Overflow);
    EXPECT_EQ(read("0xFFFFFFFF", std::integral_constant<unsigned, 16> {}).value, 4294967295u);
    EXPECT_EQ(read("0x0000000100000000", std::integral_constant<unsigned, 16> {}).status, ReadStatus::Overflow);
    EXPECT_EQ(read("37777777777", std::integral_constant<unsigned, 8> {}).value, 4294967295u);
    EXPECT_EQ(read("40000000000", std::integral_constant<unsigned, 8> {}).status, ReadStatus::Overflow);
    const std::string atStart = "123";
    EXPECT_EQ(readTokenIn<10>(atStart, atStart.data(), atStart.data() + atStart.size()).value, 123u);
}

// The hexadecimal reader that takes its digits from what a cut left, on the
// tokens of texts several chunks long, with every cut: short and long
// tokens, with and without 0x, some with a byte that is no digit, some
// ending in the first bytes of a chunk or reaching over from the one before.
TEST(TailNumberReaderTest, HexFromTheCutsDigitsAgreesWithThePlainReader)
{
    std::mt19937 random(5u);
    const std::string alphabet = "0123456789abcdefABCDEF0123456789xXg+ ";
    for (int round = 0; round < 60; ++round) {
        std::string text;
        while (text.size() < 3 * chunkcut::chunkBytes + random() % 100) {
            text += random() % 3 == 0 ? "0x" : "";
            const std::size_t length = random() % 10 == 0 ? random() % 30 : random() % 10;
            for (std::size_t i = 0; i < length; ++i)
                text.push_back(alphabet[random() % (random() % 8 == 0 ? alphabet.size() : 22)]);
            text += random() % 2 == 0 ? ", " : ",";
        }
        const DelimiterMask mask(", ");
        const chunkcut::DelimiterSet set(mask);
        for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
            std::string filled(text.size(), '\0');
            chunkcut::ChunkDigits digits;
            const boost::tokenizer<ChunkTokenizer, const char*, std::string_view> tokens(
                filled.data(), filled.data() + filled.size(),
                ChunkTokenizer(set, cut.cut, text.data(), filled.data(), &digits));
            for (std::string_view token : tokens) {
                const ReadResult plain = readNumberIn<16>(token);
                const ReadResult read = readHexTokenIn(token, digits, filled.data(), filled.data() + filled.size());
                ASSERT_EQ(read.value, plain.value) << cut.name << " token \"" << token << "\"";
                ASSERT_EQ(read.status, plain.status) << cut.name << " token \"" << token << "\"";
                if (numberreader::hasFastPext()) {
                    const ReadResult joined = readHexTokenIn<std::uint32_t, true>(token, digits, filled.data(),
                                                                                   filled.data() + filled.size());
                    ASSERT_EQ(joined.value, plain.value) << cut.name << " with PEXT, token \"" << token << "\"";
                    ASSERT_EQ(joined.status, plain.status) << cut.name << " with PEXT, token \"" << token << "\"";
                }
            }
        }
    }
}

} // namespace
