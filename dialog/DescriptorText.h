#pragma once

#include <cstddef>
#include <string>

// The bytes of the file open as fd, from its start until its end or a read
// error. Room for expected bytes is made first (a hint: the file may be
// longer or shorter), then more as it fills. The bytes are read straight
// into the text's new room, without clearing it first where the library
// allows that, and room left over beyond a chunk is given back. Throws
// std::bad_alloc or std::length_error when the room cannot be had.
std::string descriptorText(int fd, std::size_t expected);
