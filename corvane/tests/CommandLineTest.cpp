#include "CommandLine.h"
#include "Escapes.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct UsageCase {
    std::vector<std::string> args;
    std::string message;
};

class UsageErrorTest : public testing::TestWithParam<UsageCase> { };

TEST_P(UsageErrorTest, ExplainsAndEndsWithStatus2)
{
    const UsageCase& c = GetParam();
    const ProgramRun run = runCorvane(c.args, "1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "corvane: " + c.message + "\nTry 'corvane --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(Errors, UsageErrorTest, testing::Values(
    UsageCase { { "--from=x" }, "--from takes hex, dec, oct or bin, not 'x'" },
    UsageCase { { "-t", "HEX" }, "--to takes hex, dec, oct or bin, not 'HEX'" },
    UsageCase { { "--invalid=stop" }, "--invalid takes warn, fail, abort or ignore, not 'stop'" },
    UsageCase { { "--csv" }, "--csv goes with --all" },
    UsageCase { { "-s", "\\q" }, "--separator: unknown escape \\q" },
    UsageCase { { "-d", "a\\" }, "--delimiters: a backslash at the end" },
    UsageCase { { "-d", "\\x4" }, "--delimiters: \\x needs two hexadecimal digits" },
    UsageCase { { "--bogus" }, "unrecognised option '--bogus'" },
    UsageCase { { "--from" }, "the required argument for option '--from' is missing" }));

TEST(CommandLineTest, DefaultsToHexToDecimalOneValuePerLine)
{
    const CommandLine commandLine = parseCommandLine({});
    ASSERT_EQ(commandLine.action, CommandLine::Action::Convert);
    EXPECT_EQ(commandLine.settings.from, Hex);
    EXPECT_EQ(commandLine.settings.to, Dec);
    EXPECT_EQ(commandLine.settings.delimiters, ",; :h\t\r\n");
    EXPECT_EQ(commandLine.settings.separator, "\n");
    EXPECT_EQ(runCorvane({}, "ff\n10").out, "255\n16");
}

TEST(CommandLineTest, TakesDashAsStandardInputAndDoubleDashAsTheEndOfOptions)
{
    const std::string file = writeTempFile("two.txt", "2");
    EXPECT_EQ(runCorvane({ "-", file }, "1").out, "1\n2");
    const CommandLine commandLine = parseCommandLine({ "-a", "--", "-s", "-" });
    EXPECT_EQ(commandLine.settings.layout, Layout::Table);
    EXPECT_EQ(commandLine.settings.files, (std::vector<std::string> { "-s", "-" }));
}

TEST(CommandLineTest, HelpAndVersionGoToStandardOutput)
{
    const ProgramRun help = runCorvane({ "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: corvane [OPTION]... [FILE]..."), std::string::npos);
    EXPECT_NE(help.out.find("--invalid"), std::string::npos);
    const ProgramRun version = runCorvane({ "-V" });
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("corvane (Corvane) ", 0), 0u);
}

TEST(EscapesTest, UnescapesOptionValues)
{
    EXPECT_EQ(escapes::unescape(R"(a\t\n\r\v\f\a\b\\\x41\x7e)"), "a\t\n\r\v\f\a\b\\A~");
    EXPECT_EQ(escapes::unescape(R"(,\0h)"), std::string(",\0h", 3));
    EXPECT_THROW(escapes::unescape(R"(\xg1)"), std::invalid_argument);
}

// Both digits of \x in either case, from 0 to f, and the neighbours of the
// digit ranges, which are not digits.
TEST(EscapesTest, HexEscapesTakeEveryDigitInEitherCase)
{
    EXPECT_EQ(escapes::unescape(R"(\x0a\x09\xfF\xAb\xF0\x90)"), "\n\t\xff\xab\xf0\x90");
    EXPECT_EQ(escapes::unescape(R"(\x41b)"), "Ab");
    EXPECT_THROW(escapes::unescape(R"(\x@1)"), std::invalid_argument);
    EXPECT_THROW(escapes::unescape(R"(\x1`)"), std::invalid_argument);
    EXPECT_THROW(escapes::unescape(R"(\xG1)"), std::invalid_argument);
    EXPECT_THROW(escapes::unescape(R"(\x1g)"), std::invalid_argument);
    EXPECT_THROW(escapes::unescape(R"(\x/1)"), std::invalid_argument);
    EXPECT_THROW(escapes::unescape(R"(\x1:)"), std::invalid_argument);
}

TEST(EscapesTest, EscapesAllButPrintableAscii)
{
    std::string shown;
    escapes::appendEscaped(shown, std::string("\0\x1f ~\x7f\x80\xff\t\n\r\\a", 12));
    EXPECT_EQ(shown, R"(\x00\x1f ~\x7f\x80\xff\t\n\r\\a)");
}

// The ends of the printable range, space and ~, stay as they are; the bytes
// just outside them do not.
TEST(EscapesTest, ShowsThePrintableRangeToItsEnds)
{
    EXPECT_EQ(escapes::show(" ~", 2), " ~");
    EXPECT_EQ(escapes::show("\x1f\x7f", 2), R"(\x1f\x7f)");
    EXPECT_EQ(escapes::show(std::string(41, 'a'), 41), std::string(40, 'a') + "...");
    EXPECT_EQ(escapes::show(std::string(40, 'a'), 40), std::string(40, 'a'));
}

} // namespace
