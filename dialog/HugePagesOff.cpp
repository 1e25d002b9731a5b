// The engine asks for huge pages for its large buffers. That pays where the
// memory comes back to the same process: a switch of base writes a 100 MB
// conversion again in 30 ms instead of 70. But where free 2 MB pages are
// costly to come by, as on the machine these figures come from, the first
// drop of a large file on a program just started waited on them: 0.45 s
// from the drop of 100 MB until it showed under X11, against 0.17 s with
// ordinary pages. The user waits on that drop, so the dialog takes ordinary
// pages throughout; the command-line programs keep the advice.

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace {

#if defined(__linux__) && defined(PR_SET_THP_DISABLE)
[[maybe_unused]] const int g_noHugePages = prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
#endif

}
