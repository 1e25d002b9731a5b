/*
 * Checks reads of number tokens into words of 8, 16, 32 and 64 bits in three ways. Tables of
 * hand-written cases go through ScanRules and compare value and status. Random tokens then go to
 * the plain readers, with the C library's strtoull as the reference, and the prefixed reader is
 * held against the plain reader of the base it should pick. Last, the block readers are compared
 * with those plain readers, so their results rest on the earlier checks. The generators use fixed
 * seeds, so a failing token comes up again on the next run.
 */
#include <engine/BlockNumberReader.h>
#include <engine/NumberReader.h>
#include <engine/TokenScanner.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace {

// The tables fill these fields by position, so the order of the members is part of every row.
struct WordCase {
    std::string token;
    unsigned base; // 2 selects the binary rule, 0 the prefix
    unsigned bits;
    // The expected word, zero-extended to 64 bits: "-1" in 8 bits is 0xff here, not 64 ones. Rows
    // with TrailingIgnored keep the value of the digits read, while the rows with any other status
    // but Ok expect 0.
    std::uint64_t value;
    ReadStatus status;
};

// GoogleTest finds this operator and prints the parameter with it when a case fails. Value and
// status are left out because the failed comparisons show them.
std::ostream& operator<<(std::ostream& out, const WordCase& c)
{
    return out << "token \"" << c.token << "\" base " << c.base << " bits " << c.bits;
}

class WordReadTest : public testing::TestWithParam<WordCase> { };

TEST_P(WordReadTest, ReadsIntoTheWordOfTheRules)
{
    const WordCase& c = GetParam();
    // The word size is a run-time number here, so every row's result comes back in 64 bits. The
    // typed tests further down pass the word as a template argument instead.
    const BasicReadResult<std::uint64_t> result = ScanRules { c.base, c.bits }.read(c.token);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.status, c.status);
}

// Must stay above the tables that use it, since dynamic initialization within a source file runs
// from top to bottom. The parentheses matter too: braces would make a string of two characters
// rather than 64 ones.
const std::string ones64(64, '1');

// The largest value of each word reads, one more is too large, and a
// negative literal wraps at the word's size as long as its magnitude fits.
const WordCase limits[] = {
    { "255", 10, 8, 255, ReadStatus::Ok },
    { "256", 10, 8, 0, ReadStatus::Overflow },
    { "0xff", 16, 8, 255, ReadStatus::Ok },
    { "0x100", 16, 8, 0, ReadStatus::Overflow },
    { "377", 8, 8, 255, ReadStatus::Ok },
    { "400", 8, 8, 0, ReadStatus::Overflow },
    { "-1", 10, 8, 0xff, ReadStatus::Ok },
    { "-128", 10, 8, 0x80, ReadStatus::Ok },
    { "-255", 10, 8, 1, ReadStatus::Ok },
    { "-256", 10, 8, 0, ReadStatus::Overflow },
    { "00000000000255", 10, 8, 255, ReadStatus::Ok },
    { "65535", 10, 16, 65535, ReadStatus::Ok },
    { "65536", 10, 16, 0, ReadStatus::Overflow },
    { "177777", 8, 16, 65535, ReadStatus::Ok },
    { "-1", 16, 16, 0xffff, ReadStatus::Ok },
    { "4294967295", 10, 32, 4294967295u, ReadStatus::Ok },
    { "4294967296", 10, 32, 0, ReadStatus::Overflow },
    { "18446744073709551615", 10, 64, 18446744073709551615u, ReadStatus::Ok },
    { "18446744073709551616", 10, 64, 0, ReadStatus::Overflow },
    { "99999999999999999999", 10, 64, 0, ReadStatus::Overflow },
    { "184467440737095516150", 10, 64, 0, ReadStatus::Overflow },
    { "0xffffffffffffffff", 16, 64, 0xffffffffffffffffu, ReadStatus::Ok },
    { "0x10000000000000000", 16, 64, 0, ReadStatus::Overflow },
    { "1777777777777777777777", 8, 64, 0xffffffffffffffffu, ReadStatus::Ok },
    { "2000000000000000000000", 8, 64, 0, ReadStatus::Overflow },
    { "-1", 10, 64, 0xffffffffffffffffu, ReadStatus::Ok },
    { "-18446744073709551615", 10, 64, 1, ReadStatus::Ok },
    { "-9223372036854775808", 10, 64, 0x8000000000000000u, ReadStatus::Ok },
    { "4294967296", 10, 64, 4294967296u, ReadStatus::Ok },
    { "12345678901234567zz", 10, 64, 12345678901234567u, ReadStatus::TrailingIgnored },
};
// Worked in 8 bits, "-128" gives 256 - 128 = 0x80 and "-255" gives 1, but the magnitude of "-256"
// is 256, which no longer fits. Counting digits can't settle overflow: 99999999999999999999 has
// the same 20 digits as the largest 64-bit value, and 00000000000255 has 14 yet fits in 8 bits.
INSTANTIATE_TEST_SUITE_P(Limits, WordReadTest, testing::ValuesIn(limits));

// The binary rule takes as many characters as the word has bits.
const WordCase binary[] = {
    { "11111111", 2, 8, 255, ReadStatus::Ok },
    { "111111110", 2, 8, 255, ReadStatus::Ok },
    { "1111111 ", 2, 8, 0, ReadStatus::NotBinary },
    { "11111111 1", 2, 8, 255, ReadStatus::Ok },
    { "1" + std::string(16, '0'), 2, 16, 0x8000, ReadStatus::Ok },
    { ones64, 2, 64, 0xffffffffffffffffu, ReadStatus::Ok },
    { "1" + std::string(64, '0'), 2, 64, 0x8000000000000000u, ReadStatus::Ok },
    { ones64 + "2", 2, 64, 0, ReadStatus::NotBinary },
};
// In the 8-bit rows the ninth character of "111111110" is left unread and the status is still Ok,
// while the space in "1111111 " falls within the first eight and gives NotBinary. The leading
// characters are the ones kept: a 1 and sixteen zeros in 16 bits give 0x8000, not an overflow.
INSTANTIATE_TEST_SUITE_P(Binary, WordReadTest, testing::ValuesIn(binary));

// Each token's base from its prefix, as C and Python literals have it.
const WordCase prefixed[] = {
    { "0x1F", 0, 32, 31, ReadStatus::Ok },
    { "0X1f", 0, 32, 31, ReadStatus::Ok },
    { "0b101", 0, 32, 5, ReadStatus::Ok },
    { "0B1", 0, 32, 1, ReadStatus::Ok },
    { "017", 0, 32, 15, ReadStatus::Ok },
    { "0", 0, 32, 0, ReadStatus::Ok },
    { "19", 0, 32, 19, ReadStatus::Ok },
    { "08", 0, 32, 0, ReadStatus::TrailingIgnored },
    { "0b12", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "1x", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "00x5", 0, 32, 0, ReadStatus::TrailingIgnored },
    { " \t-0x10", 0, 32, 0xfffffff0u, ReadStatus::Ok },
    { "+0b11", 0, 8, 3, ReadStatus::Ok },
    { "-010", 0, 8, 0xf8, ReadStatus::Ok },
    { "0x", 0, 32, 0, ReadStatus::PrefixWithoutDigits },
    { "0b", 0, 32, 0, ReadStatus::BinaryPrefixWithoutDigits },
    { "-0b2", 0, 32, 0, ReadStatus::BinaryPrefixWithoutDigits },
    { "-", 0, 32, 0, ReadStatus::LoneSign },
    { "z", 0, 32, 0, ReadStatus::NoDigits },
    { "", 0, 32, 0, ReadStatus::NoDigits },
    { "0b" + std::string(32, '1'), 0, 32, 0xffffffffu, ReadStatus::Ok },
    { "0b1" + std::string(32, '0'), 0, 32, 0, ReadStatus::Overflow },
    { "0b" + ones64, 0, 64, 0xffffffffffffffffu, ReadStatus::Ok },
    { "0x100", 0, 8, 0, ReadStatus::Overflow },
};
// A leading 0 picks octal before the digits are looked at, so "08" reads the 0, stops at the 8 and
// reports the rest as trailing. "-010" in 8 bits is 256 - 8 = 0xf8. Binary digits after 0b form a
// number of any length, unlike those of the binary rule, so a 1 and 32 zeros overflow a 32-bit
// word.
INSTANTIATE_TEST_SUITE_P(Prefixed, WordReadTest, testing::ValuesIn(prefixed));

// The forms that only the prefixed rule reads: 0o, one separator between two
// digits (and a _ after a prefix), and an h after hexadecimal digits that a
// decimal digit starts. A separator anywhere else ends the run of digits.
const WordCase separatedForms[] = {
    { "0o17", 0, 32, 15, ReadStatus::Ok },
    { "-0O_7", 0, 8, 0xf9, ReadStatus::Ok },
    { "0o", 0, 32, 0, ReadStatus::OctalPrefixWithoutDigits },
    { "0o8", 0, 32, 0, ReadStatus::OctalPrefixWithoutDigits },
    { "0o'7", 0, 32, 0, ReadStatus::OctalPrefixWithoutDigits },
    { "0xffff_ffff", 0, 32, 0xffffffffu, ReadStatus::Ok },
    { "0x1_0000_0000", 0, 32, 0, ReadStatus::Overflow },
    { "0x0000_0000_ffff_ffff", 0, 32, 0xffffffffu, ReadStatus::Ok },
    { "0xffff_ffff_ffff_ffff", 0, 64, 0xffffffffffffffffu, ReadStatus::Ok },
    { "0x1_0000_0000_0000_0000", 0, 64, 0, ReadStatus::Overflow },
    { "4_294_967_295", 0, 32, 4294967295u, ReadStatus::Ok },
    { "4'294'967'296", 0, 32, 0, ReadStatus::Overflow },
    { "18_446_744_073_709_551_615", 0, 64, 18446744073709551615u, ReadStatus::Ok },
    { "0x_ff", 0, 32, 255, ReadStatus::Ok },
    { "0b_1010", 0, 32, 10, ReadStatus::Ok },
    { "0b1_0'1", 0, 32, 5, ReadStatus::Ok },
    { "0b1111_1111", 0, 8, 255, ReadStatus::Ok },
    { "0b1_0000_0000", 0, 8, 0, ReadStatus::Overflow },
    { "0_777", 0, 32, 511, ReadStatus::Ok },
    { "0'7", 0, 32, 7, ReadStatus::Ok },
    { "00_0", 0, 32, 0, ReadStatus::Ok },
    { "037_777_777_777", 0, 32, 0xffffffffu, ReadStatus::Ok },
    { "1_", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "1__0", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "1_'0", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "1_f", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "0_8", 0, 32, 0, ReadStatus::TrailingIgnored },
    { "0x1_", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "0_x1", 0, 32, 0, ReadStatus::TrailingIgnored },
    { "_1", 0, 32, 0, ReadStatus::NoDigits },
    { "-_1", 0, 32, 0, ReadStatus::LoneSign },
    { "0x__ff", 0, 32, 0, ReadStatus::PrefixWithoutDigits },
    { "0x'ff", 0, 32, 0, ReadStatus::PrefixWithoutDigits },
    { "0x_", 0, 32, 0, ReadStatus::PrefixWithoutDigits },
    { "0b_2", 0, 32, 0, ReadStatus::BinaryPrefixWithoutDigits },
    { "10h", 0, 32, 16, ReadStatus::Ok },
    { "1Fh", 0, 32, 31, ReadStatus::Ok },
    { "0ffH", 0, 32, 255, ReadStatus::Ok },
    { "017h", 0, 32, 0x17, ReadStatus::Ok },
    { "0B800h", 0, 32, 0xb800, ReadStatus::Ok },
    { "0b1h", 0, 32, 0xb1, ReadStatus::Ok },
    { "-1h", 0, 32, 0xffffffffu, ReadStatus::Ok },
    { " +1_Fh", 0, 32, 31, ReadStatus::Ok },
    { "0FFFF_FFFFh", 0, 32, 0xffffffffu, ReadStatus::Ok },
    { "1_0000_0000h", 0, 32, 0, ReadStatus::Overflow },
    { "0FFh", 0, 8, 255, ReadStatus::Ok },
    { "100h", 0, 8, 0, ReadStatus::Overflow },
    { "1F_h", 0, 32, 1, ReadStatus::TrailingIgnored },
    { "12G3h", 0, 32, 12, ReadStatus::TrailingIgnored },
    { "10hh", 0, 32, 10, ReadStatus::TrailingIgnored },
    { "0x10h", 0, 32, 16, ReadStatus::TrailingIgnored },
    { "FFh", 0, 32, 0, ReadStatus::NoDigits },
    { "h", 0, 32, 0, ReadStatus::NoDigits },
};
// A final h outranks the 0b and the leading 0: "0B800h" is 0xb800 and "017h" is 0x17. It counts
// only as the last character directly after a digit, so "10hh" and "1F_h" fall back to decimal and
// give 10 and 1. It doesn't combine with 0x either: "0x10h" is 16 with the h trailing.
INSTANTIATE_TEST_SUITE_P(Separated, WordReadTest, testing::ValuesIn(separatedForms));

// Tokens of characters that matter to the readers: digits, signs, prefixes,
// white space and the neighbours of the digit ranges, in lengths around the
// digits of every word. NUL is left out: strtoull would stop there.
std::string randomToken(std::mt19937& random)
{
    // The characters / and : stand on either side of 0 to 9, @ comes just before A, the backquote
    // just before a, and g and G just after the last hexadecimal digits. They catch a range test
    // that is off by one. The repeated 0 and 1 make prefixes and binary runs more frequent.
    static const std::string alphabet = "0000011111789aAfFgGxXbB+- \t\n/:@`";
    std::string token;
    // From 0 to 27 characters, so the empty token occurs and the longest pass the 22 octal and 20
    // decimal digits of the largest 64-bit value.
    const std::size_t size = random() % 28;
    // Two characters in three come straight from the hexadecimal digits. Drawing evenly from the
    // alphabet would break up runs too early to reach the limits of the wider words.
    while (token.size() < size)
        token += random() % 3 == 0 ? alphabet[random() % alphabet.size()] : "0123456789abcdef"[random() % 16];
    return token;
}

// Tokens of the prefixed rule's own forms: a prefix or none, digits with
// separators between them, now and then doubled or at an end, and an h.
std::string randomSeparatedToken(std::mt19937& random)
{
    static const std::string prefixes[] = { "", "", "0", "0x", "0X", "0o", "0b", "-0B", "+", " 0" };
    static const std::string alphabet = "0123456789abcdefABCDEF__'hHoOxX";
    std::string token = prefixes[random() % std::size(prefixes)];
    // The length counts from the end of the prefix, so the prefix stays whole and 0 to 23
    // characters follow it.
    const std::size_t size = token.size() + random() % 24;
    while (token.size() < size)
        token += random() % 3 == 0 ? alphabet[random() % alphabet.size()] : "0123456789abcdef"[random() % 16];
    // Added after the drawn length, because an h or a separator at the very end decides how the
    // whole token reads and would seldom land there by chance.
    if (random() % 3 == 0)
        token += "hH_"[random() % 3];
    return token;
}

// The C library's strtoull as the plain reference for a read in base 8, 10 or
// 16 into a word of Value: it takes the same white space, sign and 0x, and
// wraps a negative number modulo 2^64 as the readers wrap it at the word.
template <typename Value>
void expectAsStrtoull(const std::string& token, unsigned base)
{
    const BasicReadResult<Value> read = readNumber<Value>(token, base);
    // strtoull sets errno on a range error but doesn't clear it on success, so an ERANGE from an
    // earlier token would be taken for this one's.
    errno = 0;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(token.c_str(), &end, static_cast<int>(base));
    const bool rangeError = errno == ERANGE;
    // Counts from the start of the token, white space, sign and 0x included, and is 0 when no
    // digits were found, as strtoull then sets end back to the start.
    const std::size_t taken = static_cast<std::size_t>(end - token.c_str());
    // A token of nothing but white space gives npos, which min turns into the token's size so that
    // the index tests below hold.
    const std::size_t start = std::min(token.find_first_not_of(" \t\n\v\f\r"), token.size());
    const bool negative = start < token.size() && token[start] == '-';
    const std::size_t digits = start < token.size() && (token[start] == '-' || token[start] == '+') ? start + 1 : start;
    // Negating again undoes strtoull's own wrap: "-256" comes back as 2^64 - 256 and gives 256,
    // too large for 8 bits. After a range error the number is the largest 64-bit value, which
    // would negate to a harmless-looking 1, so the overflow branch must look at rangeError as
    // well.
    const unsigned long long magnitude = negative ? 0 - number : number;
    SCOPED_TRACE("token \"" + token + "\" base " + std::to_string(base) + " bits " +
                 std::to_string(std::numeric_limits<Value>::digits));

    // The order of the branches matters. A token without digits comes first, then the bare 0x,
    // which strtoull counts as a successful read of 0 and which would otherwise reach the last
    // branch. The exact status is left open here, because both a lone sign and a missing digit end
    // up in this branch.
    if (taken == 0) {
        EXPECT_FALSE(read.succeeded());
        EXPECT_NE(read.status, ReadStatus::Overflow);
        EXPECT_EQ(read.value, 0u);
    } else if (base == 16 && taken == digits + 1 && token[digits] == '0' && taken < token.size() &&
               (token[taken] | 0x20) == 'x') {
        // strtoull takes the 0 of a 0x that no digit follows.
        EXPECT_EQ(read.status, ReadStatus::PrefixWithoutDigits);
        EXPECT_EQ(read.value, 0u);
    } else if (rangeError || magnitude > std::numeric_limits<Value>::max()) {
        EXPECT_EQ(read.status, ReadStatus::Overflow);
        EXPECT_EQ(read.value, 0u);
    } else {
        // Cutting the 64-bit number down to Value is the wrap at the word: "-1" is 2^64 - 1, whose
        // low 8 bits are 0xff.
        EXPECT_EQ(read.value, static_cast<Value>(number));
        EXPECT_EQ(read.status, taken == token.size() ? ReadStatus::Ok : ReadStatus::TrailingIgnored);
    }
}

TEST(WordReadTest, AgreesWithStrtoullOnRandomTokens)
{
    std::mt19937 random(2024);
    for (int round = 0; round < 100000; ++round) {
        const std::string token = randomToken(random);
        // Base 2 is absent because it selects the rule that takes as many characters as the word
        // has bits, which strtoull doesn't follow.
        for (const unsigned base : { 8u, 10u, 16u }) {
            expectAsStrtoull<std::uint8_t>(token, base);
            expectAsStrtoull<std::uint16_t>(token, base);
            expectAsStrtoull<std::uint32_t>(token, base);
            expectAsStrtoull<std::uint64_t>(token, base);
        }
        // EXPECT failures don't end a test. Stopping after the first bad token keeps the output
        // short, yet still shows each base and word in which it failed.
        if (HasFailure())
            return;
    }
}

// The prefixed reader reads the rest of a token in the base its prefix
// picks, as the reader of that base reads it.
TEST(WordReadTest, ReadsThePrefixedBaseAsThatBasesReader)
{
    std::mt19937 random(7);
    for (int round = 0; round < 100000; ++round) {
        // These tokens hold no h, o, underscore or apostrophe. The comparison depends on that:
        // those forms belong to the prefixed rule alone, so the reader of a single base would
        // differ on them.
        const std::string token = randomToken(random);
        const std::size_t start = std::min(token.find_first_not_of(" \t\n\v\f\r"), token.size());
        const std::size_t sign = start < token.size() && (token[start] == '+' || token[start] == '-') ? 1 : 0;
        // Without white space and sign a prefix can only be at index 0. The start never passes the
        // token's size, so substr yields an empty body at worst and doesn't throw.
        const std::string body = token.substr(start + sign);
        const BasicReadResult<std::uint64_t> read = readPrefixedNumber<std::uint64_t>(token);
        SCOPED_TRACE("token \"" + token + "\"");
        // Setting bit 0x20 turns B into b, so one comparison covers both cases.
        if (body.size() >= 2 && body[0] == '0' && (body[1] | 0x20) == 'b') {
            // The run of binary digits after 0b, valued by strtoull in base 2.
            const std::string rest = body.substr(2);
            // When the rest is all binary digits the search gives npos, and substr then takes all
            // of it. As strtoull gets nothing but digits, no end pointer is needed.
            const std::string digits = rest.substr(0, rest.find_first_not_of("01"));
            if (digits.empty()) {
                EXPECT_EQ(read.status, ReadStatus::BinaryPrefixWithoutDigits);
                continue;
            }
            errno = 0;
            unsigned long long number = std::strtoull(digits.c_str(), nullptr, 2);
            if (errno == ERANGE) {
                EXPECT_EQ(read.status, ReadStatus::Overflow);
                continue;
            }
            // strtoull saw the digits without their sign, so the wrap is done here: "-0b11"
            // becomes 2^64 - 3.
            if (token[start] == '-')
                number = 0 - number;
            EXPECT_EQ(read.value, number);
            EXPECT_EQ(read.status, digits.size() == rest.size() ? ReadStatus::Ok : ReadStatus::TrailingIgnored);
        } else {
            const unsigned base = body.size() >= 2 && body[0] == '0' && (body[1] | 0x20) == 'x' ? 16
                : !body.empty() && body[0] == '0'                                             ? 8
                                                                                              : 10;
            // Gets the whole token rather than the body, so that this reader handles the white
            // space, sign and 0x itself and its status can be compared directly.
            const BasicReadResult<std::uint64_t> inBase = readNumber<std::uint64_t>(token, base);
            EXPECT_EQ(read.value, inBase.value);
            EXPECT_EQ(read.status, inBase.status);
        }
        if (HasFailure())
            return;
    }
}

// The block readers give exactly the plain readers' results in every word,
// and the prefixed one the plain prefixed reader's.
template <typename Value>
void expectBlockReadsAsPlain(unsigned seed)
{
    std::mt19937 random(seed);
    for (int round = 0; round < 50000; ++round) {
        const std::string token = randomToken(random);
        // The view ends with the token while textEnd lies 32 characters further on. The padding z
        // is no digit in any of these bases, and the buffer must stay unchanged while the view
        // points into it.
        std::string buffer = token + std::string(32, 'z');
        const std::string_view view(buffer.data(), token.size());
        const char* const textEnd = buffer.data() + buffer.size();
        // ASSERT_EQ needs a function that returns void and leaves only this lambda, so after a
        // mismatch the remaining readers are still compared.
        const auto same = [&](BasicReadResult<Value> block, BasicReadResult<Value> plain, const char* what) {
            ASSERT_EQ(block.value, plain.value) << what << " token \"" << token << "\"";
            ASSERT_EQ(block.status, plain.status) << what << " token \"" << token << "\"";
        };
        same(readToken<16, Value>(view, textEnd), readNumberIn<16, Value>(view), "base 16");
        same(readToken<10, Value>(view, textEnd), readNumberIn<10, Value>(view), "base 10");
        same(readToken<8, Value>(view, textEnd), readNumberIn<8, Value>(view), "base 8");
        same(readPrefixedToken<Value>(view, textEnd), readPrefixedNumber<Value>(view), "prefixed");
        // Separated tokens go to the prefixed pair only, since the other bases have no rule for
        // separators.
        const std::string separated = randomSeparatedToken(random);
        std::string separatedBuffer = separated + std::string(32, 'z');
        const std::string_view separatedView(separatedBuffer.data(), separated.size());
        same(readPrefixedToken<Value>(separatedView, separatedBuffer.data() + separatedBuffer.size()),
             readPrefixedNumber<Value>(separatedView), "prefixed, separated");

        // From 0 to 69 characters, which gives strings shorter and longer than each word, 64 bits
        // included.
        std::string bits(random() % 70, '0');
        for (char& c : bits)
            c = "01"[random() % 2];
        // About one string in four gets a single space or 2 at a random place, inside or beyond
        // the characters the word takes. The test for empty must come first, as the remainder by a
        // size of 0 is undefined.
        if (!bits.empty() && random() % 4 == 0)
            bits[random() % bits.size()] = " 2"[random() % 2];
        // Padded with 1 rather than z, because a 1 is a valid binary digit: a reader that ran past
        // the end of a short string would get a different value instead of stopping at a bad
        // character.
        std::string bitBuffer = bits + std::string(32, '1');
        const std::string_view bitView(bitBuffer.data(), bits.size());
        same(readToken<2, Value>(bitView, bitBuffer.data() + bitBuffer.size()), readBinary<Value>(bitView), "binary");
    }
}

// The number of random draws doesn't depend on the word, so a shared seed would repeat the same
// tokens in all four tests. Separate seeds give each word its own.
TEST(WordReadTest, BlockReadersAgreeWithThePlainOnesIn8Bits) { expectBlockReadsAsPlain<std::uint8_t>(1); }
TEST(WordReadTest, BlockReadersAgreeWithThePlainOnesIn16Bits) { expectBlockReadsAsPlain<std::uint16_t>(2); }
TEST(WordReadTest, BlockReadersAgreeWithThePlainOnesIn32Bits) { expectBlockReadsAsPlain<std::uint32_t>(3); }
TEST(WordReadTest, BlockReadersAgreeWithThePlainOnesIn64Bits) { expectBlockReadsAsPlain<std::uint64_t>(4); }

} // namespace
