#include <corvane/Program.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Both streams written into one log, in the order the writes come.
class LoggedSink : public ByteSink {
public:
    LoggedSink(std::string& log, const char* tag) : m_log(log), m_tag(tag) { }
    void write(std::string_view bytes) override
    {
        m_log += m_tag;
        m_log += bytes;
        m_log += '|';
    }

private:
    std::string& m_log;
    const char* m_tag;
};

// A terminal typed into: a line a read, and what the output showed before
// each line after the first was typed.
class TypedLines : public ByteSource {
public:
    TypedLines(std::vector<std::string> lines, const std::string& log) : m_lines(std::move(lines)), m_log(log) { }

    std::size_t read(char* data, std::size_t size) override
    {
        if (m_next == m_lines.size())
            return 0;
        if (m_next != 0)
            shownBefore.push_back(m_log);
        const std::string& line = m_lines[m_next++];
        const std::size_t n = std::min(size, line.size());
        line.copy(data, n);
        return n;
    }

    bool mayWait() const override { return true; }

    std::vector<std::string> shownBefore;

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    const std::string& m_log;
};

// On a terminal each value and its line end show as soon as its line is
// read, and the reports of a line come between its values in order.
TEST(TerminalOutputTest, ShowsEachLinesValuesBeforeTheNextLineIsTyped)
{
    std::string log;
    TypedLines input({ "255\n", "16\n", "1 zz\n" }, log);
    LoggedSink out(log, "out:");
    LoggedSink err(log, "err:");
    ProgramStreams streams { input, out, err, true, true };
    EXPECT_EQ(runProgram({ "-f", "dec", "-t", "hex" }, streams), 0);
    ASSERT_EQ(input.shownBefore.size(), 2u);
    EXPECT_EQ(input.shownBefore[0], "out:0xff\n|");
    EXPECT_EQ(input.shownBefore[1], "out:0xff\n|out:0x10\n|");
    EXPECT_EQ(log, "out:0xff\n|out:0x10\n|out:0x1\n|err:<stdin>:3:3: no digits: zz\n|out:0\n|"
                   "err:corvane: 1 of 4 tokens reported\n|");
}

// A kept text on a terminal shows the text and forms before a reported
// token ahead of the token's report, as values are shown ahead of theirs.
TEST(TerminalOutputTest, ShowsAKeptTextUpToAReportBeforeIt)
{
    std::string log;
    TypedLines input({ "x 255 99999999999 16\n", "7\n" }, log);
    LoggedSink out(log, "out:");
    LoggedSink err(log, "err:");
    ProgramStreams streams { input, out, err, true, true };
    EXPECT_EQ(runProgram({ "-k", "-f", "dec", "-t", "hex" }, streams), 0);
    const std::string firstLine =
        "out:x 0xff |err:<stdin>:1:7: value above 4294967295: 99999999999\n|out:99999999999 0x10\n|";
    ASSERT_EQ(input.shownBefore.size(), 1u);
    EXPECT_EQ(input.shownBefore[0], firstLine);
    EXPECT_EQ(log, firstLine + "out:0x7\n|err:corvane: 1 of 5 tokens reported\n|");
}

} // namespace
