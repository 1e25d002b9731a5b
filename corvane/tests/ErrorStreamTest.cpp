/*
 * Checks how error output is gathered and passed on, first on the stream itself and then through
 * whole program runs. The first tests put an ErrorStream over a sink that keeps its writes in
 * memory, and look at where one write ends and the next begins. The last two run the program,
 * count its error writes or make them fail, and check the status and what came out.
 */
#include "ErrorStream.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// Keeps each write apart, and fails them all once told to.
class Target : public ByteSink {
public:
    void write(std::string_view bytes) override
    {
        // Throws before storing, so a failed write leaves no trace in writes.
        if (fails)
            throw WriteError(ENOSPC);
        writes.emplace_back(bytes);
    }

    std::vector<std::string> writes;
    bool fails = false;
};

TEST(ErrorStreamTest, HoldsMessagesBackUntilFlushed)
{
    Target target;
    ErrorStream stream(target, false);
    stream.write("a: one\n");
    stream.write("b: two\n");
    EXPECT_TRUE(target.writes.empty());
    stream.flush();
    EXPECT_EQ(target.writes, (std::vector<std::string> { "a: one\nb: two\n" }));
}

TEST(ErrorStreamTest, WritesEachLineAtItsEndOnATerminal)
{
    Target target;
    ErrorStream stream(target, true);
    stream.write("a: ");
    EXPECT_TRUE(target.writes.empty());
    stream.write("one\n");
    stream.write("b: two\n");
    EXPECT_EQ(target.writes, (std::vector<std::string> { "a: one\n", "b: two\n" }));
}

TEST(ErrorStreamTest, KeepsTheOrderWhenAMessageOutgrowsTheBuffer)
{
    Target target;
    ErrorStream stream(target, false);
    // One byte short of full, this fits alone but not behind the two bytes of "a\n", which must go
    // out first. The next text exceeds the whole buffer, so it goes out by itself after this one.
    const std::string fill(ErrorStream::bufferSize - 1, 'f');
    const std::string big(ErrorStream::bufferSize + 1, 'b');
    stream.write("a\n");
    stream.write(fill);
    stream.write(big);
    stream.write("z\n");
    stream.flush();
    EXPECT_EQ(target.writes, (std::vector<std::string> { "a\n", fill, big, "z\n" }));
}

TEST(ErrorStreamTest, RemembersAFailedWriteAndDropsTheRest)
{
    Target target;
    target.fails = true;
    ErrorStream stream(target, false);
    stream.write("lost\n");
    EXPECT_NO_THROW(stream.flush());
    EXPECT_TRUE(stream.failed());
    // The target works again, yet the stream stays failed and the later line never reaches it.
    target.fails = false;
    stream.write("later\n");
    stream.flush();
    EXPECT_TRUE(target.writes.empty());
}

// Many reports go out in one write, or one a line on a terminal, reading the same.
TEST(ErrorStreamTest, ReportsGoOutInBlocksOrLineByLineOnATerminal)
{
    std::string input;
    for (int i = 0; i < 1000; ++i)
        input += "zz\n";
    const ProgramRun file = runCorvaneWith({}, input, {});
    const ProgramRun terminal = runCorvaneWith({}, input, { .errorIsTerminal = true });
    EXPECT_EQ(file.errWrites, 1u);
    // The 1000 reports and the closing summary line take one write each.
    EXPECT_EQ(terminal.errWrites, 1001u);
    EXPECT_EQ(file.err, terminal.err);
    EXPECT_EQ(file.err.substr(0, 20), "<stdin>:1:1: no digi");
}

// Messages that cannot be written stop nothing: every value is still
// written, and the run ends with status 2 whatever the mode.
TEST(ErrorStreamTest, AFailedReportWriteKeepsTheValuesAndEndsWithStatus2)
{
    for (const char* policy : { "--invalid=warn", "--invalid=fail" }) {
        const ProgramRun run = runCorvaneWith({ policy }, "1 zz 2\n", { .errorFails = EBADF });
        EXPECT_EQ(run.status, 2) << policy;
        EXPECT_EQ(run.out, "1\n0\n2\n") << policy;
    }
    // Two good values leave nothing to report, so the failing output does no harm.
    const ProgramRun clean = runCorvaneWith({}, "1 2\n", { .errorFails = EBADF });
    EXPECT_EQ(clean.status, 0);
}

} // namespace
