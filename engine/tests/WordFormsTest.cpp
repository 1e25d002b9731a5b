/*
 * Checks the text forms of unsigned words, in decimal, hexadecimal, octal and binary, against a
 * plain writer, and at the limits of a 64-bit word against literal strings. A list is measured
 * first and then written into a string of just that length, so the measuring and the writing are
 * tested together. A single value is written to end at a given pointer, and the returned start is
 * checked with it. Those buffers are filled with '#', so a store to a byte that must stay
 * untouched shows up.
 */
#include "PlainForm.h"

#include <engine/ValueText.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <typename Value>
class WordFormsTest : public testing::Test { };

using Words = testing::Types<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>;
TYPED_TEST_SUITE(WordFormsTest, Words);

// Values of every bit length, in lists joined by separators short enough to
// be stored at once and longer ones.
TYPED_TEST(WordFormsTest, ListsEqualAPlainWriterInEveryKind)
{
    using Value = TypeParam;
    constexpr int bits = std::numeric_limits<Value>::digits;
    std::mt19937_64 random(bits);
    // The last two separators are 16 and 17 bytes long, so they differ in length by a single byte.
    for (const std::string separator : { "", ";", "; ", "0123456789abcdef", "0123456789abcdefg" }) {
        std::vector<Value> values;
        for (int i = 0; i < 2000; ++i) {
            const int width = static_cast<int>(random() % (bits + 1));
            // The mask bounds the value's bit length: width 3 gives the mask 7 and a value from 0
            // to 7, width 0 always gives 0. Width 64 takes the random word whole, because shifting
            // a 64-bit one by 64 is undefined.
            values.push_back(static_cast<Value>(width == 64 ? random() : random() & ((std::uint64_t { 1 } << width) - 1)));
        }
        for (const RadixKind kind : { Dec, Hex, Oct, Bin }) {
            const std::string expected = plainJoined(values, kind, separator);
            std::string text(valuetext::joinedLength(values, kind, separator.size()), '?');
            valuetext::writeJoined(text.data(), text.data() + text.size(), values, kind, separator);
            ASSERT_EQ(text, expected) << "kind " << static_cast<unsigned>(kind) << " separator \"" << separator << "\"";
        }
    }
}

// A single form ends at end and starts where it says; it stores to no byte at
// or after end, nor further before end than its spare bytes.
TYPED_TEST(WordFormsTest, OneFormEndsAtEndAndStoresOnlyToItsSpareBytes)
{
    using Value = TypeParam;
    constexpr auto spare = static_cast<std::size_t>(valuetext::spareBytesOf<Value>);
    const Value largest = std::numeric_limits<Value>::max();
    // The fourth value has the top bit alone set, 255 / 2 + 1 = 128 in 8 bits. The cast brings it
    // back to Value after integer promotion, as the list needs a single type.
    for (const Value value : { Value { 0 }, Value { 1 }, Value { 8 }, static_cast<Value>(largest / 2 + 1), largest }) {
        for (const RadixKind kind : { Dec, Hex, Oct, Bin }) {
            // Laid out as 16 guard bytes, the spare bytes that end at end, then 8 guard bytes.
            // What lies in the spare bytes before start is left unchecked, since the writer may
            // store there.
            std::string buffer(spare + 16 + 8, '#');
            char* const end = buffer.data() + 16 + spare;
            char* const start = valuetext::writeEndingAt(end, value, kind);
            const std::string form = plainForm(value, kind);
            EXPECT_EQ(std::string(start, end), form);
            EXPECT_EQ(valuetext::length(value, kind), form.size());
            EXPECT_EQ(buffer.substr(0, 16), std::string(16, '#'));
            EXPECT_EQ(buffer.substr(16 + spare), std::string(8, '#'));
        }
    }
}

// The forms of one value in all four kinds, joined or aligned in fields, are
// the four single forms, and nothing is stored at or after end.
TYPED_TEST(WordFormsTest, AllFormsOfAValueAreItsFormsInEachKind)
{
    using Value = TypeParam;
    constexpr auto spare = static_cast<std::size_t>(valuetext::spareBytesOf<Value>) + 16;
    const Value largest = std::numeric_limits<Value>::max();
    // Indexed by the kind itself, so the four kinds must have the values 0 to 3.
    std::array<std::size_t, 4> widths {};
    for (const RadixKind kind : { Dec, Hex, Oct, Bin })
        widths[kind] = valuetext::length(largest, kind) + 2 * kind; // wider than the longest form, unequally
    for (const Value value : { Value { 0 }, Value { 1 }, Value { 8 }, static_cast<Value>(largest / 2 + 1), largest }) {
        std::string joined;
        std::string aligned;
        for (const RadixKind kind : { Dec, Hex, Oct, Bin }) {
            const std::string form = plainForm(value, kind);
            joined += (kind == Dec ? "" : ";") + form;
            // The largest value has the longest form in each kind, so this unsigned subtraction
            // can't wrap.
            aligned += std::string(widths[kind] - form.size(), ' ') + form;
        }
        // Sized for the aligned text, which also has room for the joined one: the widths add 2 *
        // (0 + 1 + 2 + 3) = 12 bytes, the joined text only three semicolons.
        std::string buffer(spare + aligned.size() + 8, '#');
        char* const end = buffer.data() + spare + aligned.size();
        char* start = valuetext::writeAllFormsEndingAt(end, value, ';');
        EXPECT_EQ(std::string(start, end), joined);
        EXPECT_EQ(buffer.substr(buffer.size() - 8), std::string(8, '#'));
        // The buffer still holds the joined text, so the padding must really be stored as spaces
        // for the comparison to hold.
        start = valuetext::writeAlignedFormsEndingAt(end, value, widths);
        EXPECT_EQ(std::string(start, end), aligned);
        EXPECT_EQ(buffer.substr(buffer.size() - 8), std::string(8, '#'));
    }
}

struct LimitCase {
    std::uint64_t value;
    const char* dec;
    const char* hex;
    const char* oct;
};

// The limits of a 64-bit word, written out.
TEST(WordFormsLimitsTest, WritesTheLimitsOfA64BitWord)
{
    const LimitCase cases[] = {
        { 4294967295u, "4294967295", "0xffffffff", "037777777777" },
        { 4294967296u, "4294967296", "0x100000000", "040000000000" },
        { 9223372036854775808u, "9223372036854775808", "0x8000000000000000", "01000000000000000000000" },
        { 18446744073709551615u, "18446744073709551615", "0xffffffffffffffff", "01777777777777777777777" },
        { 10000000000000000000u, "10000000000000000000", "0x8ac7230489e80000", "01053071060221172000000" },
        { 99999999999999999u, "99999999999999999", "0x16345785d89ffff", "05432127413542377777" },
    };
    for (const LimitCase& c : cases) {
        const std::vector<std::uint64_t> one = { c.value };
        // A list of one value with an empty separator is that value's form alone.
        for (const auto& [kind, form] : { std::pair { Dec, c.dec }, std::pair { Hex, c.hex }, std::pair { Oct, c.oct } }) {
            std::string text(valuetext::joinedLength(one, kind, 0), '?');
            valuetext::writeJoined(text.data(), text.data() + text.size(), one, kind, "");
            EXPECT_EQ(text, form);
        }
    }
}

} // namespace
