#include "Kernels.h"
#include "PlainForm.h"

#include <engine/ValueText.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using kernels::KernelSet;

// Each value of every digit count in every base: the powers of 2, 8, 10 and
// 16 and their neighbours, 0 and the largest value among random ones.
std::vector<std::uint32_t> edgeValues()
{
    std::vector<std::uint32_t> values = { 0, 1, 2, std::numeric_limits<std::uint32_t>::max(),
                                          std::numeric_limits<std::uint32_t>::max() - 1 };
    for (const std::uint64_t base : { 2u, 8u, 10u, 16u }) {
        for (std::uint64_t power = base; power <= 0xFFFFFFFFu; power *= base) {
            values.push_back(static_cast<std::uint32_t>(power - 1));
            values.push_back(static_cast<std::uint32_t>(power));
            if (power < 0xFFFFFFFFu)
                values.push_back(static_cast<std::uint32_t>(power + 1));
        }
    }
    return values;
}

std::string randomSeparator(std::mt19937& random, std::size_t length)
{
    // Bytes that look like digits, prefixes and NUL too, so that a separator
    // taken for part of a form or cut short shows.
    static constexpr char bytes[] = { '\0', '0', '1', '9', 'x', 'f', ';', ' ', ',', '\n', '\xff' };
    std::string separator;
    for (std::size_t i = 0; i < length; ++i)
        separator += bytes[random() % sizeof bytes];
    return separator;
}

class JoinedWritersTest : public testing::TestWithParam<const KernelSet*> {
protected:
    void SetUp() override
    {
        if (!kernels::runs(GetParam()->needs))
            GTEST_SKIP() << "the processor does not run this writer";
    }

    // Writes into the middle of a buffer whose bytes around the text are
    // marked, and checks that they stay so.
    static std::string written(const KernelSet* set, const std::vector<std::uint32_t>& values, RadixKind kind,
                               const std::string& separator)
    {
        constexpr std::size_t margin = 64;
        const std::size_t size = valuetext::joinedLength(values, kind, separator.size());
        std::string buffer(margin + size + margin, '#');
        char* const out = buffer.data() + margin;
        valuetext::joined::write(set->write, out, out + size, values, kind, separator);
        EXPECT_EQ(buffer.substr(0, margin), std::string(margin, '#')) << "stored before the text";
        EXPECT_EQ(buffer.substr(margin + size), std::string(margin, '#')) << "stored after the text";
        return buffer.substr(margin, size);
    }
};

// Long lists of random values of every bit width, with the edge values among
// them, and random separators of every length the writers treat apart:
// stored with the form, stored sixteen bytes at once, or copied.
TEST_P(JoinedWritersTest, LongListsEqualThePlainForms)
{
    std::mt19937 random(7u);
    const std::vector<std::uint32_t> edges = edgeValues();
    for (std::size_t separatorLength = 0; separatorLength <= 20; ++separatorLength) {
        std::vector<std::uint32_t> values;
        for (int i = 0; i < 3000; ++i) {
            const auto width = random() % 33;
            const auto any = static_cast<std::uint32_t>(random());
            values.push_back(i % 5 == 0 ? edges[random() % edges.size()] : width == 32 ? any : any & ((1u << width) - 1));
        }
        const std::string separator = randomSeparator(random, separatorLength);
        for (const RadixKind kind : { Dec, Hex, Oct, Bin })
            ASSERT_EQ(written(GetParam(), values, kind, separator), plainJoined(values, kind, separator))
                << "kind " << static_cast<unsigned>(kind) << " separator length " << separatorLength;
    }
}

// Short lists, down to a single value, where the text ends before a wide
// store would and the writers finish with exact copies.
TEST_P(JoinedWritersTest, ShortListsEqualThePlainForms)
{
    std::mt19937 random(11u);
    const std::vector<std::uint32_t> edges = edgeValues();
    for (std::size_t count = 1; count <= 12; ++count) {
        for (const std::size_t separatorLength : { 0u, 1u, 2u, 4u, 5u, 6u, 7u, 16u, 17u }) {
            for (int round = 0; round < 20; ++round) {
                std::vector<std::uint32_t> values;
                for (std::size_t i = 0; i < count; ++i)
                    values.push_back(edges[random() % edges.size()]);
                const std::string separator = randomSeparator(random, separatorLength);
                for (const RadixKind kind : { Dec, Hex, Oct, Bin })
                    ASSERT_EQ(written(GetParam(), values, kind, separator), plainJoined(values, kind, separator))
                        << "kind " << static_cast<unsigned>(kind) << " count " << count << " separator length "
                        << separatorLength;
            }
        }
    }
}

// Every value of one digit count after another, so that each length's
// shuffle and each power of the base is met next to each other length.
TEST_P(JoinedWritersTest, EveryEdgeValueNextToEveryOther)
{
    const std::vector<std::uint32_t> edges = edgeValues();
    std::vector<std::uint32_t> values;
    for (const std::uint32_t first : edges) {
        for (const std::uint32_t second : edges) {
            values.push_back(first);
            values.push_back(second);
        }
    }
    for (const std::string separator : { "", "; ", "<-->", "-------" })
        for (const RadixKind kind : { Dec, Hex, Oct, Bin })
            ASSERT_EQ(written(GetParam(), values, kind, separator), plainJoined(values, kind, separator))
                << "kind " << static_cast<unsigned>(kind) << " separator \"" << separator << "\"";
}

std::vector<const KernelSet*> everySet()
{
    std::vector<const KernelSet*> sets;
    for (const KernelSet& set : kernels::all())
        sets.push_back(&set);
    return sets;
}

INSTANTIATE_TEST_SUITE_P(Writers, JoinedWritersTest, testing::ValuesIn(everySet()),
                         [](const testing::TestParamInfo<const KernelSet*>& set) { return std::string(set.param->name); });

} // namespace
