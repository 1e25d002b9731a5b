#pragma once

#include "ByteStreams.h"
#include "LineCounter.h"

#include <engine/TokenScanner.h>
#include <engine/ValueList.h>

#include <cstdint>
#include <string>
#include <string_view>

// One row per value with its forms in all four bases, decimal, hexadecimal,
// octal and binary, under a header line. As a table the forms are
// right-aligned in columns wide enough for any value; as comma-separated
// values each row starts with the file, line, column and source text of the
// value's token, whose first TokenScanner::defaultLongTokenBytes bytes are
// kept, followed by "..." when it is longer. The forms are the engine's.
class TableOutput {
public:
    TableOutput(bool csv, ByteSink& out);

    void addRow(std::uint32_t value);
    void addCsvRow(std::string_view file, TextPosition where, const ScannedToken& token);

    // Writes the rows added since the last flush.
    void flush();

private:
    void appendForm(std::uint32_t value, RadixKind kind);
    void appendField(std::string_view text);
    void rowDone();

    ByteSink& m_out;
    std::string m_text;
    ValueList m_one = ValueList(1);
};
