#pragma once

#include <winsys/WinTypes.h>

// Returns number × numerator ÷ denominator, computed without intermediate
// overflow and rounded half away from zero; -1 when the denominator is 0 or
// the result does not fit in an int.
int MulDiv(int number, int numerator, int denominator);
