/*
 * Finds where the caret goes for a step by a character or a word, and the run of like bytes around
 * an offset. The functions keep no state and take and give byte offsets from 0 to the size of the
 * text, where a CR LF pair is one step for previous and next.
 */
#include "CaretMoves.h"

namespace {

enum class Kind { Blank, Word, Punctuation };

Kind kindOf(char byte)
{
    const auto c = static_cast<unsigned char>(byte);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        return Kind::Blank;
    // Bytes from 0xC0 up are the accented letters of Latin-1; the signs at 0xD7 and 0xF7 among
    // them count as word bytes too.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0xC0)
        return Kind::Word;
    return Kind::Punctuation;
}

}

namespace CaretMoves {

std::size_t previous(const ByteReader& text, std::size_t offset)
{
    if (offset == 0)
        return 0;
    if (offset >= 2 && text[offset - 1] == '\n' && text[offset - 2] == '\r')
        return offset - 2;
    return offset - 1;
}

std::size_t next(const ByteReader& text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    if (text[offset] == '\r' && offset + 1 < text.size() && text[offset + 1] == '\n')
        return offset + 2;
    return offset + 1;
}

std::size_t wordLeft(const ByteReader& text, std::size_t offset)
{
    while (offset > 0 && kindOf(text[offset - 1]) == Kind::Blank)
        --offset;
    if (offset == 0)
        return 0;
    // The kind of the byte before the caret decides what is passed: in "ab, cd" from offset 4, the
    // blank is skipped and then only the comma, which gives 2.
    const Kind kind = kindOf(text[offset - 1]);
    while (offset > 0 && kindOf(text[offset - 1]) == kind)
        --offset;
    return offset;
}

std::size_t wordRight(const ByteReader& text, std::size_t offset)
{
    if (offset < text.size()) {
        const Kind kind = kindOf(text[offset]);
        // Blanks are left to the loop below, so the caret lands on the next word: in "ab  cd" from
        // 0, it passes the letters to 2 and the blanks to 4.
        while (offset < text.size() && kindOf(text[offset]) == kind && kind != Kind::Blank)
            ++offset;
    }
    while (offset < text.size() && kindOf(text[offset]) == Kind::Blank)
        ++offset;
    return offset;
}

std::pair<std::size_t, std::size_t> wordAround(const ByteReader& text, std::size_t offset)
{
    if (offset >= text.size())
        return { text.size(), text.size() };
    const Kind kind = kindOf(text[offset]);
    std::size_t start = offset;
    std::size_t end = offset;
    while (start > 0 && kindOf(text[start - 1]) == kind)
        --start;
    while (end < text.size() && kindOf(text[end]) == kind)
        ++end;
    return { start, end };
}

}
