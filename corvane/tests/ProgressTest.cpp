/*
 * Checks the progress line both directly and through a whole program run. The first tests give a
 * Progress object an in-memory sink and compare the exact bytes, including the carriage return and
 * the escape sequence that erases the line. The parameterised test runs the program for each
 * combination of terminal and non-terminal output and error streams, and looks for the progress
 * line in what reached standard error.
 */
#include "ProgramRun.h"
#include "Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class Terminal : public ByteSink {
public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

TEST(ProgressTest, ShowsHowMuchOfALargeFileIsDoneAndClearsTheLine)
{
    Terminal terminal;
    Progress progress(terminal, true);
    progress.startFile("big.txt", Progress::largeInput * 2);
    // advance() takes the total done so far, not a step: largeInput of twice largeInput gives 50%.
    progress.advance(Progress::largeInput);
    EXPECT_EQ(terminal.text, "\r\x1b[Kcorvane: big.txt: 50% (64 MiB of 128 MiB)");
    terminal.text.clear();
    progress.clear();
    EXPECT_EQ(terminal.text, "\r\x1b[K");
    // A second clear() must write nothing, since no line is showing any more; the text still holds
    // just the one erase sequence.
    progress.clear();
    EXPECT_EQ(terminal.text, "\r\x1b[K");
}

TEST(ProgressTest, ShowsAnInputOfUnknownSizeOnceItIsLarge)
{
    Terminal terminal;
    Progress progress(terminal, true);
    progress.startFile("<stdin>", std::nullopt);
    // One byte below the limit stays silent, and reaching it shows the line. Without a known size
    // there is no percentage or total to show.
    progress.advance(Progress::largeInput - 1);
    EXPECT_EQ(terminal.text, "");
    progress.advance(Progress::largeInput);
    EXPECT_EQ(terminal.text, "\r\x1b[Kcorvane: <stdin>: 64 MiB");
}

TEST(ProgressTest, StaysQuietForASmallFileOrWithoutATerminal)
{
    Terminal terminal;
    Progress small(terminal, true);
    small.startFile("small.txt", 1000);
    small.advance(1000);
    // Here the size is large enough, so only the false flag keeps it quiet; clear() must not write
    // an erase sequence either.
    Progress notTerminal(terminal, false);
    notTerminal.startFile("big.txt", Progress::largeInput * 2);
    notTerminal.advance(Progress::largeInput);
    notTerminal.clear();
    EXPECT_EQ(terminal.text, "");
}

TEST(ProgressTest, ShowsTheNameEscaped)
{
    Terminal terminal;
    Progress progress(terminal, true);
    // A raw escape sequence or line feed in a file name would act on the terminal, so both must
    // come out as visible text. The size is exactly largeInput, which already counts as large.
    progress.startFile("a\x1b[2J\n", Progress::largeInput);
    progress.advance(0);
    EXPECT_EQ(terminal.text, "\r\x1b[Kcorvane: a\\x1b[2J\\n: 0% (0 MiB of 64 MiB)");
}

// One row of the test: the label for the test name, which streams are terminals, and whether the
// progress line is expected.
struct TerminalCase {
    const char* what;
    bool errorIsTerminal;
    bool outputIsTerminal;
    bool shown;
};

class ProgramProgressTest : public testing::TestWithParam<TerminalCase> { };

// A redraw would erase the partly written last value of an output on a
// terminal, so progress shows only when the output goes elsewhere.
TEST_P(ProgramProgressTest, ShowsOnlyWhereItCannotEraseOutput)
{
    const TerminalCase& c = GetParam();
    // A large file of which only the first chunks are read: the report ends the run.
    const std::string file = writeTempFile("large.txt", "1 zz ");
    // Growing the file fills it with zero bytes, so it counts as large without its content being
    // written out.
    std::filesystem::resize_file(file, Progress::largeInput);
    const ProgramRun run = runCorvaneWith({ "--invalid=abort", "--chunk-size=2", file }, "",
                                          { .errorIsTerminal = c.errorIsTerminal, .outputIsTerminal = c.outputIsTerminal });
    EXPECT_EQ(run.out, "1\n");
    EXPECT_EQ(run.err.find("\r\x1b[Kcorvane: " + file + ": 0%") != std::string::npos, c.shown) << run.err;
    EXPECT_NE(run.err.find(file + ":1:3: no digits: zz\n"), std::string::npos);
    // A report after the progress line starts on a cleared line of its own.
    if (c.shown) {
        EXPECT_NE(run.err.find("\r\x1b[K" + file + ":1:3: no digits: zz\n"), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, ProgramProgressTest, testing::Values(
    TerminalCase { "ErrorOnATerminal", true, false, true },
    TerminalCase { "BothOnATerminal", true, true, false },
    TerminalCase { "NoTerminal", false, false, false },
    TerminalCase { "OnlyOutputOnATerminal", false, true, false }),
    [](const testing::TestParamInfo<TerminalCase>& row) { return std::string(row.param.what); });

} // namespace
