#include "Conversion.h"
#include "ProgramRun.h"

#include <engine/RadixConverter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Indexed by RadixKind, so the names must stand in the order of its values.
const char* const kindNames[] = { "dec", "hex", "oct", "bin" };

std::string randomText(std::mt19937& random)
{
    // The line feed stands four times among 38 characters, which makes short lines common. Signs,
    // prefixes and z are there to give malformed tokens as well.
    static const std::string alphabet = "0123456789abcdefABCDEFxXh+-z ,;:\t\r\n\n\n\n";
    std::string text;
    const std::size_t size = random() % 300;
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(alphabet[random() % alphabet.size()]);
    return text;
}

// The program's output for any text, delimiters, bases, separator and chunk
// size is what the engine formats, with -n exactly.
TEST(ConversionTest, WritesWhatTheEngineFormats)
{
    // Each pair holds the bytes for the engine and the same set as the command line spells it,
    // with escapes. The last set makes the digit 1 a delimiter.
    const std::vector<std::pair<std::string, std::string>> delimiterSets = {
        { "", "" }, { ",; :h", ",; :h" }, { ",; :h\t\r\n", ",; :h\\t\\r\\n" }, { "\n", "\\n" }, { "1,", "1," },
    };
    const std::vector<std::pair<std::string, std::string>> separators = {
        { "\n", "\\n" }, { "; ", "; " }, { "", "" }, { "\t|\t", "\\t|\\t" },
    };
    // The fixed seed repeats the same rounds in each run, so the round number in a failure is
    // enough to find its input again.
    std::mt19937 random(42);
    for (int round = 0; round < 400; ++round) {
        const std::string text = randomText(random);
        const auto from = static_cast<RadixKind>(random() % 4);
        const auto to = static_cast<RadixKind>(random() % 4);
        const auto& [delimiters, delimitersArg] = delimiterSets[random() % delimiterSets.size()];
        const auto& [separator, separatorArg] = separators[random() % separators.size()];
        // From 1 to 64 bytes for texts of up to 299, so tokens often lie across the end of a
        // chunk.
        const std::string chunk = std::to_string(1 + random() % 64);

        RadixConverter converter;
        converter.parse(text, from, delimiters);
        // Random text is full of malformed tokens; ignoring them keeps the messages empty and the
        // status 0. -n is needed because the engine's text has no final line feed.
        const ProgramRun run = runCorvane({ "--from", kindNames[from], "--to", kindNames[to], "-d", delimitersArg, "-s",
                                            separatorArg, "--invalid=ignore", "--chunk-size=" + chunk, "-n" },
                                          text);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.out, converter.format(to, separator));
        ASSERT_EQ(run.err, "");
    }
}

// The one difference: the engine's set of delimiters ends at its first NUL,
// while every byte of -d is a delimiter, NUL and those after it too.
TEST(ConversionTest, TakesTheDelimitersAfterANulWhereTheEngineStops)
{
    const std::string text = "1,2;3";
    RadixConverter converter;
    converter.parse(text, Dec, std::string(",\0;", 3));
    EXPECT_EQ(converter.format(Dec, "\n"), "1\n2");
    EXPECT_EQ(runCorvane({ "-f", "dec", "-d", ",\\0;", "-n", "--invalid=ignore" }, text).out, "1\n2\n3");
}

// Arguments and input of one run, with the exact output, its end included.
struct EndCase {
    std::vector<std::string> args;
    std::string input;
    std::string out;
};

class OutputEndTest : public testing::TestWithParam<EndCase> { };

TEST_P(OutputEndTest, EndsWithALineFeedWhenAnythingWasWritten)
{
    const EndCase& c = GetParam();
    // Only the output is compared, since some cases, such as the one that aborts, also write
    // messages.
    EXPECT_EQ(runCorvane(c.args, c.input).out, c.out);
}

// Whatever the separator, as paste -s ends its line; -n leaves it out, and
// an output without values has none to end.
INSTANTIATE_TEST_SUITE_P(Ends, OutputEndTest, testing::Values(
    EndCase { {}, "ff\n10\n20\n", "255\n16\n32\n" },
    EndCase { { "-s", "; " }, "1 2", "1; 2\n" },
    EndCase { { "-s", "" }, "1 2", "12\n" },
    EndCase { { "-s", "\\n\\n" }, "1 2", "1\n\n2\n" },
    EndCase { { "-n" }, "ff\n10\n", "255\n16" },
    EndCase { { "-n", "-s", "; " }, "1 2", "1; 2" },
    EndCase { {}, ",,", "" },
    EndCase { { "-n" }, "", "" },
    EndCase { { "--invalid=abort", "-f", "dec" }, "1 zz 2", "1\n" },
    EndCase { { "--all", "-n" }, "", "       dec         hex           oct                               bin" },
    EndCase { { "--all", "--csv" }, "", "file,line,column,source,dec,hex,oct,bin,status\n" },
    EndCase { { "--all", "--csv", "-n" }, "1", "file,line,column,source,dec,hex,oct,bin,status\n"
                                                "<stdin>,1,1,1,1,0x1,01,00000000000000000000000000000001," }));

// Files are cut into tokens one by one, and their values make one list.
TEST(ConversionTest, JoinsTheValuesOfAllFilesWithoutTokensAcrossThem)
{
    // Neither the 2 here nor the 3 below has a line feed after it. If the inputs were simply
    // strung together, the 2 would run into the ff of standard input and make one token of both.
    const std::string first = writeTempFile("first.txt", "1\n2");
    const std::string empty = writeTempFile("empty.txt", "");
    const std::string second = writeTempFile("second.txt", "3");
    const ProgramRun run = runCorvane({ "-f", "dec", "-s", "; ", first, empty, "-", second }, "ff,");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1; 2; 0; 3\n");
    // The ff is no decimal number and counts as 0. Its place is counted within standard input,
    // while the summary counts the tokens of all inputs.
    EXPECT_EQ(run.err, "<stdin>:1:1: no digits: ff\ncorvane: 1 of 4 tokens reported\n");
}

// A short text with a token of every kind of problem, split at every place:
// the output and the messages never change.
TEST(ConversionTest, GivesTheSameResultWhereverTheInputIsCut)
{
    // Read as hexadecimal, 12zz has characters left over, 0x and the dash have no digits, and
    // 100000000 is one above the largest 32-bit value. With the comma as the only delimiter,
    // tokens also run over line ends.
    const std::string text = "ff 12zz\r\n0x 1\n\n  -  100000000,0x1F;ab\ncd";
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>> {
             { "-s", "; " }, { "--all", "--csv" }, { "-d", ",", "-t", "hex" } }) {
        const ProgramRun whole = runCorvane(options, text);
        // Without any message in the whole run, comparing messages below would prove nothing.
        ASSERT_NE(whole.err, "");
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            const ProgramRun split = runCorvane(options, text, { cut });
            ASSERT_EQ(split.out, whole.out) << "cut at " << cut;
            ASSERT_EQ(split.err, whole.err) << "cut at " << cut;
        }
        // A chunk of one byte puts a boundary inside every longer token, and between the CR and
        // the LF.
        for (std::size_t chunk = 1; chunk < text.size(); ++chunk) {
            std::vector<std::string> args = options;
            args.push_back("--chunk-size=" + std::to_string(chunk));
            const ProgramRun chunked = runCorvane(args, text);
            ASSERT_EQ(chunked.out, whole.out) << "chunks of " << chunk;
            ASSERT_EQ(chunked.err, whole.err) << "chunks of " << chunk;
        }
    }
}

// Gathers all writes in one string, so a test can compare the bytes without a descriptor.
class TextSink : public ByteSink {
public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

// convert tells whether the text was converted to its end or a report stopped it there.
TEST(ConversionTest, ConvertSaysWhetherAReportStoppedTheRun)
{
    for (const InvalidPolicy policy : { InvalidPolicy::Warn, InvalidPolicy::Abort }) {
        const bool aborts = policy == InvalidPolicy::Abort;
        SCOPED_TRACE(aborts ? "abort" : "warn");
        Settings settings;
        settings.invalid = policy;
        TextSink out;
        TextSink err;
        Progress progress(err, false);
        Diagnostics diagnostics(policy, err, progress);
        Conversion conversion(settings, out, diagnostics, progress);
        TextSource source("1 zz 2");
        EXPECT_EQ(conversion.convert(source, "<stdin>", std::nullopt), !aborts);
        // Values may still be held back, so the output is complete only after the flush.
        conversion.flush();
        // The token that stops the run leaves no value, not even the 0 that it gives when the run
        // goes on. The flush adds no final line feed.
        EXPECT_EQ(out.text, aborts ? "1" : "1\n0\n2");
        // The message is the same in both modes, and no summary follows it here.
        EXPECT_EQ(err.text, "<stdin>:1:3: no digits: zz\n");
    }
}

} // namespace
