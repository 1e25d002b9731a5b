#include "TableOutput.h"

#include <engine/ValueText.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t columnGap = 2;
constexpr std::size_t maxNumberLength = 20; // of a line or column number

// The bytes that make a comma-separated field need quotes.
constexpr std::array<bool, 256> quotedBytes = [] {
    std::array<bool, 256> table {};
    for (const char c : { ',', '"', '\r', '\n' })
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool needsQuotes(std::string_view text)
{
    for (char c : text)
        if (quotedBytes[static_cast<unsigned char>(c)])
            return true;
    return false;
}

// The most bytes that writeField writes for a text of size bytes.
constexpr std::size_t fieldRoom(std::size_t size)
{
    return 2 * size + 5;
}

// Whether any byte of word is a comma, quote, carriage return or line feed,
// tested on all its bytes at once.
bool holdsQuotedByte(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - ones) & ~v & (ones << 7)) != 0; };
    return hasZeroByte(word ^ (ones * ',')) || hasZeroByte(word ^ (ones * '"')) || hasZeroByte(word ^ (ones * '\r')) ||
           hasZeroByte(word ^ (ones * '\n'));
}

// Copies eight to sixteen bytes of text to out as two words that may
// overlap, loaded and stored within the text's own bytes; gives the words.
std::pair<std::uint64_t, std::uint64_t> copyTwoWords(char* out, const char* text, std::size_t size)
{
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::memcpy(&first, text, 8);
    std::memcpy(&last, text + size - 8, 8);
    std::memcpy(out, &first, 8);
    std::memcpy(out + size - 8, &last, 8);
    return { first, last };
}

// Copies the size bytes of text to out.
void copyShort(char* out, const char* text, std::size_t size)
{
    if (size >= 8 && size <= 16)
        copyTwoWords(out, text, size);
    else
        std::memcpy(out, text, size);
}

// copyShort that also says whether any of the bytes is a comma, quote or line break.
bool copyAndCheck(char* out, const char* text, std::size_t size)
{
    if (size >= 8 && size <= 16) {
        const auto [first, last] = copyTwoWords(out, text, size);
        return holdsQuotedByte(first) || holdsQuotedByte(last);
    }
    bool quoted = false;
    for (std::size_t i = 0; i < size; ++i) {
        quoted |= quotedBytes[static_cast<unsigned char>(text[i])];
        out[i] = text[i];
    }
    return quoted;
}

// Writes text as a comma-separated field at out, followed by "..." when it
// was cut, and returns its end: quoted, its quotes doubled, when it holds a
// comma, quote or line break. Most fields need no quotes, so the text is
// copied while it is checked, or only copied when it is known to need none.
char* writeField(char* out, std::string_view text, bool cut, bool check = true)
{
    bool quoted = false;
    if (check)
        quoted = copyAndCheck(out, text.data(), text.size());
    else
        copyShort(out, text.data(), text.size());
    char* end = out + text.size();
    if (quoted) {
        end = out;
        *end++ = '"';
        for (char c : text) {
            if (c == '"')
                *end++ = '"';
            *end++ = c;
        }
    }
    if (cut) {
        std::memcpy(end, "...", 3);
        end += 3;
    }
    if (quoted)
        *end++ = '"';
    return end;
}

// Spaces in [from, to), stored 32 bytes at a time from to down, so that up
// to 32 bytes before from are stored to as well. The first store is made
// whatever the gap, so that no branch depends on the length of a form.
void fillSpaces(char* from, char* to)
{
    static constexpr std::array<char, 32> spaces = [] {
        std::array<char, 32> text {};
        text.fill(' ');
        return text;
    }();
    do {
        to -= spaces.size();
        std::memcpy(to, spaces.data(), spaces.size());
    } while (to > from);
}

// A line or column number in decimal, with the 32-bit form where it fits.
char* writeNumberEndingAt(char* end, std::uint64_t number)
{
    if (number <= 0xFFFFFFFFu)
        return valuetext::writeEndingAt(end, static_cast<std::uint32_t>(number), Dec);
    return valuetext::writeEndingAt(end, number, Dec);
}

char* writeText(char* end, std::string_view text)
{
    end -= text.size();
    std::memcpy(end, text.data(), text.size());
    return end;
}

// writeText for a text with at least paddingBytes readable bytes before it:
// a short one is copied as one block that ends with it.
constexpr std::size_t paddingBytes = 16;

char* writePaddedText(char* end, std::string_view text)
{
    if (text.size() > paddingBytes)
        return writeText(end, text);
    std::memcpy(end - paddingBytes, text.data() + text.size() - paddingBytes, paddingBytes);
    return end - text.size();
}

// The bytes of a UTF-8 text that continue a character, which a terminal
// shows in the columns of the byte that began it.
std::size_t continuationBytes(const char* begin, const char* end)
{
    return static_cast<std::size_t>(
        std::count_if(begin, end, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }));
}

// The characters of the longest form: the most digits come with all bits
// set, or with the top bit alone for two's complement.
std::size_t columnsOfLongest(const ValueForm& form)
{
    const unsigned bits = form.bits();
    const std::uint64_t all = bits == 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << bits) - 1;
    std::vector<char> text(form.storeBytes());
    std::size_t columns = 0;
    for (const std::uint64_t value : { all, std::uint64_t { 1 } << (bits - 1) }) {
        char* const end = text.data() + text.size();
        const char* const start = form.writeEndingAt(end, value);
        columns = std::max(columns, static_cast<std::size_t>(end - start) - continuationBytes(start, end));
    }
    return columns;
}

} // namespace

TableOutput::TableOutput(bool csv, unsigned bits, bool twosComplement, const FormStyle& style,
                         std::string_view delimiters, ByteSink& out)
    : m_csv(csv)
    , m_out(out)
{
    // A token holds no delimiter, so only the other bytes that need quotes can make it a quoted field.
    for (const char c : { ',', '"', '\r', '\n' })
        if (delimiters.find(c) == std::string_view::npos)
            m_quotedInTokens += c;
    m_multiByteForms = style.group != 0 &&
                       continuationBytes(style.groupSeparator.data(), style.groupSeparator.data() + style.groupSeparator.size()) != 0;
    const auto add = [&](const char* name, RadixKind kind, bool asSigned) {
        const ValueForm form(kind, asSigned, bits, style);
        const std::size_t characters = m_multiByteForms ? columnsOfLongest(form) : form.maxLength();
        const std::size_t columns = std::max(characters, std::strlen(name));
        // The bytes of a field: its characters, and a byte more for each byte that continues one.
        m_columns.push_back({ name, form, columns + form.maxLength() - characters, columns });
    };
    add("dec", Dec, false);
    if (twosComplement)
        add("signed", Dec, true);
    add("hex", Hex, false);
    add("oct", Oct, false);
    add("bin", Bin, false);

    if (csv) {
        m_lead = "file,line,column,source";
        for (const Column& column : m_columns) {
            m_lead += ',';
            m_lead += column.name;
        }
        m_lead += ",status";
        // A group separator such as a comma makes the forms quoted fields, written when their rows are added.
        m_quoteForms = style.group != 0 && needsQuotes(style.groupSeparator);
        for (const Column& column : m_columns) {
            m_formScratch.resize(std::max(m_formScratch.size(), column.form.storeBytes() + column.width));
            m_rowWidth += m_quoteForms ? 0 : 1 + column.width;
        }
    } else {
        for (const Column& column : m_columns) {
            const std::size_t gap = m_lead.empty() ? 0 : columnGap;
            m_lead.append(column.columns - std::strlen(column.name) + gap, ' ');
            m_lead += column.name;
            m_fieldWidths.push_back(column.columns + gap);
            m_rowWidth += column.width + gap;
        }
        m_rowWidth += 1;
    }
    m_header = m_lead;
    m_lead += '\n';
    m_enginesForms = bits == 32 && std::all_of(m_columns.begin(), m_columns.end(), [](const Column& column) {
                         return column.form.isEnginesForm();
                     });
    for (const Column& column : m_columns)
        m_storeBytes = std::max(m_storeBytes, column.form.storeBytes());
    if (m_enginesForms && !csv)
        std::copy(m_fieldWidths.begin(), m_fieldWidths.end(), m_enginesWidths.begin());
}

void TableOutput::startChunk(std::string_view chunk)
{
    m_chunk = chunk;
    m_chunkHoldsQuoted = false;
    for (const char c : m_quotedInTokens)
        m_chunkHoldsQuoted = m_chunkHoldsQuoted || std::memchr(chunk.data(), c, chunk.size()) != nullptr;
}

void TableOutput::startFile(std::string_view file)
{
    flush();
    m_fileText.assign(paddingBytes + fieldRoom(file.size()), ' ');
    char* const start = m_fileText.data() + paddingBytes;
    m_file = std::string_view(start, static_cast<std::size_t>(writeField(start, file, false) - start));
}

void TableOutput::addCsvRow(TextPosition where, const ScannedToken& token, std::string_view status)
{
    // The source and any quoted forms, written at the end of m_fields.
    std::size_t room = fieldRoom(token.text.size() + 3);
    if (m_quoteForms)
        room += m_columns.size() * (1 + fieldRoom(m_formScratch.size()));
    if (m_fieldsSize + room > m_fieldsCapacity) {
        // Padding bytes in front, so that every field has them before it.
        const std::size_t capacity = std::max(2 * m_fieldsCapacity, m_fieldsSize + room);
        auto grown = std::make_unique<char[]>(paddingBytes + capacity);
        if (m_fieldsSize != 0)
            std::memcpy(grown.get() + paddingBytes, m_fields.get() + paddingBytes, m_fieldsSize);
        m_fields = std::move(grown);
        m_fieldsCapacity = capacity;
    }
    char* const start = m_fields.get() + paddingBytes + m_fieldsSize;
    // The scanner keeps only the first bytes of a long token; "..." marks the cut, as in reports.
    const bool inChunk = token.text.data() >= m_chunk.data() &&
                         token.text.data() + token.text.size() <= m_chunk.data() + m_chunk.size();
    char* end = writeField(start, token.text, token.length > token.text.size(), m_chunkHoldsQuoted || !inChunk);
    if (m_quoteForms) {
        for (const Column& column : m_columns) {
            char* const formEnd = m_formScratch.data() + m_formScratch.size();
            *end++ = ',';
            end = writeField(end, std::string_view(column.form.writeEndingAt(formEnd, token.read.value), formEnd), false);
        }
    }
    const CsvRow row { token.read.value, where.line, where.column, m_fieldsSize, static_cast<std::size_t>(end - start),
                       status };
    m_fieldsSize += row.fieldsLength;
    // The file, line and column with a comma after each, the comma before the status, the line feed.
    m_textBytes += m_file.size() + 2 * maxNumberLength + 3 + row.fieldsLength + m_rowWidth + status.size() + 2;
    m_rows.push_back(row);
    if (m_textBytes >= flushBytes)
        flush();
}

void TableOutput::flush()
{
    if (m_csv && !m_rows.empty()) {
        char* const text = textOfSize(m_textBytes);
        char* const end = text + m_textBytes;
        char* start = end;
        for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row)
            start = writeCsvRow(start, *row);
        emit(start, static_cast<std::size_t>(end - start));
        m_rows.clear();
        m_fieldsSize = 0;
    } else if (!m_csv && !m_values.empty()) {
        // Rows take their whole width, but for a multi-byte group separator,
        // whose forms with fewer groups take fewer bytes.
        char* const text = textOfSize(m_textBytes);
        char* const end = text + m_textBytes;
        char* start = end;
        for (auto value = m_values.rbegin(); value != m_values.rend(); ++value)
            start = writeTableRow(start, *value);
        assert(start == text || (m_multiByteForms && start > text));
        emit(start, static_cast<std::size_t>(end - start));
        m_values.clear();
    }
    m_textBytes = 0;
}

void TableOutput::finish(bool finalNewline)
{
    flush();
    // The header alone when there were no rows; the held line feed after them.
    if (m_lead.size() > 1)
        m_out.write(std::string_view(m_lead).substr(0, m_lead.size() - 1));
    m_lead.assign(1, '\n');
    if (finalNewline)
        m_out.write(m_lead);
}

// Room for size bytes of text, with room in front for the lead and for the
// stores that go before the first row.
char* TableOutput::textOfSize(std::size_t size)
{
    const std::size_t front = m_lead.size() + m_storeBytes + 32;
    if (front + size > m_textCapacity) {
        m_textCapacity = front + size;
        m_text = std::make_unique_for_overwrite<char[]>(m_textCapacity);
    }
    return m_text.get() + front;
}

char* TableOutput::writeTableRow(char* end, std::uint64_t value) const
{
    *--end = '\n';
    if (m_enginesForms)
        return valuetext::writeAlignedFormsEndingAt(end, static_cast<std::uint32_t>(value), m_enginesWidths);
    for (std::size_t c = m_columns.size(); c-- != 0;) {
        char* const start = m_columns[c].form.writeEndingAt(end, value);
        // A field of so many characters takes a byte more for each byte that continues one.
        const std::size_t continued = m_multiByteForms ? continuationBytes(start, end) : 0;
        end -= m_fieldWidths[c] + continued;
        fillSpaces(end, start);
    }
    return end;
}

char* TableOutput::writeCsvRow(char* end, const CsvRow& row) const
{
    *--end = '\n';
    if (!row.status.empty())
        end = writeText(end, row.status);
    *--end = ',';
    if (m_enginesForms && !m_quoteForms) {
        end = valuetext::writeAllFormsEndingAt(end, static_cast<std::uint32_t>(row.value), ',');
        *--end = ',';
    } else if (!m_quoteForms) {
        for (auto column = m_columns.rbegin(); column != m_columns.rend(); ++column) {
            end = column->form.writeEndingAt(end, row.value);
            *--end = ',';
        }
    }
    end = writePaddedText(end, std::string_view(m_fields.get() + paddingBytes + row.fields, row.fieldsLength));
    *--end = ',';
    end = writeNumberEndingAt(end, row.column);
    *--end = ',';
    end = writeNumberEndingAt(end, row.line);
    *--end = ',';
    return writePaddedText(end, m_file);
}

// Writes the lead and the text but for its last line feed, which is held.
void TableOutput::emit(char* text, std::size_t size)
{
    char* const start = text - m_lead.size();
    std::memcpy(start, m_lead.data(), m_lead.size());
    m_out.write(std::string_view(start, static_cast<std::size_t>(text + size - 1 - start)));
    m_lead.assign(1, '\n');
}
