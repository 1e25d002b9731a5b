/*
 * Runs the converter in-process with --all and compares its whole output with expected text, both
 * as an aligned table and, with --csv, as comma-separated rows. Each test passes its tokens as
 * standard input through runCorvane and checks the out, err or status of the returned ProgramRun.
 * Where a multi-byte separator makes byte offsets useless, fieldEnds turns a line into character
 * positions, so rows can be compared with their header instead of with fixed text.
 */
#include "ProgramRun.h"

#include <engine/TokenScanner.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(TableTest, AlignsTheFourFormsUnderAHeader)
{
    // The largest value sets the widths checked here: 10, 10, 12 and 32 characters, right-aligned
    // with two spaces between columns.
    const ProgramRun run = runCorvane({ "--all", "-f", "dec" }, "0 8 255 4294967295");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "       dec         hex           oct                               bin\n"
              "         0           0             0  00000000000000000000000000000000\n"
              "         8         0x8           010  00000000000000000000000000001000\n"
              "       255        0xff          0377  00000000000000000000000011111111\n"
              "4294967295  0xffffffff  037777777777  11111111111111111111111111111111\n");
}

TEST(TableTest, WritesCommaSeparatedRowsWithEachTokensPlaceAndText)
{
    // The program gets a backslash and an n, not a line feed, in its delimiter list. A space is no
    // delimiter here, so it stays in the token " 255", which starts at column 1 and still
    // converts.
    const ProgramRun run = runCorvane({ "--all", "--csv", "-f", "dec", "-d", ";\\n" }, "0;8\n 255;\"4294967295,\"");
    EXPECT_EQ(run.out,
              "file,line,column,source,dec,hex,oct,bin,status\n"
              "<stdin>,1,1,0,0,0,0,00000000000000000000000000000000,\n"
              "<stdin>,1,3,8,8,0x8,010,00000000000000000000000000001000,\n"
              "<stdin>,2,1, 255,255,0xff,0377,00000000000000000000000011111111,\n"
              "<stdin>,2,6,\"\"\"4294967295,\"\"\",0,0,0,00000000000000000000000000000000,no digits\n");
    // The report shows the token's text as it was read, while the CSV source field above is quoted
    // with its inner quotes doubled. Column 6 follows from the four characters of " 255" and the
    // semicolon before it.
    EXPECT_EQ(run.err, "<stdin>:2:6: no digits: \"4294967295,\"\ncorvane: 1 of 4 tokens reported\n");
}

// A 32-digit binary token is the widest source; its value fills every column.
TEST(TableTest, TakesThirtyTwoBinaryDigits)
{
    const std::string ones(32, '1');
    EXPECT_EQ(runCorvane({ "--all", "-f", "bin" }, ones).out,
              "       dec         hex           oct                               bin\n"
              "4294967295  0xffffffff  037777777777  " + ones + "\n");
    EXPECT_EQ(runCorvane({ "--all", "--csv", "-f", "bin" }, ones).out,
              "file,line,column,source,dec,hex,oct,bin,status\n<stdin>,1,1," + ones +
                  ",4294967295,0xffffffff,037777777777," + ones + ",\n");
}

// Rows go out in batches; the line feed held back after each batch comes
// before the next rows, and at the end only without -n.
TEST(TableTest, HoldsItsLastLineFeedAcrossBatchesToTheEnd)
{
    std::string input;
    // The space after each number separates it from the next, so the input holds 5000 tokens.
    for (int i = 0; i < 5000; ++i)
        input += std::to_string(i) + " ";
    // The first pass only repeats --all, which leaves the aligned table; the second one selects
    // CSV. Both layouts must hold back the line feed in the same way.
    for (const char* csv : { "--all", "--csv" }) {
        const ProgramRun run = runCorvane({ "--all", csv, "-f", "dec" }, input);
        const ProgramRun unended = runCorvane({ "--all", csv, "-f", "dec", "-n" }, input);
        // One header and 5000 rows make 5001 lines. A line feed lost or doubled between two
        // batches would change the count.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5001) << csv;
        EXPECT_EQ(run.out.back(), '\n') << csv;
        // With -n exactly the last line feed is missing, and nothing else differs.
        EXPECT_EQ(unended.out + "\n", run.out) << csv;
    }
}

TEST(TableTest, HasOnlyTheHeaderForNoTokens)
{
    // Two delimiters with nothing between them give no token, so no row with empty fields appears,
    // and the header still ends its line.
    EXPECT_EQ(runCorvane({ "--all", "--csv" }, ",,").out, "file,line,column,source,dec,hex,oct,bin,status\n");
}

// The scanner keeps the first bytes of a long token: the source field marks
// the cut as a report does.
TEST(TableTest, MarksTheCutOfALongTokensSource)
{
    // The letter g is no decimal digit, so both tokens are reported and their values are 0. The
    // first is exactly as long as the scanner keeps, the second two bytes longer.
    const std::string whole(TokenScanner::defaultLongTokenBytes, 'g');
    const std::string longer = whole + "gg";
    const ProgramRun run = runCorvane({ "--all", "--csv", "-f", "dec" }, whole + "\n" + longer);
    const std::string values = ",0,0,0,00000000000000000000000000000000,no digits\n";
    // Only the second source ends in "...": a token that just fits must not be marked as cut.
    EXPECT_EQ(run.out, "file,line,column,source,dec,hex,oct,bin,status\n"
                       "<stdin>,1,1," + whole + values + "<stdin>,2,1," + whole + "..." + values);
}

// Where each field of a line ends, counted in UTF-8 characters.
std::vector<std::size_t> fieldEnds(std::string_view line)
{
    std::vector<std::size_t> ends;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 for them and
        // they are not counted. The middle dot, C2 B7, counts once, at C2.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
            ++characters;
        const bool lastOfCharacter = i + 1 == line.size() || (static_cast<unsigned char>(line[i + 1]) & 0xC0) != 0x80;
        // A field ends at a character followed by a space or by the end of the line. Spaces count
        // as characters too: "0  4" gives 1 and 4.
        if (line[i] != ' ' && lastOfCharacter && (i + 1 == line.size() || line[i + 1] == ' '))
            ends.push_back(characters);
    }
    return ends;
}

// A group separator of several bytes to a character keeps the columns
// aligned as a terminal shows them: every row's fields end where the header's do.
TEST(TableTest, AlignsColumnsInCharactersOfAMultiByteGroupSeparator)
{
    // In characters the widest forms take 13, 12, 15 and 42 places. In bytes the decimal one would
    // take 16, since each of its three separators has two bytes.
    EXPECT_EQ(runCorvane({ "--all", "-f", "dec", "--group", "3", "--group-separator", "\xc2\xb7" }, "0 4294967295").out,
              "          dec           hex              oct                                         bin\n"
              "            0             0                0  00\u00b7000\u00b7000\u00b7000\u00b7000\u00b7000\u00b7000\u00b7000\u00b7000\u00b7000\u00b7000\n"
              "4\u00b7294\u00b7967\u00b7295  0xff\u00b7fff\u00b7fff  037\u00b7777\u00b7777\u00b7777  11\u00b7111\u00b7111\u00b7111\u00b7111\u00b7111\u00b7111\u00b7111\u00b7111\u00b7111\u00b7111\n");
    // The separators take two, three and four bytes for one character, and the last mixes one-byte
    // and two-byte characters. Signs, padding and other bit widths change the lengths of the
    // forms.
    const std::vector<std::vector<std::string>> options = {
        { "--group", "1", "--group-separator", "\u00b7" },
        { "--group", "2", "--group-separator", "\u2019", "--signed", "--bits", "8" },
        { "--group", "4", "--group-separator", "\U0001F600", "--pad", "--bits", "64" },
        { "--group", "3", "--group-separator", "_\u00b7_", "--signed", "--bits", "16" },
    };
    for (std::vector<std::string> args : options) {
        args.insert(args.end(), { "--all", "-f", "dec" });
        const std::string out = runCorvane(args, "0 1 -1 100 65535 -32768 4294967295").out;
        // The view points into out, which therefore has to be a named string that outlives the
        // loop.
        std::string_view rest = out;
        const std::vector<std::size_t> header = fieldEnds(rest.substr(0, rest.find('\n')));
        // Each pass takes one line and drops it with its line feed. The header comes first and is
        // compared with itself; the rows follow.
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
            EXPECT_EQ(fieldEnds(rest.substr(0, end)), header) << rest.substr(0, end);
    }
}

} // namespace
