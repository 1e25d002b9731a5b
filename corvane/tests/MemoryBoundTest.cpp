#include "ParallelConversion.h"
#include <corvane/Program.h>
#include "ProgramRun.h"

#include <testing/AllocationLimit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Every allocation of this program is counted (corvane::counted_allocations),
// so that a test sees the most bytes held at once, and can make those of
// other threads fail.
namespace {

// The workers' batches fail from this size on; the reader needs none so large.
constexpr std::size_t failingSize = 1024;

// Standard input and output that keep only a digest of the output, which may be large.
class Digest : public ByteSink {
public:
    void write(std::string_view bytes) override
    {
        size += bytes.size();
        for (const char c : bytes)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }
    std::uint64_t hash = 0xcbf29ce484222325u;
    std::size_t size = 0;
};

class Text : public ByteSink {
public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

struct CountedRun {
    int status = -1;
    std::size_t outSize = 0;
    std::uint64_t outHash = 0;
    std::string err;
    std::size_t peakBytes = 0; // held at once during the run, beyond what was held before it
};

CountedRun runCounted(std::vector<std::string> args, unsigned jobs, std::string_view input = {})
{
    args.push_back("--jobs=" + std::to_string(jobs));
    TextSource in(input);
    Digest out;
    Text err;
    err.text.reserve(1 << 16);
    ProgramStreams streams { in, out, err };
    const std::size_t before = AllocationLimit::heldBytes();
    AllocationLimit::forgetPeak();
    CountedRun run;
    run.status = runProgram(args, streams);
    run.peakBytes = AllocationLimit::peakHeldBytes() - before;
    run.outSize = out.size;
    run.outHash = out.hash;
    run.err = err.text;
    return run;
}

void expectSame(const CountedRun& many, const CountedRun& one)
{
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.outSize, one.outSize);
    EXPECT_EQ(many.outHash, one.outHash);
    EXPECT_EQ(many.err, one.err);
}

std::string hexLiterals(std::size_t count, bool withBad)
{
    std::mt19937 random(5);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += withBad && random() % 1000 == 0 ? "zz" : std::to_string(random() % 100000);
        text += '\n';
    }
    return text;
}

// Outputs many thousands of times their input, and plain ones at many more
// jobs than threads are worth: the threads hold no more than the ring's
// bytes and one one-thread conversion's worth for each thread, and the output is one thread's.
TEST(MemoryBoundTest, ThreadsHoldTheRingAndAConversionEach)
{
    const std::string ones = [] {
        std::string text;
        for (int i = 0; i < 1000; ++i)
            text += "1\n";
        return text;
    }();
    const std::string plain = hexLiterals(200000, false);
    struct Case {
        std::vector<std::string> args;
        const std::string* input;
        unsigned jobs;
    };
    const std::vector<Case> cases = {
        { { "-s", std::string(100000, 'x') }, &ones, 4 },
        { { "-s", std::string(100000, 'x'), "--invalid=fail" }, &ones, 16 },
        { { "--bits", "64", "-t", "bin", "--group", "1", "--group-separator", std::string(10000, 'y') }, &ones, 2 },
        { { "--all", "--group", "1", "--group-separator", std::string(1000, 'y') }, &ones, 8 },
        { {}, &plain, 1024 },
        { { "--all", "--csv" }, &plain, 64 },
    };
    // Thread stacks are not counted; what is small beside them is, within a mebibyte.
    constexpr std::size_t bookkeeping = 1u << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "plain" : c.args[0] + " " + std::to_string(c.args.back().size()) + " at -j" +
                                                    std::to_string(c.jobs));
        const CountedRun one = runCounted(c.args, 1, *c.input);
        const CountedRun many = runCounted(c.args, c.jobs, *c.input);
        expectSame(many, one);
        EXPECT_LE(many.peakBytes,
                  ParallelConversion::ringBytes + (ParallelConversion::maxWorkers + 1) * one.peakBytes + bookkeeping);
    }
}

// A worker that cannot have memory for its batches leaves its part, and
// those after it, to the writer: the run ends as on one thread, saying nothing of it.
TEST(MemoryBoundTest, PartsOfWorkersWithoutMemoryAreConvertedByTheWriter)
{
    const std::string input = hexLiterals(100000, true);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             {}, { "--all" }, { "--all", "--csv" }, { "--invalid=abort" }, { "-s", std::string(3000, ',') } }) {
        SCOPED_TRACE(args.empty() ? "plain" : args[0]);
        const CountedRun one = runCounted(args, 1, input);
        const CountedRun many = [&] {
            const OtherThreadsFail workersFail(failingSize);
            return runCounted(args, 4, input);
        }();
        expectSame(many, one);
    }
}

} // namespace
