/*
 * Checks the output of --all, as an aligned table and as comma-separated rows, by running the
 * program in-process and comparing whole texts. The cases cover column widths, quoting, rows for
 * tokens that fail to convert, the final line feed over many rows, input without tokens, and
 * tokens too long to be kept whole.
 */
#include "ProgramRun.h"

#include <engine/TokenScanner.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(TableTest, AlignsTheFourFormsUnderAHeader)
{
    // The columns are right-aligned to their widest possible value, 10, 10, 12 and 32 characters
    // with two spaces between, so small values line up with 4294967295.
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
    // Only the semicolon and the line feed separate tokens here, so the space stays in the source
    // " 255", which starts at column 1. The last token holds a comma and quotes: its field is
    // quoted and its own quotes are doubled.
    const ProgramRun run = runCorvane({ "--all", "--csv", "-f", "dec", "-d", ";\\n" }, "0;8\n 255;\"4294967295,\"");
    EXPECT_EQ(run.out,
              "file,line,column,source,dec,hex,oct,bin,status\n"
              "<stdin>,1,1,0,0,0,0,00000000000000000000000000000000,\n"
              "<stdin>,1,3,8,8,0x8,010,00000000000000000000000000001000,\n"
              "<stdin>,2,1, 255,255,0xff,0377,00000000000000000000000011111111,\n"
              "<stdin>,2,6,\"\"\"4294967295,\"\"\",0,0,0,00000000000000000000000000000000,no digits\n");
    // A reported token still gets its row, with zero values and the reason in the status column,
    // so the rows match the 4 tokens counted here.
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
    for (int i = 0; i < 5000; ++i)
        input += std::to_string(i) + " ";
    // The first round passes --all twice, which leaves the aligned table; the second adds --csv.
    for (const char* csv : { "--all", "--csv" }) {
        const ProgramRun run = runCorvane({ "--all", csv, "-f", "dec" }, input);
        const ProgramRun unended = runCorvane({ "--all", csv, "-f", "dec", "-n" }, input);
        // 5000 rows and the header make 5001 line feeds; one lost or doubled between batches would
        // change the count.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5001) << csv;
        EXPECT_EQ(run.out.back(), '\n') << csv;
        EXPECT_EQ(unended.out + "\n", run.out) << csv;
    }
}

TEST(TableTest, HasOnlyTheHeaderForNoTokens)
{
    // Both commas are delimiters by default, so the input holds no token at all.
    EXPECT_EQ(runCorvane({ "--all", "--csv" }, ",,").out, "file,line,column,source,dec,hex,oct,bin,status\n");
}

// The scanner keeps the first bytes of a long token: the source field marks
// the cut as a report does.
TEST(TableTest, MarksTheCutOfALongTokensSource)
{
    // A token of exactly the limit is kept whole and gets no mark; two more bytes make the second
    // one lose its tail and end in "...". The letter g is no decimal digit, so both rows have the
    // same values and status.
    const std::string whole(TokenScanner::defaultLongTokenBytes, 'g');
    const std::string longer = whole + "gg";
    const ProgramRun run = runCorvane({ "--all", "--csv", "-f", "dec" }, whole + "\n" + longer);
    const std::string values = ",0,0,0,00000000000000000000000000000000,no digits\n";
    EXPECT_EQ(run.out, "file,line,column,source,dec,hex,oct,bin,status\n"
                       "<stdin>,1,1," + whole + values + "<stdin>,2,1," + whole + "..." + values);
}

} // namespace
