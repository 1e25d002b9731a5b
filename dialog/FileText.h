#pragma once

#include <string>

// The bytes of the regular file called name, exactly as they are on disk.
// A name that is not a regular file (missing, a folder, a FIFO, a socket, a
// device), that cannot be opened, or whose bytes do not fit in the memory
// still available gives the empty text; a read error part way keeps the
// bytes read before it.
std::string ReadFileText(const std::string& name);
