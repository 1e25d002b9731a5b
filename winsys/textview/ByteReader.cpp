#include "textview/ByteReader.h"

char ByteReader::fetch(std::size_t offset) const
{
    // A text in one run has nothing more to fetch.
    if (!m_table || offset >= m_size)
        return '\0';
    const PieceTable::Span span = m_table->pieceAt(offset);
    m_pieceStart = span.start;
    m_piece = span.bytes;
    return m_piece[offset - m_pieceStart];
}
