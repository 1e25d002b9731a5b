#include "Kernels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using kernels::KernelSet;

// The set in use is the one CORVANE_KERNELS names, or else the first of the
// list that the processor runs; each set named is the one taken.
TEST(KernelsTest, TheNamedSetOrElseTheFirstThatRuns)
{
    const char* const named = std::getenv("CORVANE_KERNELS");
    if (named != nullptr && *named != '\0') {
        EXPECT_STREQ(kernels::active().name, named);
    } else {
        EXPECT_STREQ(kernels::active().name, kernels::runnable().back()->name);
    }
    EXPECT_EQ(kernels::chosen(nullptr).name, kernels::runnable().back()->name);
    EXPECT_EQ(kernels::chosen("").name, kernels::runnable().back()->name);
    for (const KernelSet* set : kernels::runnable()) {
        const KernelSet taken = kernels::chosen(set->name);
        EXPECT_EQ(taken.name, set->name);
        EXPECT_EQ(taken.cut, set->cut) << set->name;
        EXPECT_EQ(taken.write, set->write) << set->name;
        EXPECT_EQ(taken.exceededBounds, set->exceededBounds) << set->name;
    }
}

// The list goes from the most the processor must have to nothing, and every
// processor runs its plain end.
TEST(KernelsTest, TheListEndsWithThePlainSet)
{
    ASSERT_FALSE(kernels::all().empty());
    for (std::size_t i = 1; i < kernels::all().size(); ++i)
        EXPECT_GT(kernels::all()[i - 1].needs, kernels::all()[i].needs) << kernels::all()[i].name;
    EXPECT_STREQ(kernels::all().back().name, "plain");
    EXPECT_EQ(kernels::all().back().hexJoin, kernels::HexJoin::Shifts);
    ASSERT_FALSE(kernels::runnable().empty());
    EXPECT_STREQ(kernels::runnable().front()->name, "plain");
}

std::string offered()
{
    std::string names;
    for (const KernelSet* set : kernels::runnable())
        names += (names.empty() ? "" : ", ") + std::string(set->name);
    return names;
}

// A name the build lacks, or a set the processor cannot run, ends the
// program with status 2 and says what the processor runs.
TEST(KernelsTest, RefusesWhatItCannotRun)
{
    for (const char* name : { "avx512", "AVX2", "plain ", "sse" })
        EXPECT_EXIT(kernels::chosen(name), testing::ExitedWithCode(2),
                    std::string("CORVANE_KERNELS=") + name + ": this build has no such kernels; this processor runs "
                        + offered() + "\n")
            << name;
    for (const KernelSet& set : kernels::all()) {
        if (!kernels::runs(set.needs)) {
            EXPECT_EXIT(kernels::chosen(set.name), testing::ExitedWithCode(2),
                        std::string("CORVANE_KERNELS=") + set.name + ": the processor lacks what these kernels need")
                << set.name;
        }
    }
}

} // namespace
