#pragma once

#include <corvane/ByteStreams.h>
#include "PartRing.h"
#include "Settings.h"

#include <engine/DelimiterMask.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Reads the inputs one after the other into the ring's parts, each part
// ending after a delimiter, so that it holds whole tokens, or at the input's
// end: the bytes of a token that a read leaves unfinished start the next
// part. A token that fills a whole part goes out in pieces. Each part comes
// with the line it starts on, counted here when places are wanted.
//
// It runs on a thread of its own; a read that waits for a pipe or a
// terminal ends when the run stops.
class ReadAhead {
public:
    ReadAhead(const Settings& settings, ByteSource& standardInput, bool countLines, std::size_t partSize,
              std::shared_ptr<PartRing> ring);

    // Reads every input, then closes the ring; stops early when the ring does.
    void run();

private:
    struct Lines {
        std::uint64_t line = 1;
        std::uint64_t lineStart = 0;
    };

    struct Filled {
        std::size_t size; // of the bytes in the buffer
        bool end;         // the input ended, or a read failed
        bool delimited;   // the bytes read hold a delimiter
    };

    bool readInput(std::size_t input);
    bool readParts(std::size_t input, ByteSource& source);
    Filled fill(ByteSource& source, Part& part, std::string_view carried, int& error);
    std::size_t cutOf(const Filled& filled, const char* data) const;
    std::size_t describe(Part& part, const Filled& filled, std::uint64_t offset, bool& inToken);
    std::size_t readInto(ByteSource& source, Part& part, std::size_t from, int& error);
    void count(const char* data, std::size_t size, std::uint64_t offset);
    PartStart startAt(std::uint64_t offset) const { return { offset, m_lines.line, m_lines.lineStart }; }
    bool publishEnd(std::size_t input, int readError, std::exception_ptr fault);

    std::vector<Input> m_inputs;
    ByteSource& m_standardInput;
    DelimiterMask m_delimiters;
    bool m_countLines;
    std::size_t m_partSize;
    std::shared_ptr<PartRing> m_ring;
    Lines m_lines;
};
