/*
 * Turns random lists into text of one kind and parses it back with a second converter, expecting
 * the same list. The values reach the writing converter as decimal text, so a failure can also
 * come from decimal parsing.
 */
#include <engine/RadixConverter.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Random values of every magnitude, with the extremes mixed in.
ValueList randomValues(std::mt19937& random, std::size_t count)
{
    std::uniform_int_distribution<int> width(0, 32);
    std::uniform_int_distribution<std::uint32_t> any;
    ValueList values;
    for (std::size_t i = 0; i < count; ++i) {
        const int bits = width(random);
        // Width 32 skips the mask because shifting a 32-bit 1u by 32 is undefined; width 3 gives
        // mask 7, so 0 to 7.
        std::uint32_t value = bits == 32 ? any(random) : any(random) & ((1u << bits) - 1);
        if (i % 17 == 0)
            value = i % 34 == 0 ? 0u : 0xFFFFFFFFu;
        values.push_back(value);
    }
    return values;
}

std::string decimalList(const ValueList& values)
{
    std::string text;
    for (std::uint32_t value : values)
        text += std::to_string(value) + ",";
    return text;
}

class RoundTripTest : public testing::TestWithParam<RadixKind> { };

TEST_P(RoundTripTest, TextWrittenWithTheProgramSeparatorReadsBackAsTheSameList)
{
    const RadixKind kind = GetParam();
    std::mt19937 random(20240611u + static_cast<unsigned>(kind));
    for (int round = 0; round < 50; ++round) {
        // Round 0 covers the empty list and round 49 has 343 values.
        const ValueList values = randomValues(random, static_cast<std::size_t>(round) * 7);
        RadixConverter writer;
        writer.parse(decimalList(values), Dec, ",");
        const std::string text = writer.format(kind, "; ");

        RadixConverter reader;
        // Both characters of "; " are delimiters here, and a run of delimiters yields no empty
        // token.
        reader.parse(text, kind, ",; :h");
        ValueList readBack;
        ASSERT_EQ(reader.copyValues(readBack), values) << "text: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, RoundTripTest, testing::Values(Dec, Hex, Oct, Bin));

} // namespace
