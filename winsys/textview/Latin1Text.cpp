/*
 * Turns a byte range of a piece table into a QString, span by span, and a QString back into single
 * bytes.
 */
#include "Latin1Text.h"

#include <QLatin1String>

#include <algorithm>

QString latin1Text(const PieceTable& text, std::size_t from, std::size_t to)
{
    to = std::min(to, text.size());
    from = std::min(from, to);
    const PieceTable::Span first = text.pieceAt(from);
    // When one piece holds the whole range, it converts without a loop. At the end of the text the
    // span is empty and starts there, so 0 <= 0 holds.
    if (to - first.start <= first.bytes.size())
        return QString::fromLatin1(first.bytes.data() + (from - first.start), static_cast<qsizetype>(to - from));
    QString result;
    result.reserve(static_cast<qsizetype>(to - from));
    text.forEachSpan(from, to, [&result](std::string_view span) {
        result.append(QLatin1String(span.data(), static_cast<qsizetype>(span.size())));
    });
    return result;
}

std::string latin1Bytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() == 0)
            break;
        bytes += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
    }
    return bytes;
}
