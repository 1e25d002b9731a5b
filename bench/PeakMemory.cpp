// Parses a 100 MB text of hexadecimal literals once and prints how much the
// peak resident size grew, next to the size of the text's copy and of the
// value list, and how many allocations the parse made.

#include <engine/RadixConverter.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <sys/resource.h>

namespace {

// Both counters only grow, so main takes the difference of two readings to get the share of the
// parse.
std::size_t allocationCount = 0;
std::size_t allocatedBytes = 0;

long peakResidentKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in KiB. It is the highest size so far and does not fall when memory is
    // freed.
    return usage.ru_maxrss;
}

} // namespace

// Replaces the global operator new, so allocations made by the standard containers are counted
// too. The default array form also ends up here.
void* operator new(std::size_t size)
{
    ++allocationCount;
    allocatedBytes += size;
    // malloc may return null for a size of 0, but operator new must return a valid pointer, so one
    // byte is asked for.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// Memory from the operator new above comes from malloc, so it has to go back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main()
{
    constexpr std::size_t textSize = 100'000'000;

    // Written into storage reserved once, so making the text never holds two copies.
    std::string text;
    // The last literal may start at 99,999,999 characters and adds at most 12 (0x, eight digits, a
    // comma and a space), so 16 spare bytes prevent a reallocation.
    text.reserve(textSize + 16);
    std::mt19937 random(12345u);
    std::uniform_int_distribution<int> width(1, 32);
    std::uniform_int_distribution<std::uint32_t> any;
    while (text.size() < textSize) {
        const int bits = width(random);
        const std::uint32_t value = bits == 32 ? any(random) : any(random) & ((1u << bits) - 1);
        char literal[16] = "0x";
        char* end = std::to_chars(literal + 2, literal + sizeof literal, value, 16).ptr;
        *end++ = ',';
        *end++ = ' ';
        text.append(literal, end);
    }

    RadixConverter converter;
    // Read after the text and the converter are made, so that neither counts as growth.
    const long before = peakResidentKiB();
    const std::size_t allocationsBefore = allocationCount;
    const std::size_t bytesBefore = allocatedBytes;
    converter.parse(text, Hex, ",; :h");
    const std::size_t allocations = allocationCount - allocationsBefore;
    const std::size_t bytes = allocatedBytes - bytesBefore;
    const long after = peakResidentKiB();

    // Copied out only after the last readings, since this second list would otherwise add to the
    // peak and the counts.
    ValueList values;
    converter.copyValues(values);
    const double mb = 1e6;
    const double listBytes = static_cast<double>(values.size() * sizeof(std::uint32_t));
    const double growth = static_cast<double>(after - before) * 1024.0;
    std::printf("text: %.1f MB, %zu literals\n", static_cast<double>(text.size()) / mb, values.size());
    std::printf("text copy + value list: %.1f MB\n", (static_cast<double>(text.size()) + listBytes) / mb);
    std::printf("peak RSS before parse: %.1f MB, after: %.1f MB, growth: %.1f MB\n",
                static_cast<double>(before) * 1024.0 / mb, static_cast<double>(after) * 1024.0 / mb, growth / mb);
    std::printf("growth beyond text copy + value list: %.2f MB\n",
                (growth - static_cast<double>(text.size()) - listBytes) / mb);
    std::printf("allocations during parse: %zu, %.1f MB in all\n", allocations, static_cast<double>(bytes) / mb);
    return 0;
}
