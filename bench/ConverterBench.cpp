// Throughput of RadixConverter's parse and format on about 10 million
// literals, next to a naive reader and writer doing the same work on the same
// texts. Parse and the end-to-end case count input bytes, format counts output.

#include "BenchTexts.h"
#include "NaiveConverter.h"

#include <engine/RadixConverter.h>
#include <engine/ValueText.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using benchtexts::delimiters;

RadixKind kindOf(const benchmark::State& state)
{
    return static_cast<RadixKind>(state.range(0));
}

void labelKind(benchmark::State& state)
{
    static constexpr const char* names[] = { "Dec", "Hex", "Oct", "Bin" };
    state.SetLabel(names[state.range(0)]);
}

void BM_Parse(benchmark::State& state)
{
    const std::string& text = benchtexts::text(kindOf(state));
    RadixConverter converter;
    converter.parse(text, kindOf(state), delimiters); // the list and text keep their storage from here on
    for (auto _ : state) {
        converter.parse(text, kindOf(state), delimiters);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    labelKind(state);
}

void BM_NaiveParse(benchmark::State& state)
{
    const std::string& text = benchtexts::text(kindOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(naive::parse(text, kindOf(state), delimiters));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    labelKind(state);
}

void BM_Format(benchmark::State& state)
{
    RadixConverter converter;
    converter.parse(benchtexts::text(Dec), Dec, delimiters);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = converter.format(kindOf(state), "; ");
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    labelKind(state);
}

// The writing alone, into a buffer that the first round has paged in: what
// format costs beyond getting a fresh string and measuring the text.
void BM_WriteJoined(benchmark::State& state)
{
    const ValueList& values = benchtexts::values();
    const std::size_t size = valuetext::joinedLength(values, kindOf(state), 2);
    std::vector<char> buffer(size);
    for (auto _ : state) {
        valuetext::writeJoined(buffer.data(), buffer.data() + size, values, kindOf(state), "; ");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    labelKind(state);
}

void BM_NaiveFormat(benchmark::State& state)
{
    const ValueList& values = benchtexts::values();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = naive::format(values, kindOf(state), "; ");
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    labelKind(state);
}

// What the dialog does with a dropped file: read it as Hex, show it as Dec.
void BM_ParseHexFormatDec(benchmark::State& state)
{
    const std::string& text = benchtexts::text(Hex);
    RadixConverter converter;
    converter.parse(text, Hex, delimiters);
    for (auto _ : state) {
        converter.parse(text, Hex, delimiters);
        const std::string output = converter.format(Dec, "; ");
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_NaiveParseHexFormatDec(benchmark::State& state)
{
    const std::string& text = benchtexts::text(Hex);
    for (auto _ : state) {
        const std::string output = naive::format(naive::parse(text, Hex, delimiters), Dec, "; ");
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Every case runs a while before it is timed, so that what the benchmark
// before it left behind (caches, fragmented memory) weighs on neither side.
void settings(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);
}

void allKinds(benchmark::internal::Benchmark* b)
{
    settings(b);
    b->DenseRange(Dec, Bin);
}

BENCHMARK(BM_Parse)->Apply(allKinds);
BENCHMARK(BM_NaiveParse)->Apply(allKinds);
BENCHMARK(BM_Format)->Apply(allKinds);
BENCHMARK(BM_WriteJoined)->Apply(allKinds);
BENCHMARK(BM_NaiveFormat)->Apply(allKinds);
BENCHMARK(BM_ParseHexFormatDec)->Apply(settings);
BENCHMARK(BM_NaiveParseHexFormatDec)->Apply(settings);

// The comparison means something only if both sides compute the same thing.
void checkNaiveAgrees()
{
    for (RadixKind kind : { Dec, Hex, Oct, Bin }) {
        const std::string& full = benchtexts::text(kind);
        const std::string sample = full.substr(0, full.find(' ', 100000));
        RadixConverter converter;
        converter.parse(sample, kind, delimiters);
        ValueList values;
        converter.copyValues(values);
        if (values != naive::parse(sample, kind, delimiters)
            || converter.format(kind, "; ") != naive::format(values, kind, "; ")) {
            std::fprintf(stderr, "the naive converter disagrees with the engine in kind %u\n",
                         static_cast<unsigned>(kind));
            std::exit(1);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    checkNaiveAgrees();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
