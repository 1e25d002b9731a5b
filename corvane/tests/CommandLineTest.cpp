/*
 * Checks the command line from two sides: parseCommandLine gives the settings that arguments lead
 * to, and runCorvane gives the output, messages and exit status for arguments and an input text.
 * Wrong arguments are rows of one parameterised test that compares the whole message, so a change
 * of wording in the program needs the same change here. The escapes used in option values and
 * messages are tested directly, in both directions, by the tests at the end.
 */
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
    // What stands between "corvane: " and the line that points to --help, without a line feed.
    std::string message;
};

class UsageErrorTest : public testing::TestWithParam<UsageCase> { };

TEST_P(UsageErrorTest, ExplainsAndEndsWithStatus2)
{
    const UsageCase& c = GetParam();
    // The input would convert by default, so the empty output below shows that a usage error ends
    // the run before any value is written.
    const ProgramRun run = runCorvane(c.args, "1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "corvane: " + c.message + "\nTry 'corvane --help' for more information.\n");
}

// Numbers are tried just outside their ranges: 0 and 1073741825 for 1 to 1073741824, -1 and 65 for
// 0 to 64. In the cluster -aq the message names only the letter that is unknown, as -q. An option
// that ends the arguments without its value is an error of its own, while --bits= has a value, the
// empty one, which --bits then refuses.
INSTANTIATE_TEST_SUITE_P(Errors, UsageErrorTest, testing::Values(
    UsageCase { { "--from=x" }, "--from takes hex, dec, oct, bin or auto, not 'x'" },
    UsageCase { { "-t", "HEX" }, "--to takes hex, dec, oct or bin, not 'HEX'" },
    UsageCase { { "-t", "auto" }, "--to takes hex, dec, oct or bin, not 'auto'" },
    UsageCase { { "--invalid=stop" }, "--invalid takes warn, fail, abort, ignore or skip, not 'stop'" },
    UsageCase { { "--csv" }, "--csv goes with --all" },
    UsageCase { { "--chunk-size=1073741825" }, "--chunk-size must be from 1 to 1073741824" },
    UsageCase { { "--chunk-size=0" }, "--chunk-size must be from 1 to 1073741824" },
    UsageCase { { "-a", "-t", "hex" }, "--to does not go with --all, which writes every base" },
    UsageCase { { "-s", ",", "--all" }, "--separator does not go with --all, which writes every base" },
    UsageCase { { "-s", "\\q" }, "--separator: unknown escape \\q" },
    UsageCase { { "-d", "a\\" }, "--delimiters: a backslash at the end" },
    UsageCase { { "-d", "\\x4" }, "--delimiters: \\x needs two hexadecimal digits" },
    UsageCase { { "--bits=12" }, "--bits takes 8, 16, 32 or 64, not '12'" },
    UsageCase { { "--bits=" }, "--bits takes 8, 16, 32 or 64, not ''" },
    UsageCase { { "--group=65" }, "--group takes a number from 0 to 64, not '65'" },
    UsageCase { { "--group", "-1" }, "--group takes a number from 0 to 64, not '-1'" },
    UsageCase { { "--jobs=0" }, "--jobs takes a number from 1 to 1024, not '0'" },
    UsageCase { { "-j", "two" }, "--jobs takes a number from 1 to 1024, not 'two'" },
    UsageCase { { "--bogus" }, "unrecognised option '--bogus'" },
    UsageCase { { "-q" }, "unrecognised option '-q'" },
    UsageCase { { "-aq" }, "unrecognised option '-q'" },
    UsageCase { { "--all=yes" }, "option '--all' doesn't allow an argument" },
    UsageCase { { "--from" }, "the required argument for option '--from' is missing" },
    UsageCase { { "-a", "-f" }, "the required argument for option '-f' is missing" },
    // Abbreviations name shown options only; a hidden one is taken only whole.
    UsageCase { { "--no" }, "option '--no' is ambiguous; possibilities: '--no-final-newline' '--no-prefix'" },
    UsageCase { { "--group-" }, "the required argument for option '--group-separator' is missing" },
    UsageCase { { "--chunk=2" }, "unrecognised option '--chunk'" },
    UsageCase { { "--t=1" }, "option '--t' is ambiguous; possibilities: '--to' '--text'" }));

TEST(CommandLineTest, DefaultsToHexToDecimalOneValuePerLine)
{
    const CommandLine commandLine = parseCommandLine({});
    ASSERT_EQ(commandLine.action, CommandLine::Action::Convert);
    EXPECT_EQ(commandLine.settings.from, Hex);
    EXPECT_FALSE(commandLine.settings.fromPrefix);
    EXPECT_EQ(commandLine.settings.to, Dec);
    EXPECT_EQ(commandLine.settings.bits, 32u);
    EXPECT_EQ(commandLine.settings.delimiters, ",; :h\t\r\n");
    EXPECT_EQ(commandLine.settings.separator, "\n");
    // The line feed in the input is one of the default delimiters, so ff and 10 are two
    // hexadecimal tokens, 255 and 16.
    EXPECT_EQ(runCorvane({}, "ff\n10").out, "255\n16\n");
}

// Tags each input with its kind, so that one comparison covers kind, content and order together.
std::vector<std::string> inputsOf(const Settings& settings)
{
    std::vector<std::string> inputs;
    for (const Input& input : settings.inputs)
        inputs.push_back((input.kind == Input::Kind::Text ? "text:" : "file:") + input.content);
    return inputs;
}

TEST(CommandLineTest, TakesDashAsStandardInputAndDoubleDashAsTheEndOfOptions)
{
    const std::string file = writeTempFile("two.txt", "2");
    // Standard input holds 1 and is read where the dash stands, before the file that holds 2.
    EXPECT_EQ(runCorvane({ "-", file }, "1").out, "1\n2\n");
    const CommandLine commandLine = parseCommandLine({ "-a", "--", "-s", "-" });
    EXPECT_EQ(commandLine.settings.layout, Layout::Table);
    // After the double dash -s is a file name and takes no value. The dash stays a File input with
    // "-" as its content; it becomes standard input only when the inputs are read.
    EXPECT_EQ(inputsOf(commandLine.settings), (std::vector<std::string> { "file:-s", "file:-" }));
}

// As with GNU getopt: options and operands mix, the last of a repeated
// option counts, and short options cluster or take their value attached.
TEST(CommandLineTest, TheLastOfARepeatedOptionCounts)
{
    // The operand in.txt stands between options without ending them, and values come attached,
    // after an equal sign or as the next argument. The final --group=0 has to undo --group=3, not
    // just be ignored as a zero.
    const Settings settings = parseCommandLine({ "-f", "dec", "in.txt", "-fhex", "-tbin", "--to=oct", "--bits", "8",
                                                 "--bits=16", "-s", ";", "-s", "|", "--invalid=fail",
                                                 "--invalid=ignore", "--group=3", "--group=0" })
                                  .settings;
    EXPECT_EQ(settings.from, Hex);
    EXPECT_EQ(settings.to, Oct);
    EXPECT_EQ(settings.bits, 16u);
    EXPECT_EQ(settings.separator, "|");
    EXPECT_EQ(settings.invalid, InvalidPolicy::Ignore);
    EXPECT_EQ(settings.style.group, 0u);
    EXPECT_EQ(inputsOf(settings), (std::vector<std::string> { "file:in.txt" }));
    // auto sets fromPrefix beside the base, so a later plain base must clear it again, or the
    // prefixes would still decide.
    EXPECT_FALSE(parseCommandLine({ "--from", "auto", "-f", "oct" }).settings.fromPrefix);
    EXPECT_TRUE(parseCommandLine({ "-f", "oct", "--from", "auto" }).settings.fromPrefix);
    // The input tells the bases apart: 10 is 16 in hexadecimal and would stay 10 in decimal.
    EXPECT_EQ(runCorvane({ "-f", "dec", "-f", "hex" }, "10").out, "16\n");
}

TEST(CommandLineTest, AnEmptyValueAfterTheEqualSignIsAValue)
{
    const Settings settings = parseCommandLine({ "--delimiters=", "--separator=", "--group-separator=" }).settings;
    EXPECT_EQ(settings.delimiters, "");
    EXPECT_EQ(settings.separator, "");
    EXPECT_EQ(settings.style.groupSeparator, "");
    // The empty separator joins 1 and 2 into 12; the line feed at the end is not part of the
    // separator and is still written.
    EXPECT_EQ(runCorvane({ "--separator=", "-f", "dec" }, "1 2").out, "12\n");
    // Without delimiters "1 2" is a single token, whose number ends at the space, so only 1 is
    // written, and -n drops the last line feed.
    EXPECT_EQ(runCorvane({ "--delim=", "-f", "dec", "-n" }, "1 2").out, "1");
}

TEST(CommandLineTest, AnAbbreviationNamesTheOneOptionItStartsAlone)
{
    const CommandLine commandLine =
        parseCommandLine({ "--fr=oct", "--sig", "--up", "--no-p", "--group-s=:", "--group=2", "--inv=abort" });
    // The settings are worth comparing only after a parse that succeeded, so a failure stops the
    // test here and shows the parser's message.
    ASSERT_EQ(commandLine.action, CommandLine::Action::Convert) << commandLine.message;
    const Settings& settings = commandLine.settings;
    EXPECT_EQ(settings.from, Oct);
    EXPECT_TRUE(settings.twosComplement);
    EXPECT_TRUE(settings.style.upper);
    EXPECT_FALSE(settings.style.prefix);
    EXPECT_EQ(settings.style.groupSeparator, ":");
    EXPECT_EQ(settings.invalid, InvalidPolicy::Abort);
    // An exact name wins over the longer names it starts.
    EXPECT_EQ(settings.style.group, 2u);
    EXPECT_EQ(parseCommandLine({ "--chunk-size=7" }).settings.chunkSize, 7u);
}

// -e texts and files are converted in the order given, each on its own.
TEST(CommandLineTest, TextsAndFilesAreConvertedInOrder)
{
    const std::string file = writeTempFile("middle.txt", "0x10 zz");
    // Six tokens in all: 1 and 2, 0x10 and zz, -1, and q, as the empty text adds none. The two
    // without digits are reported and written as 0 with status 0, and -1 wraps in 32 bits to
    // 4294967295. zz is at column 6, after the five bytes of "0x10 ".
    const ProgramRun run = runCorvane({ "-e", "1 2", file, "--text=-1", "-e", "", "-e", "q" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1\n2\n16\n0\n4294967295\n0\n");
    EXPECT_EQ(run.err, file + ":1:6: no digits: zz\n<arg>:1:1: no digits: q\ncorvane: 2 of 6 tokens reported\n");
    // A value that starts with a dash is taken as the text even as an argument of its own, not as
    // an option.
    EXPECT_EQ(runCorvane({ "-e", "-1", "-f", "dec" }).out, "4294967295\n");
}

// In the help, each option is one line in the GNU layout, wrapped under its text.
TEST(CommandLineTest, HelpListsTheOptionsAsGnuProgramsDo)
{
    const ProgramRun help = runCorvane({ "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: corvane [OPTION]... [FILE]...\n", 0), 0u);
    // The line feed and the spaces before each name fix its column: a long option without a short
    // one is indented by six, the width of "  -f, ", so that the long names line up.
    for (const char* line : { "\n  -f, --from=BASE ", "\n  -e, --text=TEXT ", "\n      --csv ", "\n      --bits=N ",
                              "\n  -n, --no-final-newline ", "\n      --group-separator=STR " })
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    EXPECT_EQ(help.out.find("[ --"), std::string::npos);
    // --chunk-size is accepted but hidden, so the help must not mention it.
    EXPECT_EQ(help.out.find("chunk"), std::string::npos);
    EXPECT_NE(help.out.find("\\0 is the NUL byte"), std::string::npos);
    for (std::size_t start = 0, end; start < help.out.size(); start = end + 1) {
        end = help.out.find('\n', start);
        // The line feed is not counted, so a line may hold 79 bytes before it.
        EXPECT_LE(end - start, 79u) << help.out.substr(start, end - start);
    }
    const ProgramRun version = runCorvane({ "-V" });
    EXPECT_EQ(version.status, 0);
    // Only the start is compared, so that a new version number does not break the test.
    EXPECT_EQ(version.out.rfind("corvane (Corvane) ", 0), 0u);
}

// \0 in the delimiters is the NUL byte, so names as find -print0 writes them
// are separated; the engine's own set would end there.
TEST(CommandLineTest, NulInTheDelimitersSeparates)
{
    // The literals are split because "\010" would be one octal escape, and the length is given
    // because a plain literal would end at the first NUL. Three names of two bytes and a NUL make
    // 9, with zz at column 7.
    const std::string input("ff\0" "10\0" "zz\0", 9);
    const ProgramRun run = runCorvane({ "-d", "\\0" }, input);
    EXPECT_EQ(run.out, "255\n16\n0\n");
    EXPECT_EQ(run.err, "<stdin>:1:7: no digits: zz\ncorvane: 1 of 3 tokens reported\n");
    // \x takes exactly two digits, so the semicolon after \x00 is a delimiter too and all three
    // separate.
    EXPECT_EQ(runCorvane({ "-d", ",\\x00;" }, std::string("1,2\0" "3;4", 7)).out, "1\n2\n3\n4\n");
}

TEST(EscapesTest, UnescapesOptionValues)
{
    // Raw strings hand the backslashes to unescape as a user would type them; \x41 is A and \x7e
    // is ~.
    EXPECT_EQ(escapes::unescape(R"(a\t\n\r\v\f\a\b\\\x41\x7e)"), "a\t\n\r\v\f\a\b\\A~");
    EXPECT_EQ(escapes::unescape(R"(,\0h)"), std::string(",\0h", 3));
    EXPECT_THROW(escapes::unescape(R"(\xg1)"), std::invalid_argument);
}

// Both digits of \x in either case, from 0 to f, and the neighbours of the
// digit ranges, which are not digits.
TEST(EscapesTest, HexEscapesTakeEveryDigitInEitherCase)
{
    EXPECT_EQ(escapes::unescape(R"(\x0a\x09\xfF\xAb\xF0\x90)"), "\n\t\xff\xab\xf0\x90");
    // The b is a hexadecimal digit as well, but the escape ends after two, so it stays as text.
    EXPECT_EQ(escapes::unescape(R"(\x41b)"), "Ab");
    // In ASCII, @ and G stand on either side of A to F, the backquote and g on either side of a to
    // f, and / and : on either side of 0 to 9. Of each pair one is tried as the first digit and
    // the other as the second.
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
    // Tab, line feed and carriage return come out by letter, NUL as \x00, and the printable
    // backslash is doubled, since a single one before the a would read as another escape.
    escapes::appendEscaped(shown, std::string("\0\x1f ~\x7f\x80\xff\t\n\r\\a", 12));
    EXPECT_EQ(shown, R"(\x00\x1f ~\x7f\x80\xff\t\n\r\\a)");
}

// The ends of the printable range, space and ~, stay as they are; the bytes
// just outside them do not.
TEST(EscapesTest, ShowsThePrintableRangeToItsEnds)
{
    EXPECT_EQ(escapes::show(" ~", 2), " ~");
    EXPECT_EQ(escapes::show("\x1f\x7f", 2), R"(\x1f\x7f)");
    // The limit is 40 bytes of text: 41 are cut to 40 with "..." after them, while exactly 40 are
    // shown whole.
    EXPECT_EQ(escapes::show(std::string(41, 'a'), 41), std::string(40, 'a') + "...");
    EXPECT_EQ(escapes::show(std::string(40, 'a'), 40), std::string(40, 'a'));
}

} // namespace
