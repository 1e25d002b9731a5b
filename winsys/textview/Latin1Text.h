#pragma once

#include "textview/PieceTable.h"

#include <QString>

#include <cstddef>
#include <string>

// The bytes [from, to) of a text as a string of Latin-1 characters, one for
// each byte, for the clipboard. Throws std::bad_alloc.
QString latin1Text(const PieceTable& text, std::size_t from, std::size_t to);

// A typed or pasted text as bytes, one for each Latin-1 character; the
// others have no byte and become '?'. The bytes end at the first NUL, as
// every window text does. Throws std::bad_alloc.
std::string latin1Bytes(const QString& text);
