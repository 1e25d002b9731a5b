#pragma once

#include "textview/PieceTable.h"

#include <QString>

#include <cstddef>

// The bytes [from, to) of a text as a string of Latin-1 characters, one for
// each byte, for the clipboard. Throws std::bad_alloc.
QString latin1Text(const PieceTable& text, std::size_t from, std::size_t to);
