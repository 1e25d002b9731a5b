/*
 * Reads single tokens with readNumber or readBinary and checks the value, the status and
 * succeeded() against a table row. One parameterized test body serves the three tables, so a new
 * case needs only a new row, with base 2 sending it to readBinary.
 */
#include <engine/NumberReader.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ReadCase {
    std::string token;
    unsigned base; // 2 selects the binary rule
    std::uint32_t value;
    ReadStatus status;
};

// GoogleTest finds this operator by argument-dependent lookup and prints a failing row through it
// instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ReadCase& c)
{
    return out << "token \"" << c.token << "\" base " << c.base;
}

class NumberReaderTest : public testing::TestWithParam<ReadCase> { };

TEST_P(NumberReaderTest, ReportsTheValueAndHowTheReadWent)
{
    const ReadCase& c = GetParam();
    const ReadResult result = c.base == 2 ? readBinary(c.token) : readNumber(c.token, c.base);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.status, c.status);
    // A value of 0 cannot tell failure from a real zero such as "-0", so the status decides: "78"
    // in base 8 succeeds with 7 although the 8 is left over.
    EXPECT_EQ(result.succeeded(), c.status == ReadStatus::Ok || c.status == ReadStatus::TrailingIgnored);
}

// Reads that give the token's number, whole or up to the first character that is no digit of the base.
const ReadCase successes[] = {
    { "  \t+12", 10, 12, ReadStatus::Ok },
    { "-0", 10, 0, ReadStatus::Ok },
    { "0x", 10, 0, ReadStatus::TrailingIgnored },
    { "0x0x1", 16, 0, ReadStatus::TrailingIgnored },
    { "12\n34", 10, 12, ReadStatus::TrailingIgnored },
    { "0FFH", 16, 255, ReadStatus::TrailingIgnored },
    { "78", 8, 7, ReadStatus::TrailingIgnored },
    { "000000000000000000000000000004294967295", 10, 4294967295u, ReadStatus::Ok },
};
// Base 10 knows no prefix, so "0x" is the digit 0 and an ignored x. Base 16 takes 0x once, so
// "0x0x1" reads the second 0 and stops at the second x.
INSTANTIATE_TEST_SUITE_P(Successes, NumberReaderTest, testing::ValuesIn(successes));

// Reads that fail, each for its own reason, and all yield 0.
const ReadCase failures[] = {
    { "", 10, 0, ReadStatus::NoDigits },
    { " \n ", 10, 0, ReadStatus::NoDigits },
    { "zz", 10, 0, ReadStatus::NoDigits },
    { "9", 8, 0, ReadStatus::NoDigits },
    { "+", 10, 0, ReadStatus::LoneSign },
    { "-x", 16, 0, ReadStatus::LoneSign },
    { "+-1", 10, 0, ReadStatus::LoneSign },
    { "0x", 16, 0, ReadStatus::PrefixWithoutDigits },
    { "-0Xg", 16, 0, ReadStatus::PrefixWithoutDigits },
    { "4294967296", 10, 0, ReadStatus::Overflow },
    { "-4294967296", 10, 0, ReadStatus::Overflow },
    { "100000000", 16, 0, ReadStatus::Overflow },
    { "40000000000", 8, 0, ReadStatus::Overflow },
    { "99999999999999999999999999999999999999", 10, 0, ReadStatus::Overflow },
    { "4294967296zz", 10, 0, ReadStatus::Overflow },
};
// The octal 40000000000 is 4 * 8^10 = 2^32, one past the largest value.
INSTANTIATE_TEST_SUITE_P(Failures, NumberReaderTest, testing::ValuesIn(failures));

// The binary rule: only 0 and 1 count, from the first 32 characters; a space is tolerated only after them.
const ReadCase binary[] = {
    { "101", 2, 5, ReadStatus::Ok },
    { std::string(32, '1') + "0 1 ", 2, 4294967295u, ReadStatus::Ok },
    { "1" + std::string(32, '0'), 2, 2147483648u, ReadStatus::Ok },
    { "1 1", 2, 0, ReadStatus::NotBinary },
    { std::string(31, '1') + " ", 2, 0, ReadStatus::NotBinary },
    { std::string(40, '1') + "2", 2, 0, ReadStatus::NotBinary },
    { std::string("1\0", 2), 2, 0, ReadStatus::NotBinary },
};
// A space as 32nd character still fails. The NUL case passes its length, 2, because the literal
// alone would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Binary, NumberReaderTest, testing::ValuesIn(binary));

} // namespace
