#include "SampleTexts.h"

#include <sys/resource.h>

std::string convertedLine(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + 16);
    for (unsigned value = 4196278188u; text.size() < bytes; value = value * 1664525u + 1013904223u) {
        if (!text.empty())
            text += "; ";
        text += std::to_string(value);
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
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
