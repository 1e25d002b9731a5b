#include "Kernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The count of exceeded bounds that list lengths rest on, by every way the
// processor runs, against a loop over pairs, for lists of every length near
// the register widths and bounds at and around the values in them.
TEST(JoinedLengthsTest, EveryWayCountsTheExceededBoundsOfAPlainLoop)
{
    std::mt19937 random(5u);
    const std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    const std::vector<std::uint32_t> bounds = { 0, 0, 9, 15, 99, 0x7FFFFFFFu, 0x80000000u, 999999999, largest - 1, largest, 7 };
    for (std::size_t count = 0; count <= 40; ++count) {
        std::vector<std::uint32_t> values;
        for (std::size_t i = 0; i < count; ++i) {
            const auto any = static_cast<std::uint32_t>(random());
            values.push_back(i % 3 == 0 ? bounds[random() % bounds.size()] + (any & 1u) : any >> (random() % 32));
        }
        for (std::size_t limitCount = 0; limitCount <= bounds.size(); ++limitCount) {
            std::size_t expected = 0;
            for (const std::uint32_t value : values)
                for (std::size_t k = 0; k < limitCount; ++k)
                    expected += value > bounds[k] ? 1u : 0u;
            for (const kernels::KernelSet* set : kernels::runnable())
                EXPECT_EQ(set->exceededBounds(values.data(), count, bounds.data(), limitCount), expected) << set->name;
        }
    }
}

} // namespace
