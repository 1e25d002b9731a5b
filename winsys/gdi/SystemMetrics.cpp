/*
 * Gives fixed icon sizes, 32 for standard and 16 for small icons; an unknown index gives 0.
 */
#include <winsys/SystemMetrics.h>

namespace {

constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;

}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
        return kIconSize;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return kSmallIconSize;
    default:
        return 0;
    }
}
