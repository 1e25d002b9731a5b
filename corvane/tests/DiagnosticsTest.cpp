/*
 * Checks the messages about tokens that do not read cleanly: where they place the token, how they
 * show it, which reason they give and what the run does next. Nearly all the tests are tables of
 * cases that run the whole program and compare its messages exactly. Places come from files, as
 * the message begins with the file's name; reasons and policies use standard input.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PlaceCase {
    const char* what;
    std::string text;
    std::vector<std::string> options;
    std::string err; // the messages before the summary
};

class PlaceTest : public testing::TestWithParam<PlaceCase> { };

TEST_P(PlaceTest, ReportsTheTokensLineAndColumn)
{
    const PlaceCase& c = GetParam();
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.options;
    args.push_back(writeTempFile("place.txt", c.text));
    const ProgramRun run = runCorvane(args);
    // The summary is the last text that starts with the program's name, so cutting there leaves
    // the tokens' messages alone.
    EXPECT_EQ(run.err.substr(0, run.err.rfind("corvane: ")), c.err);
}

// Must name the same file that the test writes, as the expected messages start with it.
const std::string place = tempFolder() + "/place.txt";

INSTANTIATE_TEST_SUITE_P(Files, PlaceTest, testing::Values(
    PlaceCase { "LF", "1\nzz\n  12q\n", { "-f", "dec" },
                place + ":2:1: no digits: zz\n" + place + ":3:3: characters after the number ignored: 12q\n" },
    PlaceCase { "CR LF", "1\r\nzz\r\n  12q\r\n", { "-f", "dec" },
                place + ":2:1: no digits: zz\n" + place + ":3:3: characters after the number ignored: 12q\n" },
    PlaceCase { "tab and semicolon are one byte each", "ff;\t+\n", { },
                place + ":1:5: a sign without digits: +\n" },
    // Without the line feed among the delimiters a token may hold line ends;
    // it is placed by its first byte and shown escaped.
    PlaceCase { "token over two lines", "1,\r\nzz,3", { "-d", ",", "-f", "dec" },
                place + ":1:3: no digits: \\r\\nzz\n" },
    PlaceCase { "after an empty line", "\n\n   0x", { },
                place + ":3:4: 0x without digits: 0x\n" }));

// A name that holds a line feed or a terminal's escape could forge a report,
// so names are escaped as tokens are, though never cut.
TEST(PlaceTest, EscapesTheFilesName)
{
    // Left as it is, the line feed would start a line that looks like a message of its own. The 40
    // letters at the end make the name longer than the 40 bytes at which a token is cut.
    const std::string forged = "bad\nname:1:1: fake\x1b[2J" + std::string(40, 'n');
    const std::string shown = "bad\\nname:1:1: fake\\x1b[2J" + std::string(40, 'n');
    const std::string file = writeTempFile(forged, "zz");
    const ProgramRun run = runCorvane({ file, tempFolder() + "/missing\n" });
    // The name is escaped in both kinds of message, the token's and the one for a file that cannot
    // be opened. The missing file adds no token, so the summary counts one.
    EXPECT_EQ(run.err, tempFolder() + "/" + shown + ":1:1: no digits: zz\n" +
                           "corvane: " + tempFolder() + "/missing\\n: No such file or directory\n" +
                           "corvane: 1 of 1 token reported\n");
}

struct ReasonCase {
    std::string token;
    const char* from;
    std::string message; // empty for a clean read
};

class ReasonTest : public testing::TestWithParam<ReasonCase> { };

// A clean read must leave the messages empty, without even a summary. Otherwise the token stands
// alone in the input, so its place is 1:1.
TEST_P(ReasonTest, NamesWhyTheReadWasNotClean)
{
    const ReasonCase& c = GetParam();
    const ProgramRun run = runCorvane({ "-f", c.from }, c.token);
    if (c.message.empty())
        EXPECT_EQ(run.err, "");
    else
        EXPECT_EQ(run.err, "<stdin>:1:1: " + c.message + "\ncorvane: 1 of 1 token reported\n");
}

// Limits are tried from both sides: 32 binary digits read cleanly and the 33rd is ignored, and
// 4294967296 is the first value too large. A wrong digit has its own reason in binary, where 102
// is not just 1 with characters after it. -1 is a clean read.
INSTANTIATE_TEST_SUITE_P(Reasons, ReasonTest, testing::Values(
    ReasonCase { "0xFF", "hex", "" },
    ReasonCase { "-1", "dec", "" },
    ReasonCase { std::string(32, '1'), "bin", "" },
    ReasonCase { "12zz", "dec", "characters after the number ignored: 12zz" },
    ReasonCase { "1f", "dec", "characters after the number ignored: 1f" },
    ReasonCase { "zz", "hex", "no digits: zz" },
    ReasonCase { "9", "oct", "no digits: 9" },
    ReasonCase { "-", "dec", "a sign without digits: -" },
    ReasonCase { "0x", "hex", "0x without digits: 0x" },
    ReasonCase { "4294967296", "dec", "value above 4294967295: 4294967296" },
    ReasonCase { "102", "bin", "not a binary digit: 102" },
    ReasonCase { std::string(33, '1'), "bin", "characters after the 32nd ignored: " + std::string(33, '1') },
    // Unprintable bytes are escaped, and a long token is cut.
    ReasonCase { "a\x01\x7f\\", "dec", "no digits: a\\x01\\x7f\\\\" },
    ReasonCase { std::string(60, 'g'), "hex", "no digits: " + std::string(40, 'g') + "..." }));

// reported is false where the policy keeps the messages back altogether.
struct PolicyCase {
    const char* policy;
    int status;
    std::string out;
    bool reported;
};

class PolicyTest : public testing::TestWithParam<PolicyCase> { };

// The input has two bad tokens, zz at byte 3 and 3q at byte 8. Stopping at the first leaves two
// tokens counted, 1 and zz, while the other reporting modes count all four.
TEST_P(PolicyTest, ReportsGoesOnOrStopsAsTheModeSays)
{
    const PolicyCase& c = GetParam();
    const ProgramRun run = runCorvane({ "-f", "dec", "-s", ",", std::string("--invalid=") + c.policy }, "1 zz 2 3q");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    const std::string messages = "<stdin>:1:3: no digits: zz\n";
    if (!c.reported)
        EXPECT_EQ(run.err, "");
    else if (std::string(c.policy) == "abort")
        EXPECT_EQ(run.err, messages + "corvane: 1 of 2 tokens reported\n");
    else
        EXPECT_EQ(run.err, messages + "<stdin>:1:8: characters after the number ignored: 3q\n"
                                      "corvane: 2 of 4 tokens reported\n");
}

// warn and fail write the same values, 0 for zz and 3 for 3q, and differ only in the status. abort
// ends before the value of zz.
INSTANTIATE_TEST_SUITE_P(Policies, PolicyTest, testing::Values(
    PolicyCase { "warn", 0, "1,0,2,3\n", true },
    PolicyCase { "fail", 1, "1,0,2,3\n", true },
    PolicyCase { "abort", 1, "1\n", true },
    PolicyCase { "ignore", 0, "1,0,2,3\n", false }));

// The stricter policies change the status only after a report; a clean run still ends with 0.
TEST(PolicyTest, FailAndAbortSucceedOnCleanInput)
{
    for (const char* policy : { "--invalid=fail", "--invalid=abort" }) {
        const ProgramRun run = runCorvane({ policy }, "1 2");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "1\n2\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST(PolicyTest, AbortLeavesTheLaterFilesUnread)
{
    const std::string bad = writeTempFile("bad.txt", "1 x 2");
    const std::string good = writeTempFile("good.txt", "3");
    const ProgramRun run = runCorvane({ "--invalid=abort", bad, good });
    EXPECT_EQ(run.status, 1);
    // Neither the 2 after the bad token nor the 3 of the next file is written.
    EXPECT_EQ(run.out, "1\n");
}

} // namespace
