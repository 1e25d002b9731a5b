#include <engine/BlockNumberReader.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The block reader must give exactly readNumberIn's value and status. Tokens
// are drawn from characters that matter to the reader, in lengths around the
// limits of its fast paths, and lie in a buffer that goes on for 16 bytes.
template <unsigned Base>
void expectSameAsReadNumberIn(unsigned seed)
{
    // Besides digits and signs: the neighbours of the digit ranges, bytes that
    // differ from a digit only in bit 5 or bit 7, and NUL.
    constexpr char characters[] = "0000111789aAfFgGxX+- \n\x80\xff/:@`\x10\x19\xb0\xc1\x00";
    const std::string alphabet(characters, sizeof characters - 1);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 18);
    std::uniform_int_distribution<int> shape(0, 3);
    for (int round = 0; round < 200000; ++round) {
        std::string token;
        const std::size_t size = length(random);
        if (shape(random) == 0)
            token = "0x";
        while (token.size() < size) {
            // Mostly digits of the base, so that long valid runs are common.
            const int kind = shape(random);
            token += kind == 0 ? alphabet[pick(random)] : "0123456789abcdef"[random() % Base];
        }
        std::string buffer = token + std::string(16, 'z');
        const std::string_view view(buffer.data(), token.size());
        const ReadResult expected = readNumberIn<Base>(view);
        const ReadResult actual = readNumberInBlock<Base>(view);
        ASSERT_EQ(actual.value, expected.value) << "token \"" << token << "\" base " << Base;
        ASSERT_EQ(actual.status, expected.status) << "token \"" << token << "\" base " << Base;
    }
}

// The same for binary tokens, in lengths around 32, where spaces start to be
// ignored, with a buffer that goes on for 32 bytes.
TEST(BlockNumberReaderTest, AgreesWithReadBinary)
{
    constexpr char characters[] = "01 2/\x00\xb0\xb1\x11";
    const std::string others(characters, sizeof characters - 1);
    std::mt19937 random(4u);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> pick(0, others.size() - 1);
    for (int round = 0; round < 200000; ++round) {
        std::string token(length(random), '0');
        // Mostly valid tokens; a few with one other character somewhere.
        for (char& c : token)
            c = static_cast<char>('0' + random() % 2);
        if (!token.empty() && round % 2 == 0)
            token[random() % token.size()] = others[pick(random)];
        std::string buffer = token + std::string(32, '1');
        const std::string_view view(buffer.data(), token.size());
        const ReadResult expected = readBinary(view);
        const ReadResult actual = readBinaryInBlock(view);
        ASSERT_EQ(actual.value, expected.value) << "token \"" << token << "\"";
        ASSERT_EQ(actual.status, expected.status) << "token \"" << token << "\"";
    }
}

TEST(BlockNumberReaderTest, AgreesWithReadNumberInInBase16) { expectSameAsReadNumberIn<16>(1u); }
TEST(BlockNumberReaderTest, AgreesWithReadNumberInInBase10) { expectSameAsReadNumberIn<10>(2u); }
TEST(BlockNumberReaderTest, AgreesWithReadNumberInInBase8) { expectSameAsReadNumberIn<8>(3u); }

} // namespace
