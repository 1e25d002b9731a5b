#include <engine/RadixConverter.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const std::string programDelimiters = ",; :h";

struct ParseCase {
    std::string text;
    RadixKind kind;
    std::string delimiters;
    ValueList values;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << "text \"" << c.text << "\" kind " << static_cast<unsigned>(c.kind) << " delimiters \""
               << c.delimiters << "\"";
}

class ParseTest : public testing::TestWithParam<ParseCase> { };

TEST_P(ParseTest, GivesOneValuePerTokenInTextOrder)
{
    const ParseCase& c = GetParam();
    RadixConverter converter;
    converter.parse(c.text, c.kind, c.delimiters);
    ValueList values;
    EXPECT_EQ(converter.copyValues(values), c.values);
}

const std::string ones32(32, '1');
const std::string zeros32(32, '0');

// The examples that the two programs rely on, all with their delimiter set.
const ParseCase programExamples[] = {
    { "FA1E1FAC, FA1E1FAD", Hex, programDelimiters, { 4196278188u, 4196278189u } },
    { "12h, 0x1Fh;7", Hex, programDelimiters, { 18, 31, 7 } },
    { "12h, 0x1Fh;7", Dec, programDelimiters, { 12, 0, 7 } },
    { "1FH", Hex, programDelimiters, { 31 } },
    { "017", Oct, programDelimiters, { 15 } },
    { "017", Dec, programDelimiters, { 17 } },
    { "12zz", Dec, programDelimiters, { 12 } },
    { "-1", Dec, programDelimiters, { 4294967295u } },
    { "1010 0101 2", Bin, programDelimiters, { 10, 5, 0 } },
    { "10\n20", Dec, programDelimiters, { 10 } },
    { "1,\n2", Dec, programDelimiters, { 1, 2 } },
    { "1\n0", Bin, programDelimiters, { 0 } },
    { "1" + zeros32, Bin, programDelimiters, { 2147483648u } },
};
INSTANTIATE_TEST_SUITE_P(ProgramExamples, ParseTest, testing::ValuesIn(programExamples));

// Cutting: only the given characters separate, exactly as given, and no token is ever empty.
const ParseCase cutting[] = {
    { "", Dec, programDelimiters, {} },
    { ",; :h,,", Hex, programDelimiters, {} },
    { ",,12,,", Dec, programDelimiters, { 12 } },
    { "1h2", Dec, programDelimiters, { 1, 2 } },
    { "1H2", Dec, programDelimiters, { 1 } },
    { "1\t2", Dec, programDelimiters, { 1 } },
    { "1 2", Dec, "", { 1 } },
    { "", Dec, "", {} },
    { "5x6y7", Dec, "yx", { 5, 6, 7 } },
    { "5x6x7", Dec, "xxxx", { 5, 6, 7 } },
};
INSTANTIATE_TEST_SUITE_P(Cutting, ParseTest, testing::ValuesIn(cutting));

// Hexadecimal: an optional 0x or 0X after the sign, digits in either case, and the first other character ends the number.
const ParseCase hex[] = {
    { "FF ff 0xFF 0XFF +0xff 0FF", Hex, programDelimiters, { 255, 255, 255, 255, 255, 255 } },
    { "FFh FFH", Hex, programDelimiters, { 255, 255 } },
    { "-0x1 0xffffffff 100000000", Hex, programDelimiters, { 4294967295u, 4294967295u, 0 } },
    { "0x 0xg 0x0x1 x1", Hex, programDelimiters, { 0, 0, 0, 0 } },
    // A delimiter that looks like part of the number still ends the token before it.
    { "0x5", Hex, "x", { 0, 5 } },
    { "0xa5", Hex, "a", { 0, 5 } },
    { "0x0a0xf", Hex, "a", { 0, 15 } },
};
INSTANTIATE_TEST_SUITE_P(Hex, ParseTest, testing::ValuesIn(hex));

// Decimal: the full 32-bit range, negation modulo 2^32, leading zeros, and no base detection.
const ParseCase dec[] = {
    { "4294967295 4294967296 -4294967295 -0 +7", Dec, programDelimiters, { 4294967295u, 0, 1, 0, 7 } },
    { "00000000000000000012", Dec, programDelimiters, { 12 } },
    { "0x1F 1e3 1.5", Dec, programDelimiters, { 0, 1, 1 } },
    { "1,\n,2", Dec, programDelimiters, { 1, 0, 2 } },
    { "\t\v\f\r\n7", Dec, ",", { 7 } },
};
INSTANTIATE_TEST_SUITE_P(Dec, ParseTest, testing::ValuesIn(dec));

// Octal: digits 0 to 7 only, so an 8 or 9 ends the number.
const ParseCase oct[] = {
    { "777 37777777777 40000000000", Oct, programDelimiters, { 511, 4294967295u, 0 } },
    { "19 9 0x1F -1", Oct, programDelimiters, { 1, 0, 0, 4294967295u } },
};
INSTANTIATE_TEST_SUITE_P(Oct, ParseTest, testing::ValuesIn(oct));

// A failed read, of any kind, yields 0 and does not disturb the next token.
const ParseCase failedReads[] = {
    { "7 zz 8 + 9 - 10", Dec, programDelimiters, { 7, 0, 8, 0, 9, 0, 10 } },
    { "7 \n 8", Dec, programDelimiters, { 7, 0, 8 } },
    { "7 9 8", Oct, programDelimiters, { 7, 0, 0 } },
    { "5 99999999999 6", Dec, programDelimiters, { 5, 0, 6 } },
};
INSTANTIATE_TEST_SUITE_P(FailedReads, ParseTest, testing::ValuesIn(failedReads));

// Binary: the whole token must be made of 0, 1 (and spaces after the 32nd character); only the first 32 count.
const ParseCase binary[] = {
    { ones32, Bin, programDelimiters, { 4294967295u } },
    { std::string(40, '1'), Bin, programDelimiters, { 4294967295u } },
    { "102 101H -1 0x1", Bin, programDelimiters, { 0, 0, 0, 0 } },
    { ones32 + "2", Bin, programDelimiters, { 0 } },
    { "1 1", Bin, ",", { 0 } },
    { " 1", Bin, ",", { 0 } },
    { ones32 + " 0 1", Bin, ",", { 4294967295u } },
    { std::string(31, '0') + "101", Bin, programDelimiters, { 1 } },
};
INSTANTIATE_TEST_SUITE_P(Binary, ParseTest, testing::ValuesIn(binary));

// A kind outside 0 to 3 reads as decimal.
const ParseCase unknownKind[] = {
    { "017 0x1F 1010", static_cast<RadixKind>(4), programDelimiters, { 17, 0, 1010 } },
    { "-1", static_cast<RadixKind>(0xFFFFFFFFu), programDelimiters, { 4294967295u } },
};
INSTANTIATE_TEST_SUITE_P(UnknownKind, ParseTest, testing::ValuesIn(unknownKind));

} // namespace
