#pragma once

#include <corvane/ByteStreams.h>
#include "ValueForm.h"

#include <engine/ValueList.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The values in one form joined by a separator, written in batches. In the
// engine's own forms of a 32-bit word the engine's list writer writes each
// batch, so the whole output is what RadixConverter::format gives for the
// list of all values added, and so is a batch of the 64-bit word's plain
// forms whose values all fit 32 bits; the other forms are written by the
// form's own batch writer, from the last value to the first, with no pass
// for their lengths.
class JoinedOutput {
public:
    JoinedOutput(const ValueForm& form, std::string separator, ByteSink& out);

    void add(std::uint64_t value)
    {
        m_values.push_back(value);
        if (m_values.size() == m_batchSize)
            flush();
    }

    // add for each of count values, in bulk.
    void add(const std::uint64_t* values, std::size_t count)
    {
        while (count != 0) {
            const std::size_t taken = std::min(count, m_batchSize - m_values.size());
            m_values.insert(m_values.end(), values, values + taken);
            values += taken;
            count -= taken;
            if (m_values.size() == m_batchSize)
                flush();
        }
    }

    // Writes the values added since the last flush.
    void flush();

    // Writes the values held, then lets the next ones follow values written
    // elsewhere: the text from now on starts with a separator.
    void startPart()
    {
        flush();
        m_wroteAny = true;
    }

    // Ends the output: the values still held, and a line feed when anything
    // was written and finalNewline asks for one.
    void finish(bool finalNewline);

    // For a separator of one line feed and an output that ends with one: each
    // batch goes out with the line feed after its last value, the same bytes
    // in all, so that a terminal shows each value's line as it is flushed.
    void endLinesAtOnce() { m_linesAtOnce = true; }

private:
    // Engine32OrForms: the 64-bit word's plain forms, which are the 32-bit
    // word's for values below 2^32, so that a batch of such values is written
    // by the engine's 32-bit writer.
    enum class Writer { Engine32, Forms, Engine32OrForms };

    char* textOfSize(std::size_t size);

    ValueForm m_form;
    Writer m_writer;
    std::string m_separator;
    ByteSink& m_out;
    std::size_t m_batchSize;
    std::vector<std::uint64_t> m_values;
    ValueList m_narrow; // the batch as the engine's 32-bit writer takes it
    std::unique_ptr<char[]> m_text;
    std::size_t m_textCapacity = 0;
    bool m_wroteAny = false;
    bool m_linesAtOnce = false;
};
