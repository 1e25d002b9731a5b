#pragma once

#include <cstddef>

#include <sys/types.h>

// Reads the size bytes of the file from offset on into data, as pread does
// but until they are all read, the file ends or a read fails, and gives the
// number of bytes read before that. A large range is read in a few parts at
// once, by threads of their own: on some machines first touching new memory
// costs more than copying the bytes into it, and the parts touch theirs
// side by side. The descriptor's own offset stays where it is.
std::size_t readFileRange(int fd, char* data, std::size_t size, off_t offset);
