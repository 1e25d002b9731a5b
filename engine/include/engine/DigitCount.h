#pragma once

// The number of digits in base 16 and base 8 of a value of width bits, 0
// for 0: the one rule that every reader and writer of those forms counts by.
constexpr unsigned hexDigitCount(unsigned width)
{
    return (width + 3) / 4;
}

constexpr unsigned octalDigitCount(unsigned width)
{
    return (width + 2) / 3;
}
