#include "HandleTable.h"

namespace winsys {

std::uintptr_t newDrawingHandle()
{
    // Apart from the window handles' range, and never null; steps of four
    // keep the values looking like aligned addresses in a debugger.
    static std::uintptr_t last = 0x40000000;
    last += 4;
    return last;
}

}
