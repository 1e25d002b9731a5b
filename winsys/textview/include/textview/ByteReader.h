#pragma once

#include "PieceTable.h"

#include <cstddef>
#include <string>
#include <string_view>

// Reads the bytes of a text by offset, whether it lies in one run of memory
// or in the pieces of a table. It keeps the piece it read last, so reading
// on or back from an offset costs about as much as indexing a string; only a
// step into another piece looks the offset up in the table. A reader must not
// outlive an edit of its table.
class ByteReader {
public:
    // Implicit, so that a string or a table goes where a reader is read.
    ByteReader(std::string_view text)
        : m_size(text.size())
        , m_piece(text)
    {
    }
    ByteReader(const std::string& text)
        : ByteReader(std::string_view(text))
    {
    }
    ByteReader(const PieceTable& table)
        : m_table(&table)
        , m_size(table.size())
    {
    }

    std::size_t size() const { return m_size; }

    // The byte at offset, which must be below size().
    char operator[](std::size_t offset) const
    {
        const std::size_t inside = offset - m_pieceStart;
        if (inside < m_piece.size())
            return m_piece[inside];
        return fetch(offset);
    }

    // The bytes from offset, below size(), to the end of the piece that
    // holds them: a run to read in a tight loop.
    std::string_view runFrom(std::size_t offset) const
    {
        if (offset - m_pieceStart >= m_piece.size())
            fetch(offset);
        return m_piece.substr(offset - m_pieceStart);
    }

private:
    char fetch(std::size_t offset) const;

    const PieceTable* m_table = nullptr;
    std::size_t m_size = 0;
    // The piece read last, which the const readers move on.
    mutable std::size_t m_pieceStart = 0;
    mutable std::string_view m_piece;
};
