#pragma once

#include "textview/ByteReader.h"

#include <cstddef>
#include <utility>

// Where the caret goes in an 8-bit text when it moves by a character or a
// word. A "\r\n" pair counts as one character, so the caret never stands
// between its two bytes.
namespace CaretMoves {

std::size_t previous(const ByteReader& text, std::size_t offset);
std::size_t next(const ByteReader& text, std::size_t offset);

// To the start of the word before offset, or after the word at offset and
// the blanks that follow it.
std::size_t wordLeft(const ByteReader& text, std::size_t offset);
std::size_t wordRight(const ByteReader& text, std::size_t offset);

// The run of bytes of one kind (word, blank or punctuation) that holds the
// byte at offset.
std::pair<std::size_t, std::size_t> wordAround(const ByteReader& text, std::size_t offset);

}
