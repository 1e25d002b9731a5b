#pragma once

#include <cstddef>

// Asks the system to back the whole 2 MB pages inside [data, data + size)
// with huge pages when they are first touched, where it offers that (Linux
// transparent huge pages in "madvise" mode). Filling a large new text or list
// then takes one page fault per 2 MB instead of one per 4 KB, which costs
// more than the conversion itself on some machines. Buffers under a few huge
// pages, and other systems, are left alone; the advice never changes content.
void adviseHugePages(void* data, std::size_t size);
