/*
 * Builds the benchmarks' texts by appending whole values until the size asked for is reached or
 * just passed, and reads the process's peak memory.
 */
#include "SampleTexts.h"

#include <sys/resource.h>

std::string convertedLine(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + 16);
    // Starts at 0xFA1E1FAC and steps as hexValues does, wrapping at 32 bits, so both give the same
    // values in the same order.
    for (unsigned value = 4196278188u; text.size() < bytes; value = value * 1664525u + 1013904223u) {
        if (!text.empty())
            text += "; ";
        text += std::to_string(value);
    }
    return text;
}

std::string hexValues(std::size_t bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes + 16);
    unsigned value = 0xFA1E1FAC;
    for (unsigned i = 1; text.size() < bytes; ++i, value = value * 1664525u + 1013904223u) {
        for (int shift = 28; shift >= 0; shift -= 4)
            text += digits[(value >> shift) & 0xF];
        text += i % 8 == 0 ? "\n" : ", ";
    }
    return text;
}

std::string shortLines(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + 32);
    while (text.size() < bytes)
        text += "FA1E1FAC, FA1E1FAD, 2A\n";
    return text;
}

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
