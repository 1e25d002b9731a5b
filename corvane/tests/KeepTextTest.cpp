#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct KeptCase {
    std::vector<std::string> args;
    std::string input;
    std::string out;
};

class KeepTextTest : public testing::TestWithParam<KeptCase> { };

// The text comes out as it went in, each clean token replaced, however the
// input is cut into chunks and on any number of threads.
TEST_P(KeepTextTest, ReplacesTheCleanTokensAndKeepsTheRest)
{
    const KeptCase& c = GetParam();
    for (const char* chunk : { "--chunk-size=65536", "--chunk-size=1", "--chunk-size=3" }) {
        for (const char* jobs : { "--jobs=1", "--jobs=3" }) {
            std::vector<std::string> args = c.args;
            args.insert(args.end(), { "-k", chunk, jobs });
            const ProgramRun run = runCorvane(args, c.input);
            EXPECT_EQ(run.status, 0) << chunk << ' ' << jobs << ' ' << run.err;
            EXPECT_EQ(run.out, c.out) << chunk << ' ' << jobs;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, KeepTextTest, testing::Values(
    KeptCase { { "-f", "auto" }, "addr=0x7fff0010 size=0x20 name=fan0\n", "addr=2147418128 size=32 name=fan0\n" },
    KeptCase { {}, "Errors= [ 00 a1 ]\n", "Errors= [ 0 161 ]\n" },
    KeptCase { { "-f", "auto" }, "static const uint8_t t[] = { 0x12, 0x34 };\n",
               "static const uint8_t t[] = { 18, 52 };\n" },
    // A hexdump -C line: the offset and the bytes, the characters beside them kept.
    KeptCase { {}, "00000010  48 65 6c 6c 0a  |Hell.|\n", "16  72 101 108 108 10  |Hell.|\n" },
    // A sign is text before the token, which stays; nothing is added at the end.
    KeptCase { { "-f", "auto" }, "x=-0x10, y=+7", "x=-16, y=+7" },
    KeptCase { { "-f", "auto", "-t", "hex", "--pad", "--upper", "--group", "4" }, "CR  = 131\r\n",
               "CR  = 0x0000_0083\r\n" },
    // A token on a line of its own, and a text that is all one token.
    KeptCase { { "-t", "bin", "--bits", "8" }, "\n\nff\n", "\n\n11111111\n" },
    KeptCase { {}, "ff", "255" },
    // Explicit delimiters: the comma alone, and fields of each line.
    KeptCase { { "-d", "," }, "ff,zz,10", "255,zz,16" },
    KeptCase { { "-d", ",", "--fields", "3" }, "a,b,ff,c\n1,2,10,3\n", "a,b,255,c\n1,2,16,3\n" },
    KeptCase { { "--fields", "2-" }, "10 10 10\n10\n10 10\n", "10 16 16\n10\n10 16\n" }));

// A text with no literal is written back byte for byte, binary bytes too.
TEST(KeepTextTest, WritesATextWithoutLiteralsUnchanged)
{
    std::string binary = "zz\0\xff\xfe\x80 qq\r\n\x01zzz"s;
    binary += std::string(5000, 'z'); // a word longer than the bytes held for a token
    binary += "\x7f\xc3(";
    for (const std::string& text : { std::string("no numbers here: xyz, qrs.\n"), binary }) {
        for (const char* chunk : { "--chunk-size=65536", "--chunk-size=1", "--chunk-size=7" }) {
            const ProgramRun run = runCorvane({ "-k", chunk }, text);
            EXPECT_EQ(run.status, 0);
            EXPECT_TRUE(run.out == text) << chunk << ": " << run.out.size() << " of " << text.size() << " bytes";
            EXPECT_EQ(run.err, "");
        }
    }
}

// A literal longer than the bytes held for a token stays as it is, even one
// that reads cleanly; the text around it is whole.
TEST(KeepTextTest, KeepsATokenLongerThanWhatIsHeldForIt)
{
    const std::string longZeros = std::string(5000, '0') + "1";
    const std::string text = "x ff " + longZeros + " 10\n";
    for (const char* chunk : { "--chunk-size=65536", "--chunk-size=100" }) {
        const ProgramRun run = runCorvane({ "-k", chunk }, text);
        EXPECT_TRUE(run.out == "x 255 " + longZeros + " 16\n") << chunk;
    }
}

// Tokens that do not read cleanly are left and not reported, unless
// --invalid is given; an overflowing literal is always reported, at its place.
TEST(KeepTextTest, ReportsOnlyWhenAskedAndForOverflows)
{
    const std::string text = "name zz\nv=0x1ffffffff w=0x1\n";
    const ProgramRun quiet = runCorvane({ "-k", "-f", "auto" }, text);
    EXPECT_EQ(quiet.out, "name zz\nv=0x1ffffffff w=1\n");
    EXPECT_EQ(quiet.err, "<stdin>:2:3: value above 4294967295: 0x1ffffffff\ncorvane: 1 of 6 tokens reported\n");
    EXPECT_EQ(quiet.status, 0);

    const ProgramRun asked = runCorvane({ "-k", "-f", "auto", "--invalid=fail" }, text);
    EXPECT_EQ(asked.out, quiet.out);
    EXPECT_EQ(asked.err, "<stdin>:1:1: no digits: name\n<stdin>:1:6: no digits: zz\n<stdin>:2:1: no digits: v\n"
                         "<stdin>:2:3: value above 4294967295: 0x1ffffffff\n<stdin>:2:15: no digits: w\n"
                         "corvane: 5 of 6 tokens reported\n");
    EXPECT_EQ(asked.status, 1);
}

// Random texts of words, literals, signs and line ends give the same output
// however they are cut, and every byte that is no clean token survives.
TEST(KeepTextTest, GivesTheSameTextWhereverTheInputIsCut)
{
    static const std::vector<std::string> words = { "0x1F", "ff", "zz", "-", "+", " ", "\n", "\r\n", "cafe", "x=",
                                                    "0xffffffffff", "12zz", "\t", std::string(1, '\0'), "\xe2\x82\xac" };
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        std::string text;
        for (int n = static_cast<int>(random() % 60); n-- > 0;)
            text += words[random() % words.size()];
        const std::string whole = runCorvane({ "-k", "-f", "auto", "--invalid=ignore" }, text).out;
        const std::string chunk = "--chunk-size=" + std::to_string(1 + random() % 9);
        ASSERT_EQ(runCorvane({ "-k", "-f", "auto", "--invalid=ignore", chunk }, text).out, whole) << round;
    }
}

// Only the listed tokens of each line are converted; in the plain mode only they are written.
TEST(FieldsTest, ConvertsTheListedTokensOfEachLine)
{
    EXPECT_EQ(runCorvane({ "--fields", "1,3" }, "1 2 3 4\n5 6\n7 8 9\n").out, "1\n3\n5\n7\n9\n");
    EXPECT_EQ(runCorvane({ "--fields", "-2", "-f", "dec", "-t", "hex" }, "1 2 3\n4\n").out, "0x1\n0x2\n0x4\n");
    EXPECT_EQ(runCorvane({ "--fields", "2-3", "-f", "dec" }, "1 2 3 4").out, "2\n3\n");
}

TEST(FieldsTest, RefusesAListThatNamesNoFields)
{
    for (const char* list : { "0", "3-2", "a", "", ",", "1,,2", "-", "1-2-3", "2x" }) {
        const ProgramRun run = runCorvane({ "--fields", list }, "1");
        EXPECT_EQ(run.status, 2) << list;
        EXPECT_NE(run.err.find("corvane: --fields"), std::string::npos) << list << ": " << run.err;
        EXPECT_EQ(run.out, "") << list;
    }
}

// A token that does not read cleanly writes nothing, no row either, and the
// summary counts it.
TEST(SkipTest, WritesNothingForATokenThatDoesNotReadCleanly)
{
    const ProgramRun plain = runCorvane({ "--invalid=skip", "-s", ", " }, "ff zz 10 12zz");
    EXPECT_EQ(plain.out, "255, 16\n");
    EXPECT_EQ(plain.err, "corvane: 2 of 4 tokens skipped\n");
    EXPECT_EQ(plain.status, 0);

    EXPECT_EQ(runCorvane({ "--invalid=skip", "--all", "-f", "dec" }, "zz 1").out,
              "       dec         hex           oct                               bin\n"
              "         1         0x1            01  00000000000000000000000000000001\n");
    EXPECT_EQ(runCorvane({ "--invalid=skip", "--all", "--csv", "-f", "dec" }, "zz 1").out,
              "file,line,column,source,dec,hex,oct,bin,status\n"
              "<stdin>,1,4,1,1,0x1,01,00000000000000000000000000000001,\n");
    EXPECT_EQ(runCorvane({ "--invalid=skip" }, "ff").err, "");
}

// Options that do not go with a kept text are refused.
TEST(KeepTextTest, RefusesWhatDoesNotGoWithIt)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> { { "-k", "--all" }, { "-k", "-s", ";" } }) {
        const ProgramRun run = runCorvane(args, "1");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("--keep-text"), std::string::npos) << run.err;
    }
}

} // namespace
