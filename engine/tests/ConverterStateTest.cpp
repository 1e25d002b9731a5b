/*
 * Checks what a RadixConverter keeps from call to call: a new load, from a text or a stream,
 * replaces the list the load before it left, and copyValues hands that list out without using it
 * up. The fixture's tests start from a converter that has already parsed and formatted once, while
 * the plain tests start from a new one. Each loads, then compares the copied values, and some also
 * compare the text's storage or the stream's final state.
 */
#include <engine/RadixConverter.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A converter that already holds a load, so each test shows that the next load replaces all of it.
class ConverterStateTest : public testing::Test {
protected:
    // Runs before each TEST_F on a fresh fixture. 2 and 3 are no binary digits and read as 0, so
    // the list starts as 1, 0, 0.
    void SetUp() override
    {
        converter.parse("1x2x3", Bin, "x");
        converter.format(Hex, "/");
    }

    ValueList values()
    {
        // copyValues returns a reference to this local list; returning by value copies it before
        // the list goes.
        ValueList list;
        return converter.copyValues(list);
    }

    RadixConverter converter;
};

TEST_F(ConverterStateTest, EmptyTextAfterThreeLiteralsLeavesAnEmptyList)
{
    ASSERT_EQ(values(), (ValueList { 1, 0, 0 }));
    converter.parse("", Bin, "x");
    EXPECT_TRUE(values().empty());
    EXPECT_EQ(converter.formatDec("; "), "");
}

TEST_F(ConverterStateTest, NewLoadUsesOnlyItsOwnKindAndDelimiters)
{
    // Were x still a delimiter, 11 would be a value of its own; here 10x11 is one token that reads
    // as 10.
    converter.parse("10x11,12", Dec, ",");
    EXPECT_EQ(values(), (ValueList { 10, 12 }));
}

TEST_F(ConverterStateTest, StreamLoadReplacesATextLoad)
{
    std::istringstream input("7,8");
    converter.parseStream(input, Oct, ",");
    EXPECT_EQ(values(), (ValueList { 7, 0 }));
}

TEST_F(ConverterStateTest, CopyReplacesTheDestinationAndReturnsIt)
{
    ValueList destination { 9, 9, 9, 9, 9 };
    ValueList& result = converter.copyValues(destination);
    EXPECT_EQ(&result, &destination);
    EXPECT_EQ(destination, (ValueList { 1, 0, 0 }));
    // A second copy gives the same list, so the first did not move it out of the converter.
    EXPECT_EQ(values(), (ValueList { 1, 0, 0 }));
}

TEST_F(ConverterStateTest, AMovedTextIsKeptWithoutACopyAndReadAsACopiedOne)
{
    std::string text(100000, ',');
    // Nine characters replace nine, so the length stays 100000, too long for a string's internal
    // buffer, and the move can hand over the storage itself. The commas that follow add no values.
    text.replace(0, 9, "ff,10,zz,");
    const char* const storage = text.data();
    converter.parse(std::move(text), Hex, ",");
    EXPECT_EQ(converter.text().data(), storage);
    EXPECT_EQ(values(), (ValueList { 255, 16, 0 }));
}

// The dialog reads its file's text again in another kind without a second copy of it.
TEST_F(ConverterStateTest, ItsOwnTextIsReadAgainInPlace)
{
    converter.parse(std::string("10,11,12,7"), Dec, ",");
    const char* const storage = converter.text().data();
    converter.parse(converter.text(), Oct, ",");
    EXPECT_EQ(converter.text(), "10,11,12,7");
    EXPECT_EQ(converter.text().data(), storage);
    EXPECT_EQ(values(), (ValueList { 8, 9, 10, 7 }));
}

TEST(CopyValuesTest, FromANewConverterEmptiesTheDestination)
{
    const RadixConverter converter;
    ValueList destination { 1, 2, 3 };
    converter.copyValues(destination);
    EXPECT_TRUE(destination.empty());
}

TEST(ParseStreamTest, StreamAtItsEndGivesAnEmptyListAndStaysFailed)
{
    std::istringstream input("5");
    input.get();
    input.get(); // reading past the end sets eofbit and failbit
    RadixConverter converter;
    converter.parseStream(input, Dec, ",");
    // Starts with an element, so an empty result shows that the copy cleared it.
    ValueList values { 1 };
    EXPECT_TRUE(converter.copyValues(values).empty());
    EXPECT_EQ(input.rdstate(), std::ios::eofbit | std::ios::failbit);
}

TEST(ParseStreamTest, TakesEveryCharacterAndEndsAtEndOfStream)
{
    std::istringstream input("1,2\n");
    RadixConverter converter;
    // The newline is no delimiter here, so it belongs to the last token, which still reads as 2.
    converter.parseStream(input, Dec, ",");
    ValueList values;
    EXPECT_EQ(converter.copyValues(values), (ValueList { 1, 2 }));
    EXPECT_EQ(input.rdstate(), std::ios::eofbit | std::ios::failbit);
}

TEST(ParseStreamTest, KeepsWhiteSpaceInsideTokens)
{
    // Skipping white space would make "11" and so 3 of the single token.
    std::istringstream input("1\n1");
    RadixConverter converter;
    converter.parseStream(input, Bin, ",");
    ValueList values;
    EXPECT_EQ(converter.copyValues(values), (ValueList { 0 }));
}

TEST(ParseStreamTest, ReadsTextsLongerThanAnyBufferWhole)
{
    std::string text;
    for (int i = 0; i < 60000; ++i)
        text += std::to_string(i) + ",";
    std::istringstream input(text);
    RadixConverter converter;
    converter.parseStream(input, Dec, ",");

    ValueList values;
    converter.copyValues(values);
    ASSERT_EQ(values.size(), 60000u);
    // Each value equals its index, so a piece lost or read twice between buffers would show at the
    // first wrong position.
    for (std::uint32_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(values[i], i);
}

} // namespace
