/*
 * Multiplies in 64 bits and rounds halves away from zero; a zero denominator or a result outside
 * int gives -1.
 */
#include <winsys/MulDiv.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    // For -7 × 1 / 2 this is (7 + 1) / 2 = 4, and the sign makes it -4.
    const std::int64_t magnitude = (std::llabs(product) + std::llabs(denominator) / 2) / std::llabs(denominator);
    const std::int64_t result = (product < 0) != (denominator < 0) ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}
