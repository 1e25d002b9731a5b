#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Writes the file called name whole or not at all: write gets a descriptor
// of a new file in the same folder, which replaces name only once every
// byte is written and on the disk, so that a save that fails part way (a
// full disk, no permission, the folder gone) leaves name as it was. A file
// that is replaced keeps its permissions; a new one gets those that the
// umask leaves. write returns 0 or the errno value of its failure. Returns
// the empty string, or why the file could not be saved.
std::string SaveFile(const std::string& name, const std::function<int(int descriptor)>& write);

// Writes size bytes at data to the descriptor, however many calls it takes;
// 0 or the errno value of the failure.
int WriteAll(int descriptor, const char* data, std::size_t size);
