#include "TableOutput.h"

#include <engine/ValueText.h>

#include <array>

namespace {

struct Column {
    RadixKind kind;
    const char* name;
    std::size_t width; // of the longest form
};

constexpr std::array<Column, 4> columns = { {
    { Dec, "dec", 10 },
    { Hex, "hex", 10 },
    { Oct, "oct", 12 },
    { Bin, "bin", 32 },
} };

constexpr std::size_t columnGap = 2;
constexpr std::size_t flushBytes = 64 * 1024;

} // namespace

TableOutput::TableOutput(bool csv, ByteSink& out)
    : m_out(out)
{
    if (csv) {
        m_text = "file,line,column,source";
        for (const Column& column : columns)
            m_text += std::string(",") + column.name;
    } else {
        for (const Column& column : columns) {
            const std::string name = column.name;
            m_text.append(column.width - name.size() + (m_text.empty() ? 0 : columnGap), ' ');
            m_text += name;
        }
    }
    m_text += '\n';
}

void TableOutput::addRow(std::uint32_t value)
{
    for (const Column& column : columns) {
        const std::size_t length = valuetext::length(value, column.kind);
        m_text.append(column.width - length + (column.kind == Dec ? 0 : columnGap), ' ');
        appendForm(value, column.kind);
    }
    rowDone();
}

void TableOutput::addCsvRow(std::string_view file, TextPosition where, const ScannedToken& token)
{
    appendField(file);
    m_text += ',' + std::to_string(where.line) + ',' + std::to_string(where.column) + ',';
    // The scanner keeps only the first bytes of a long token; "..." marks the cut, as in reports.
    if (token.length > token.text.size())
        appendField(std::string(token.text) + "...");
    else
        appendField(token.text);
    for (const Column& column : columns) {
        m_text += ',';
        appendForm(token.read.value, column.kind);
    }
    rowDone();
}

void TableOutput::flush()
{
    m_out.write(m_text);
    m_text.clear();
}

void TableOutput::appendForm(std::uint32_t value, RadixKind kind)
{
    m_one[0] = value;
    const std::size_t at = m_text.size();
    m_text.resize(at + valuetext::length(value, kind));
    // An empty separator that still points somewhere: it is handed to memcpy.
    valuetext::writeJoined(m_text.data() + at, m_text.data() + m_text.size(), m_one, kind, std::string_view(""));
}

// A field with a comma, quote or line break is quoted, its quotes doubled.
void TableOutput::appendField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        m_text += text;
        return;
    }
    m_text += '"';
    for (char c : text) {
        if (c == '"')
            m_text += '"';
        m_text += c;
    }
    m_text += '"';
}

void TableOutput::rowDone()
{
    m_text += '\n';
    if (m_text.size() >= flushBytes)
        flush();
}
