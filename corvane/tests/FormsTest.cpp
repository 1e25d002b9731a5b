/*
 * Checks how numbers are written at different word sizes and in different styles, by comparing the
 * output of runCorvane with text built independently. In the sweeping tests one Style drives both
 * sides: argsOf turns it into options, while plainForm builds the expected text from the same
 * fields. An option added to one of the two must be added to the other, or the comparison means
 * nothing. The remaining tests compare with literal text, which also covers reports, column widths
 * and prefix detection. The tests share only constant data and helpers without state, so they need
 * no order.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The order of the fields matters: one test fills them by position and another by designated
// initializers, which must follow the declaration. The defaults have to agree with the program's
// own, because argsOf passes some options only when a field differs from its default.
struct Style {
    unsigned bits = 32;
    bool twosComplement = false;
    bool upper = false;
    bool prefix = true;
    bool pad = false;
    unsigned group = 0;
    std::string groupSeparator = "_";
};

std::vector<std::string> argsOf(const Style& style)
{
    // Input is always decimal, whatever base is written. Word size, group and separator are passed
    // even at their defaults, so a group of 0 has to mean no grouping to the program as well.
    std::vector<std::string> args = { "-f", "dec", "--invalid=ignore", "--bits=" + std::to_string(style.bits),
                                      "--group=" + std::to_string(style.group),
                                      "--group-separator=" + style.groupSeparator };
    if (style.twosComplement)
        args.push_back("--signed");
    if (style.upper)
        args.push_back("--upper");
    if (!style.prefix)
        args.push_back("--no-prefix");
    if (style.pad)
        args.push_back("--pad");
    return args;
}

std::string digitsIn(std::uint64_t value, int base)
{
    // 64 characters hold the longest result, a 64-bit value in base 2. to_chars writes no
    // terminating NUL, so the string is built from the end pointer it returns. Zero gives "0",
    // never an empty string.
    char digits[64];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value, base).ptr);
}

// The form written the plain way, step by step: digits, padding, case,
// groups, then prefix and sign.
std::string plainForm(std::uint64_t value, const std::string& kind, const Style& style)
{
    // The value of the word's sign bit, 128 at 8 bits. Shifting by bits - 1 stays defined at 64
    // bits, where a shift by bits would not.
    const std::uint64_t top = std::uint64_t { 1 } << (style.bits - 1);
    bool negative = false;
    std::string digits;
    // Stays 0 for decimal and signed forms, so these are not padded even with pad set.
    std::size_t width = 0;
    if (kind == "dec" || kind == "signed") {
        negative = kind == "signed" && value >= top;
        // The magnitude of a negative value is 2^bits minus the value: at 8 bits 255 gives 256 -
        // 255 = 1, later written as -1. At 64 bits top << 1 wraps to 0, and the unsigned
        // subtraction still yields the right magnitude.
        digits = digitsIn(negative ? (value == top ? top : (top << 1) - value) : value, 10);
    } else if (kind == "hex") {
        digits = digitsIn(value, 16);
        width = style.bits / 4;
    } else if (kind == "oct") {
        digits = digitsIn(value, 8);
        // Rounds up, since an octal digit holds three bits: 8 bits need 3 digits, 16 need 6, 32
        // need 11 and 64 need 22.
        width = (style.bits + 2) / 3;
    } else {
        digits = digitsIn(value, 2);
        width = style.bits;
    }
    // Binary is filled to the word size even without pad. Padding comes before grouping so that
    // the added zeros are grouped too.
    if ((style.pad || kind == "bin") && digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    // Runs before the prefix is added, so the x of 0x stays lower case.
    if (style.upper && kind == "hex")
        std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
    // Works from the right, so an insertion never shifts the places still to come. For 4294967295
    // in threes, at is 10, 7 and 4 and separators go in at 7, 4 and 1, giving 4_294_967_295. The
    // strict comparison keeps a separator from leading when the digits divide evenly, as with six
    // digits in threes.
    if (style.group != 0)
        for (std::size_t at = digits.size(); at > style.group; at -= style.group)
            digits.insert(at - style.group, style.groupSeparator);
    // An unpadded zero gets no prefix and is written as 0 in hex and octal; with pad it has one,
    // as in 0x00 at 8 bits.
    const bool prefixed = style.prefix && (style.pad || value != 0);
    if (kind == "hex" && prefixed)
        digits = "0x" + digits;
    if (kind == "oct" && prefixed)
        digits = "0" + digits;
    // The sign goes on last, so it is never counted as a digit of a group.
    return (negative ? "-" : "") + digits;
}

// Both members must be the same number: the literal is fed in and expected back in the CSV source
// column, while the value goes to plainForm.
struct Value {
    const char* literal;
    std::uint64_t value;
};

// Mostly neighbours around the places where a word's sign bit or its limit begins: 127 and 128,
// 255 and 256, 2147483647 and 2147483648. The larger ones do not fit the small words and so
// exercise the replacement by 0.
const Value values[] = {
    { "0", 0 },
    { "1", 1 },
    { "127", 127 },
    { "128", 128 },
    { "255", 255 },
    { "256", 256 },
    { "2147483647", 2147483647u },
    { "2147483648", 2147483648u },
    { "4294967295", 4294967295u },
    { "9223372036854775808", 9223372036854775808u },
    { "18446744073709551615", 18446744073709551615u },
};

// One literal on each line, so that the value at index i is found at line i + 1, column 1 in the
// CSV rows.
std::string literals()
{
    std::string text;
    for (const Value& v : values)
        text += std::string(v.literal) + "\n";
    return text;
}

// A value that does not fit the word is written as 0, as at 32 bits.
std::uint64_t inWord(std::uint64_t value, unsigned bits)
{
    // The 64-bit word is tested first because shifting a 64-bit value by 64 is undefined. At 8
    // bits, 255 >> 8 is 0 and the value is kept, while 256 >> 8 is 1 and gives 0.
    return bits == 64 || value >> bits == 0 ? value : 0;
}

// Every combination of word size and style, in the joined output of each
// base and in the rows of --all --csv, against the plain writer.
TEST(FormsTest, EveryStyleInEveryWordMatchesAPlainWriter)
{
    for (const unsigned bits : { 8u, 16u, 32u, 64u })
        for (const bool twosComplement : { false, true })
            for (const bool upper : { false, true })
                for (const bool prefix : { true, false })
                    for (const bool pad : { false, true })
                        for (const unsigned group : { 0u, 3u, 4u }) {
                            // Filled by position, so reordering the fields of Style would silently
                            // swap the booleans. The group separator keeps its default, which has
                            // no comma and so cannot split a CSV field.
                            const Style style { bits, twosComplement, upper, prefix, pad, group };
                            const std::vector<std::string> args = argsOf(style);
                            SCOPED_TRACE(testing::PrintToString(args));
                            for (const std::string to : { "dec", "hex", "oct", "bin" }) {
                                std::vector<std::string> joined = args;
                                joined.insert(joined.end(), { "-t", to, "-s", " " });
                                std::string expected;
                                // With twosComplement the joined decimal output is the signed
                                // form. In the CSV rows below, signed is an extra column and dec
                                // stays unsigned.
                                const std::string kind = to == "dec" && twosComplement ? "signed" : to;
                                for (const Value& v : values)
                                    expected += (expected.empty() ? "" : " ") + plainForm(inWord(v.value, bits), kind, style);
                                ASSERT_EQ(runCorvane(joined, literals()).out, expected + "\n") << "to " << to;
                            }
                            std::vector<std::string> csv = args;
                            csv.insert(csv.end(), { "--all", "--csv" });
                            const ProgramRun run = runCorvane(csv, literals());
                            std::string expected = std::string("file,line,column,source,dec") +
                                                   (twosComplement ? ",signed" : "") + ",hex,oct,bin,status\n";
                            for (std::size_t i = 0; i < std::size(values); ++i) {
                                const std::uint64_t value = inWord(values[i].value, bits);
                                expected += "<stdin>," + std::to_string(i + 1) + ",1," + values[i].literal;
                                for (const char* kind : { "dec", "signed", "hex", "oct", "bin" })
                                    if (twosComplement || std::string(kind) != "signed")
                                        expected += std::string(",") + plainForm(value, kind, style);
                                // A value changed by inWord did not fit, so its row must carry a
                                // status, such as "value above 255" for 256 at 8 bits. At 64 bits
                                // every value fits, so the shift by bits, undefined there, is not
                                // evaluated.
                                expected += value == values[i].value ? ",\n" : ",value above " + digitsIn((std::uint64_t { 1 } << bits) - 1, 10) + "\n";
                            }
                            ASSERT_EQ(run.out, expected);
                        }
}

// Random values of every word in every base, in styles whose writers take
// different paths: groups of one, groups and separators that are stored
// whole, a group or a separator longer than a store, and groups as long as
// the longest digits, which separate nothing. Each joined, as a batch is
// written, and kept in its text, one form at a time.
TEST(FormsTest, RandomValuesInEveryWriterMatchAPlainWriter)
{
    // One character longer than the separator of 16 dots below, so that both lengths are tried.
    const std::string longSeparator(17, '\'');
    // Groups of 19, 20 and 64 are the digit counts of the longest signed, unsigned and binary
    // forms at 64 bits. The word size is left out here because the loop below sets it.
    const Style styles[] = {
        { .group = 1 },
        { .group = 2, .groupSeparator = "\xC3\xA9" },
        { .twosComplement = true, .group = 3, .groupSeparator = "," },
        { .upper = true, .pad = true, .group = 4 },
        { .prefix = false, .pad = true, .group = 5, .groupSeparator = "::" },
        { .twosComplement = true, .group = 7, .groupSeparator = std::string(16, '.') },
        { .upper = true, .group = 2, .groupSeparator = longSeparator },
        { .group = 17 },
        { .twosComplement = true, .group = 19 },
        { .prefix = false, .group = 20 },
        { .group = 64 },
        { .twosComplement = true },
        { .upper = true, .prefix = false },
        { .upper = true, .pad = true },
    };
    // The fixed seed gives the same values in each run, so a failure can be repeated. The
    // generator lives outside the loop, and each word size draws further numbers from it.
    std::mt19937_64 random(22);
    for (const unsigned bits : { 8u, 16u, 32u, 64u }) {
        // Values of every width, so that every digit count comes.
        std::vector<std::uint64_t> randomValues = { 0, 1 };
        // Shifting by 0 to 63 places varies the length, and the mask then cuts the value to the
        // word. As all values fit, the expected text needs no inWord. The mask of the 64-bit word
        // is spelled out to avoid a shift by 64.
        for (int i = 0; i < 2000; ++i)
            randomValues.push_back((random() >> (random() % 64)) & (bits == 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << bits) - 1));
        std::string input;
        for (const std::uint64_t value : randomValues)
            input += digitsIn(value, 10) + "\n";
        // Taken by copy, since the word size is written into it.
        for (Style style : styles) {
            style.bits = bits;
            for (const std::string to : { "dec", "hex", "oct", "bin" }) {
                std::vector<std::string> args = argsOf(style);
                args.insert(args.end(), { "-t", to });
                SCOPED_TRACE(testing::PrintToString(args));
                const std::string kind = to == "dec" && style.twosComplement ? "signed" : to;
                std::string expected;
                for (const std::uint64_t value : randomValues)
                    expected += plainForm(value, kind, style) + "\n";
                ASSERT_EQ(runCorvane(args, input).out, expected);
                // The input has one number on each line and nothing else, so keeping the text
                // around the numbers must give the same output as joining the values with line
                // feeds.
                args.push_back("-k");
                ASSERT_EQ(runCorvane(args, input).out, expected);
            }
        }
    }
}

// The 64-bit word's plain forms of a batch whose values all fit 32 bits are
// the 32-bit writer's; one value above that makes the batch the 64-bit one's.
TEST(FormsTest, PlainSixtyFourBitFormsAreTheSameWhetherABatchFitsThirtyTwoBits)
{
    const Style style { .bits = 64 };
    // The first is the largest 32-bit value and the second the next one up, so the two batches
    // differ only in whether everything fits 32 bits.
    for (const std::uint64_t last : { std::uint64_t { 0xFFFFFFFF }, std::uint64_t { 0x100000000 } }) {
        const std::vector<std::uint64_t> batch = { 0, 1, 4096, 2147483648u, 4294967295u, last };
        std::string input;
        for (const std::uint64_t value : batch)
            input += digitsIn(value, 10) + "\n";
        for (const std::string to : { "dec", "hex", "oct", "bin" }) {
            std::string expected;
            for (const std::uint64_t value : batch)
                expected += plainForm(value, to, style) + "\n";
            EXPECT_EQ(runCorvane({ "-f", "dec", "--bits=64", "-t", to }, input).out, expected) << to << " " << last;
        }
    }
}

// The arguments are passed as they stand, without the decimal input base and the ignore policy
// that argsOf adds. Where no -f is given, the inputs are read as hexadecimal.
struct FormCase {
    std::vector<std::string> args;
    std::string input;
    std::string out;
};

class FormCaseTest : public testing::TestWithParam<FormCase> { };

// Only the output is compared, so a case does not notice an unexpected message or status.
TEST_P(FormCaseTest, WritesTheForm)
{
    const FormCase& c = GetParam();
    EXPECT_EQ(runCorvane(c.args, c.input).out, c.out);
}

// The forms users ask for most, written out.
INSTANTIATE_TEST_SUITE_P(Forms, FormCaseTest, testing::Values(
    FormCase { { "--bits=8", "--signed" }, "80 7f ff", "-128\n127\n-1\n" },
    FormCase { { "--signed" }, "ffffffff 80000000", "-1\n-2147483648\n" },
    FormCase { { "--bits=64", "--signed", "-f", "dec" }, "-9223372036854775808", "-9223372036854775808\n" },
    FormCase { { "-t", "hex", "--pad" }, "ff 0", "0x000000ff\n0x00000000\n" },
    FormCase { { "-t", "hex", "--upper" }, "abcdef", "0xABCDEF\n" },
    FormCase { { "-t", "hex", "--no-prefix" }, "abcdef 0", "abcdef\n0\n" },
    FormCase { { "-t", "oct", "--no-prefix", "--pad", "--bits=16" }, "8", "000010\n" },
    FormCase { { "-t", "bin", "--bits=8" }, "5", "00000101\n" },
    FormCase { { "-t", "bin", "--group=4" }, "ff", "0000_0000_0000_0000_0000_0000_1111_1111\n" },
    FormCase { { "--group=3", "--group-separator=,", "-f", "dec" }, "4294967295", "4,294,967,295\n" },
    FormCase { { "--group=3", "--signed", "-f", "dec" }, "-2147483648", "-2_147_483_648\n" },
    FormCase { { "-t", "hex", "--bits=64", "--pad", "--group=4", "--upper" }, "deadbeef",
               "0x0000_0000_DEAD_BEEF\n" }));

// A value too large for the word is reported as at 32 bits and written as 0;
// a negative literal wraps at the word size.
TEST(FormsTest, TheWordSizeLimitsTheValuesAndWrapsNegativeOnes)
{
    // The limit applies to the magnitude before the sign: -255 is accepted and wraps to 256 - 255
    // = 1, although a signed 8-bit word ends at -128. The magnitude of -256 is above 255, so it is
    // reported.
    const ProgramRun run = runCorvane({ "--bits=8", "-f", "dec", "-t", "hex" }, "255 256 -1 -255 -256");
    EXPECT_EQ(run.out, "0xff\n0\n0xff\n0x1\n0\n");
    EXPECT_EQ(run.err, "<stdin>:1:5: value above 255: 256\n<stdin>:1:17: value above 255: -256\n"
                       "corvane: 2 of 5 tokens reported\n");
    EXPECT_EQ(runCorvane({ "--bits=16", "-f", "dec" }, "65536").err,
              "<stdin>:1:1: value above 65535: 65536\ncorvane: 1 of 1 token reported\n");
    // This is 2^64, the first value that a 64-bit integer cannot hold, so the overflow has to be
    // noticed while the digits are read.
    EXPECT_EQ(runCorvane({ "--bits=64", "-f", "dec" }, "18446744073709551616").err,
              "<stdin>:1:1: value above 18446744073709551615: 18446744073709551616\ncorvane: 1 of 1 token reported\n");
    // The binary rule takes as many characters as the word has bits.
    const ProgramRun binary = runCorvane({ "--bits=8", "-f", "bin" }, "111111111");
    // The first eight of the nine ones are still converted, giving 255 and not 0 as for a value
    // that is too large.
    EXPECT_EQ(binary.out, "255\n");
    EXPECT_EQ(binary.err, "<stdin>:1:1: characters after the 8th ignored: 111111111\ncorvane: 1 of 1 token reported\n");
    // Exactly as many digits as the word has bits, the longest binary token taken whole.
    EXPECT_EQ(runCorvane({ "--bits=64", "-f", "bin", "-t", "hex" }, std::string(64, '1')).out, "0xffffffffffffffff\n");
}

// The columns of --all are as wide as the word's longest forms and their names.
TEST(FormsTest, TableColumnsFitTheWord)
{
    // The signed column is six wide because of its name, as -128 needs only four; the binary
    // column takes its width from the eight digits. Cells are aligned right with two spaces
    // between columns.
    EXPECT_EQ(runCorvane({ "--all", "--signed", "--bits=8" }, "0 ff 80").out,
              "dec  signed   hex   oct       bin\n"
              "  0       0     0     0  00000000\n"
              "255      -1  0xff  0377  11111111\n"
              "128    -128  0x80  0200  10000000\n");
    // 22 decimal, 17 hexadecimal, 24 octal and 71 binary characters at 64 bits in groups of 8.
    EXPECT_EQ(runCorvane({ "--all", "--bits=64", "--pad", "--no-prefix", "--group=8" }, "1").out,
              std::string(19, ' ') + "dec" + std::string(16, ' ') + "hex" + std::string(23, ' ') + "oct" +
                  std::string(70, ' ') + "bin\n" + std::string(21, ' ') + "1  00000000_00000001  000000_00000000_00000001"
                  "  00000000_00000000_00000000_00000000_00000000_00000000_00000000_00000001\n");
}

// Each token's base from its prefix, as C and Python literals have it.
TEST(FormsTest, FromAutoTakesEachTokensBaseFromItsPrefix)
{
    // A leading 0 means octal, so 017 is 15, while 19 is decimal. The sign comes before the
    // prefix, and -0x10 wraps at the default 32 bits to 0xfffffff0.
    const ProgramRun run = runCorvane({ "-f", "auto", "-t", "hex" }, "0x1F 0X1f 0b101 0B1 017 19 0 -0x10 08 0b2 0x");
    // The last three zeros come from reported tokens: 08 stops at the 8, which is no octal digit,
    // and 0b2 and 0x have no digit after their prefix. The plain 0 before them is a valid number
    // and is not reported.
    EXPECT_EQ(run.out, "0x1f\n0x1f\n0x5\n0x1\n0xf\n0x13\n0\n0xfffffff0\n0\n0\n0\n");
    EXPECT_EQ(run.err, "<stdin>:1:36: characters after the number ignored: 08\n"
                       "<stdin>:1:39: 0b without digits: 0b2\n"
                       "<stdin>:1:43: 0x without digits: 0x\n"
                       "corvane: 3 of 11 tokens reported\n");
}

} // namespace
