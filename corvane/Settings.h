#pragma once

#include <engine/RadixKind.h>

#include <cstddef>
#include <string>
#include <vector>

// What a reported token does, as numfmt's --invalid has it.
enum class InvalidPolicy {
    Warn,   // report it and go on; the run still succeeds
    Fail,   // report it and go on; the run fails at the end
    Abort,  // report it and stop at once
    Ignore, // say nothing
};

enum class Layout {
    Joined, // the values in the target base, joined by the separator
    Table,  // one aligned row per value, in all four bases, under a header
    Csv,    // the table with each token's source text and place, as comma-separated values
};

struct Settings {
    RadixKind from = Hex;
    RadixKind to = Dec;
    std::string delimiters = ",; :h\t\r\n";
    std::string separator = "\n";
    Layout layout = Layout::Joined;
    InvalidPolicy invalid = InvalidPolicy::Warn;
    std::vector<std::string> files; // empty: standard input
    std::size_t chunkSize = 64 * 1024;
};
