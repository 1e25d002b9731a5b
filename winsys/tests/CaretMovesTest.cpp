// Where the caret goes by a character or a word, and what a double click
// selects.

#include "textview/CaretMoves.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

enum class Move { Previous, Next, WordLeft, WordRight };

struct MoveCase {
    const char* label;
    std::string text;
    Move move;
    std::size_t from;
    std::size_t to;
};

std::size_t moved(const MoveCase& c)
{
    const ByteReader text(c.text);
    switch (c.move) {
    case Move::Previous: return CaretMoves::previous(text, c.from);
    case Move::Next: return CaretMoves::next(text, c.from);
    case Move::WordLeft: return CaretMoves::wordLeft(text, c.from);
    case Move::WordRight: return CaretMoves::wordRight(text, c.from);
    }
    return c.from;
}

// A CR LF pair is one character; a lone CR or LF is a character of its own.
// A word move passes the blanks on its way.
TEST(CaretMovesTest, MovesByCharacterAndWord)
{
    const MoveCase cases[] = {
        { "right over CR LF", "a\r\nb", Move::Next, 1, 3 },
        { "left over CR LF", "a\r\nb", Move::Previous, 3, 1 },
        { "right over a lone CR", "a\rb", Move::Next, 1, 2 },
        { "right over a CR at the end", "a\r", Move::Next, 1, 2 },
        { "left over a lone LF", "a\nb", Move::Previous, 2, 1 },
        { "right at the end", "ab", Move::Next, 2, 2 },
        { "left at the start", "ab", Move::Previous, 0, 0 },
        { "word left over leading blanks", "  ab", Move::WordLeft, 2, 0 },
        { "word left to the word's start", "ab  cd", Move::WordLeft, 5, 4 },
        { "word left over blanks to the word before", "ab  cd", Move::WordLeft, 4, 0 },
        { "word left stops at punctuation", "ab,,cd", Move::WordLeft, 4, 2 },
        { "word left at the start", "ab", Move::WordLeft, 0, 0 },
        { "word right with the blanks after", "ab  cd", Move::WordRight, 0, 4 },
        { "word right from inside a word", "abc de", Move::WordRight, 1, 4 },
        { "word right over blanks only", "a  ", Move::WordRight, 1, 3 },
        { "word right stops at punctuation", "ab,cd", Move::WordRight, 0, 2 },
        { "word right at the end", "ab", Move::WordRight, 2, 2 },
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(moved(c), c.to) << c.label;
}

struct AroundCase {
    const char* label;
    std::string text;
    std::size_t offset;
    std::pair<std::size_t, std::size_t> word;
};

// The run of one kind that holds the byte at the offset; at or past the end
// there is none, even after punctuation.
TEST(CaretMovesTest, WordAroundIsTheRunOfOneKind)
{
    const AroundCase cases[] = {
        { "a middle word", "one two three", 5, { 4, 7 } },
        { "the first byte", "one two", 0, { 0, 3 } },
        { "the last word", "one two", 6, { 4, 7 } },
        { "blanks", "one  two", 4, { 3, 5 } },
        { "punctuation", "a..b", 1, { 1, 3 } },
        { "punctuation at the start", "..a", 0, { 0, 2 } },
        { "punctuation at the end", "one two.", 7, { 7, 8 } },
        { "Latin-1 letters are word bytes", "caf\xE9 x", 1, { 0, 4 } },
        { "at the end", "one two", 7, { 7, 7 } },
        { "at the end after punctuation", "one two.", 8, { 8, 8 } },
        { "past the end", "one", 9, { 3, 3 } },
        { "an empty text", "", 0, { 0, 0 } },
    };
    for (const AroundCase& c : cases)
        EXPECT_EQ(CaretMoves::wordAround(ByteReader(c.text), c.offset), c.word) << c.label;
}

}
