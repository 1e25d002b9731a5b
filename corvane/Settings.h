#pragma once

#include "FieldList.h"
#include "FormStyle.h"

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
    Skip,   // say nothing and write nothing for it
};

enum class Layout {
    Joined, // the values in the target base, joined by the separator
    Table,  // one aligned row per value, in all four bases, under a header
    Csv,    // the table with each token's source text, place and status, as comma-separated values
};

// One text to convert: a file ("-" for standard input) or a text given on the command line.
struct Input {
    enum class Kind { File, Text };

    Kind kind = Kind::File;
    std::string content; // the file's name, or the text itself
};

struct Settings {
    RadixKind from = Hex;
    bool fromPrefix = false; // each token's base from its prefix, as C and Python literals have it
    RadixKind to = Dec;
    unsigned bits = 32;
    bool twosComplement = false; // decimal output as two's complement at the word size
    FormStyle style;
    std::string delimiters = ",; :h\t\r\n";
    std::string separator = "\n";
    bool finalNewline = true;
    Layout layout = Layout::Joined;
    // The input as it is, with each token that reads cleanly replaced by its form.
    bool keepText = false;
    FieldList fields; // the tokens of each line to convert
    InvalidPolicy invalid = InvalidPolicy::Warn;
    bool invalidGiven = false; // --invalid was given, which makes --keep-text report
    std::vector<Input> inputs; // in command-line order; none: standard input
    std::size_t chunkSize = 64 * 1024;
    // Threads that convert the input's parts; 1 converts it all on the
    // program's own thread, a chunk at a time as read.
    unsigned jobs = 1;
    bool jobsGiven = false; // --jobs was given; else threads are taken only for a large input
    std::size_t partSize = 0; // bytes of input in a thread's part; 0: chosen by the output's form
    // A terminal reads the output: each chunk's values go out with their line
    // ends, and before the reports that follow them.
    bool linesAtOnce = false;
};
