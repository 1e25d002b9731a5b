#pragma once

#include <cstddef>
#include <string>

// Appends to text everything the descriptor still gives, until end of file
// or a read error. Room for expected bytes is made first (a hint: the file
// may be longer or shorter), then more as it fills. The bytes are read
// straight into the text's new room, without clearing it first where the
// library allows that, and room left over beyond a chunk is given back.
void appendDescriptorText(int fd, std::string& text, std::size_t expected);
