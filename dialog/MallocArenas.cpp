// The C library gives each thread that allocates a heap of its own, and
// reserves 64 MB of address space for each one. Qt starts a thread for each
// processor to paint large areas, and so the dialog, once painted, held
// hundreds of megabytes that a dropped file could not have under an
// address-space limit, though a file opened as the dialog opened could. All
// threads share the one heap instead; a large block is mapped on its own
// either way, and the dialog's threads seldom allocate at once.

#include <malloc.h>

namespace {

[[maybe_unused]] const int g_oneArena = mallopt(M_ARENA_MAX, 1);

}
