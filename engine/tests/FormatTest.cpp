#include "PlainForm.h"
#include "ValueForms.h"

#include <engine/RadixConverter.h>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace {

struct FormatCase {
    std::string decimalText; // loads the list, read as Dec with ","
    RadixKind kind;
    std::string separator;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << "list \"" << c.decimalText << "\" kind " << static_cast<unsigned>(c.kind) << " separator \""
               << c.separator << "\"";
}

class FormatTest : public testing::TestWithParam<FormatCase> { };

TEST_P(FormatTest, WritesEveryValueInTheKindJoinedBySeparator)
{
    const FormatCase& c = GetParam();
    RadixConverter converter;
    converter.parse(c.decimalText, Dec, ",");
    EXPECT_EQ(converter.format(c.kind, c.separator), c.text);
}

const std::string zeros32(32, '0');
const std::string ones32(32, '1');

// The console program's two values in all four kinds.
const FormatCase consoleList[] = {
    { "4196278188,4196278189", Dec, "; ", "4196278188; 4196278189" },
    { "4196278188,4196278189", Oct, "; ", "037207417654; 037207417655" },
    { "4196278188,4196278189", Hex, "; ", "0xfa1e1fac; 0xfa1e1fad" },
    { "4196278188,4196278189", Bin, "; ", "11111010000111100001111110101100; 11111010000111100001111110101101" },
};
INSTANTIATE_TEST_SUITE_P(ConsoleList, FormatTest, testing::ValuesIn(consoleList));

// Zero has no prefix in any kind, and the binary form always has 32 digits.
const FormatCase formsOfEachKind[] = {
    { "0,8,255,4294967295", Dec, "; ", "0; 8; 255; 4294967295" },
    { "0,8,255,4294967295", Hex, "; ", "0; 0x8; 0xff; 0xffffffff" },
    { "0,8,255,4294967295", Oct, "; ", "0; 010; 0377; 037777777777" },
    { "0,8,255,4294967295", Bin, "; ",
      zeros32 + "; " + zeros32.substr(4) + "1000; " + zeros32.substr(8) + "11111111; " + ones32 },
    { "9,10,99,100,9999,10000,99999999,100000000,999999999,1000000000", Dec, ",",
      "9,10,99,100,9999,10000,99999999,100000000,999999999,1000000000" },
    // The other powers of ten, and 10^9 where lengths are counted four values at a time.
    { "999999999,1000000000,999,1000,99999,100000,999999,1000000,9999999,10000000,0,1", Dec, ",",
      "999999999,1000000000,999,1000,99999,100000,999999,1000000,9999999,10000000,0,1" },
    { "15,16,255,256,268435455,268435456", Hex, ",", "0xf,0x10,0xff,0x100,0xfffffff,0x10000000" },
    { "7,8,63,64,1073741823,1073741824", Oct, ",", "07,010,077,0100,07777777777,010000000000" },
};
INSTANTIATE_TEST_SUITE_P(FormsOfEachKind, FormatTest, testing::ValuesIn(formsOfEachKind));

// Separators stand only between values, and an empty one runs the forms together.
const FormatCase joining[] = {
    { "", Dec, "; ", "" },
    { "", Bin, "; ", "" },
    { "42", Hex, "; ", "0x2a" },
    { "8,255", Hex, "", "0x80xff" },
    { "1,2,3", Dec, "<->", "1<->2<->3" },
    { "1,2", Dec, std::string("\0\n", 2), std::string("1\0\n2", 4) },
};
INSTANTIATE_TEST_SUITE_P(Joining, FormatTest, testing::ValuesIn(joining));

// A kind outside 0 to 3 writes as decimal.
const FormatCase unknownKind[] = {
    { "0,255", static_cast<RadixKind>(4), "; ", "0; 255" },
    { "4294967295", static_cast<RadixKind>(0xFFFFFFFFu), "; ", "4294967295" },
};
INSTANTIATE_TEST_SUITE_P(UnknownKind, FormatTest, testing::ValuesIn(unknownKind));

TEST(FormatFromLiteralsTest, WritesLowerCaseAndUnsignedWhateverTheInputLooked)
{
    RadixConverter converter;
    converter.parse("ABCDEF, -1", Hex, ",; :h");
    EXPECT_EQ(converter.formatHex("; "), "0xabcdef; 0xffffffff");
    EXPECT_EQ(converter.formatDec("; "), "11259375; 4294967295");
}

TEST(FormatFromLiteralsTest, NamedOperationsWriteTheirOwnKind)
{
    RadixConverter converter;
    converter.parse("0, 7, 4294967295", Dec, ",; :h");
    EXPECT_EQ(converter.formatDec("|"), "0|7|4294967295");
    EXPECT_EQ(converter.formatHex("|"), "0|0x7|0xffffffff");
    EXPECT_EQ(converter.formatOct("|"), "0|07|037777777777");
    EXPECT_EQ(converter.formatBin("|"), zeros32 + "|" + zeros32.substr(3) + "111|" + ones32);
}

// The writer stores many bytes at once and fills the text from its end, so
// long lists of every magnitude are compared with a plain writer, for
// separators short enough to be stored at once and longer ones.
TEST(FormatLongListTest, EqualsAPlainWriterInEveryKind)
{
    std::mt19937 random(99u);
    std::uniform_int_distribution<int> width(0, 32);
    std::uniform_int_distribution<std::uint32_t> any;
    for (const std::string separator : { "", ";", "; ", "0123456789abcdef", "0123456789abcdefg" }) {
        std::string decimal;
        ValueList values;
        for (int i = 0; i < 3000; ++i) {
            const int bits = width(random);
            values.push_back(bits == 32 ? any(random) : any(random) & ((1u << bits) - 1));
            decimal += std::to_string(values.back()) + ",";
        }
        RadixConverter converter;
        converter.parse(decimal, Dec, ",");
        for (RadixKind kind : { Dec, Hex, Oct, Bin }) {
            ASSERT_EQ(converter.format(kind, separator), plainJoined(values, kind, separator))
                << "kind " << static_cast<unsigned>(kind) << " separator \"" << separator << "\"";
        }
    }
}

// The digit writer that processors which are not little-endian use instead of the tables.
TEST(FormatByShiftingTest, WritesDigitsWithoutLeadingZerosEndingAtEnd)
{
    struct Case {
        std::uint32_t value;
        std::string hex;
        std::string octal;
    };
    for (const Case& c : { Case { 0, "0", "0" }, Case { 8, "8", "10" }, Case { 0xfa1e1facu, "fa1e1fac", "37207417654" },
                           Case { 0xFFFFFFFFu, "ffffffff", "37777777777" } }) {
        char buffer[16];
        char* const end = buffer + sizeof buffer;
        EXPECT_EQ(std::string(valuetext::forms::writeDigitsByShifting<4>(end, c.value), end), c.hex);
        EXPECT_EQ(std::string(valuetext::forms::writeDigitsByShifting<3>(end, c.value), end), c.octal);
    }
}

} // namespace
