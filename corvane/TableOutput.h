#pragma once

#include <corvane/ByteStreams.h>
#include "FormStyle.h"
#include "LineCounter.h"
#include "ValueForm.h"

#include <engine/TokenScanner.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One row per value with its forms in all four bases, decimal, hexadecimal,
// octal and binary, under a header line, and a signed decimal column after
// the decimal one when asked. As a table the forms are right-aligned in
// columns wide enough for any value of the word; as comma-separated values
// each row starts with the file, line, column and source text of the value's
// token, whose first TokenScanner::defaultLongTokenBytes bytes are kept,
// followed by "..." when it is longer, and ends with the token's status:
// empty when it read cleanly, else the reason its report gives.
//
// Rows are kept in batches and each batch is written from its last row to
// its first, every row right to left, so that the forms' wide stores land on
// text that is written after them, and no form's length is needed before it
// is written. The last line feed written is held back until the next rows or
// the end.
class TableOutput {
public:
    // delimiters are the scanner's, NUL among them.
    TableOutput(bool csv, unsigned bits, bool twosComplement, const FormStyle& style, std::string_view delimiters,
                ByteSink& out);

    void addRow(std::uint64_t value)
    {
        m_values.push_back(value);
        m_textBytes += m_rowWidth;
        if (m_textBytes >= flushBytes)
            flush();
    }

    // addRow for each of count values, in bulk, flushing where it would.
    void addRows(const std::uint64_t* values, std::size_t count)
    {
        while (count != 0) {
            const std::size_t untilFlush = (flushBytes - m_textBytes + m_rowWidth - 1) / m_rowWidth;
            const std::size_t taken = std::min(count, untilFlush);
            m_values.insert(m_values.end(), values, values + taken);
            m_textBytes += taken * m_rowWidth;
            values += taken;
            count -= taken;
            if (m_textBytes >= flushBytes)
                flush();
        }
    }

    // The file that the comma-separated rows from now on come from.
    void startFile(std::string_view file);

    // The chunk of text that the next tokens lie in, most of them: a chunk
    // without a byte that needs quotes spares each of them the check.
    void startChunk(std::string_view chunk);
    void addCsvRow(TextPosition where, const ScannedToken& token, std::string_view status);

    // Writes the rows added since the last flush.
    void flush();

    // Writes the rows held, then lets the next ones follow the header or rows
    // written elsewhere: the text from now on starts with a line feed and
    // holds its last one back as before.
    void startPart()
    {
        flush();
        m_lead.assign(1, '\n');
    }

    // The header line, without its line feed.
    const std::string& header() const { return m_header; }

    // Writes what is still held, the last line feed only when finalNewline asks for it.
    void finish(bool finalNewline);

private:
    struct Column {
        const char* name;
        ValueForm form;
        std::size_t width;   // of the longest form, in bytes
        std::size_t columns; // of the longest form, in characters, as the table aligns it
    };

    // A comma-separated row: its source field, and its forms when they are
    // quoted, are kept as text.
    struct CsvRow {
        std::uint64_t value;
        std::uint64_t line;
        std::uint64_t column;
        std::size_t fields; // where its text fields start in m_fields
        std::size_t fieldsLength;
        std::string_view status;
    };

    static constexpr std::size_t flushBytes = 64 * 1024;

    char* textOfSize(std::size_t size);
    char* writeTableRow(char* end, std::uint64_t value) const;
    char* writeCsvRow(char* end, const CsvRow& row) const;
    void emit(char* text, std::size_t size);

    bool m_csv;
    std::vector<Column> m_columns;
    ByteSink& m_out;
    std::string m_header;
    std::string m_lead; // what goes before the next rows: the header, then the held line feed
    std::size_t m_rowWidth = 0; // a table's row, or the most a comma-separated row's forms take
    std::vector<std::size_t> m_fieldWidths; // of a table's columns with the gap before them, in characters
    bool m_multiByteForms = false;          // a group separator of several bytes to a character
    bool m_enginesForms = false;            // the engine's forms of a 32-bit word, unsigned
    std::size_t m_storeBytes = 0;           // before its end, that a column's form stores to
    std::array<std::size_t, 4> m_enginesWidths {}; // m_fieldWidths then, by kind
    bool m_quoteForms = false;
    std::vector<char> m_formScratch;

    std::vector<std::uint64_t> m_values;
    std::string m_quotedInTokens; // the bytes that need quotes and are no delimiters
    std::string_view m_chunk;
    bool m_chunkHoldsQuoted = true;
    std::string m_fileText;  // the file's field, after padding bytes
    std::string_view m_file; // the file's field in m_fileText
    std::vector<CsvRow> m_rows;
    std::unique_ptr<char[]> m_fields;
    std::size_t m_fieldsSize = 0;
    std::size_t m_fieldsCapacity = 0;
    std::size_t m_textBytes = 0; // of the rows kept, at most

    std::unique_ptr<char[]> m_text;
    std::size_t m_textCapacity = 0;
};
