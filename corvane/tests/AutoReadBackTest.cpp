#include "CommandLine.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// One way corvane writes its values, every option of it drawn at random.
struct WrittenForm {
    std::string to;
    unsigned bits = 32;
    bool pad = false;
    bool upper = false;
    bool twosComplement = false;
    unsigned group = 0;

    std::vector<std::string> args() const
    {
        std::vector<std::string> args = { "-f", "dec", "-t", to, "--bits=" + std::to_string(bits) };
        if (pad)
            args.push_back("--pad");
        if (upper)
            args.push_back("--upper");
        if (twosComplement)
            args.push_back("--signed");
        if (group != 0)
            args.push_back("--group=" + std::to_string(group));
        return args;
    }

    std::string describe() const
    {
        std::string text;
        for (const std::string& arg : args())
            text += arg + ' ';
        return text;
    }
};

WrittenForm randomForm(std::mt19937_64& random)
{
    static const char* const bases[] = { "hex", "dec", "oct", "bin" };
    WrittenForm form;
    form.to = bases[random() % 4];
    form.bits = 8u << (random() % 4);
    form.pad = random() % 2 == 0;
    form.upper = random() % 2 == 0;
    form.twosComplement = random() % 2 == 0;
    // -f bin has no place for a separator.
    form.group = form.to == "bin" || random() % 3 == 0 ? 0 : static_cast<unsigned>(1 + random() % 8);
    return form;
}

// Values of the word: its limits, the top bit alone, and random ones of
// every length.
std::uint64_t randomValue(std::mt19937_64& random, unsigned bits)
{
    const std::uint64_t mask = bits == 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << bits) - 1;
    switch (random() % 5) {
    case 0: return 0;
    case 1: return mask;
    case 2: return (mask >> 1) + 1;
    default: return (random() >> (random() % 64)) & mask;
    }
}

// Every form corvane writes that names its base reads back with -f auto as
// the values it was written from: hexadecimal with its 0x, octal with its
// leading 0, decimal (in two's complement too, which wraps back), padded, in
// upper case and grouped with the default _ as drawn. Binary names no base,
// so -f bin reads it back, and without groups. Outside the property are the
// forms that do not name their base: --no-prefix hexadecimal and octal,
// which read as decimal or fail, and groups of another separator.
TEST(AutoReadBackTest, ReadsBackEveryFormThatNamesItsBase)
{
    std::mt19937_64 random(2027);
    for (int round = 0; round < 400; ++round) {
        const WrittenForm form = randomForm(random);
        std::string input;
        std::string expected;
        for (int i = 0; i < 12; ++i) {
            const std::string value = std::to_string(randomValue(random, form.bits));
            input += value + ' ';
            expected += value + '\n';
        }
        SCOPED_TRACE(form.describe());
        const ProgramRun written = runCorvane(form.args(), input);
        ASSERT_EQ(written.status, 0) << written.err;

        const std::vector<std::string> readArgs = { "-f", form.to == "bin" ? "bin" : "auto", "-t", "dec",
                                                    "--bits=" + std::to_string(form.bits) };
        const ProgramRun read = runCorvane(readArgs, written.out);
        ASSERT_EQ(read.err, "") << written.out;
        ASSERT_EQ(read.out, expected) << written.out;
    }
}

// With -f auto, h is no delimiter unless -d names it, so that 1Fh is one token.
TEST(AutoReadBackTest, TheDefaultDelimitersLeaveTheHSuffixToAuto)
{
    EXPECT_EQ(parseCommandLine({ "-f", "auto" }).settings.delimiters, ",; :\t\r\n");
    EXPECT_EQ(parseCommandLine({ "-f", "auto", "-f", "hex" }).settings.delimiters, ",; :h\t\r\n");
    EXPECT_EQ(parseCommandLine({ "-d", ",; :h", "-f", "auto" }).settings.delimiters, ",; :h");

    EXPECT_EQ(runCorvane({ "-f", "auto" }, "1Fh,10h 0FFh 0x_ff 1'000 0o17").out, "31\n16\n255\n255\n1000\n15\n");
    EXPECT_EQ(runCorvane({ "-f", "hex" }, "1Fh").out, "31\n");
    const ProgramRun split = runCorvane({ "-f", "auto", "-d", " h" }, "1Fh 0o");
    EXPECT_EQ(split.out, "1\n0\n");
    EXPECT_EQ(split.err, "<stdin>:1:1: characters after the number ignored: 1F\n"
                         "<stdin>:1:5: 0o without digits: 0o\n"
                         "corvane: 2 of 2 tokens reported\n");
}

} // namespace
