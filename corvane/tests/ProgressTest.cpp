#include "Progress.h"

#include <gtest/gtest.h>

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
    progress.advance(Progress::largeInput);
    EXPECT_EQ(terminal.text, "\r\x1b[Kcorvane: big.txt: 50% (64 MiB of 128 MiB)");
    terminal.text.clear();
    progress.clear();
    EXPECT_EQ(terminal.text, "\r\x1b[K");
    progress.clear();
    EXPECT_EQ(terminal.text, "\r\x1b[K");
}

TEST(ProgressTest, ShowsAnInputOfUnknownSizeOnceItIsLarge)
{
    Terminal terminal;
    Progress progress(terminal, true);
    progress.startFile("<stdin>", std::nullopt);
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
    Progress notTerminal(terminal, false);
    notTerminal.startFile("big.txt", Progress::largeInput * 2);
    notTerminal.advance(Progress::largeInput);
    notTerminal.clear();
    EXPECT_EQ(terminal.text, "");
}

} // namespace
