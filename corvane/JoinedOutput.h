#pragma once

#include "ByteStreams.h"

#include <engine/RadixKind.h>
#include <engine/ValueList.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The values in one base joined by a separator, written in batches with the
// engine's text forms: the whole output is what RadixConverter::format gives
// for the list of all values added.
class JoinedOutput {
public:
    JoinedOutput(RadixKind kind, std::string separator, ByteSink& out);

    void add(std::uint32_t value)
    {
        m_values.push_back(value);
        if (m_values.size() == m_batchSize)
            flush();
    }

    // Writes the values added since the last flush.
    void flush();

private:
    RadixKind m_kind;
    std::string m_separator;
    ByteSink& m_out;
    std::size_t m_batchSize;
    ValueList m_values;
    std::unique_ptr<char[]> m_text;
    std::size_t m_textCapacity = 0;
    bool m_wroteAny = false;
};
