#pragma once

#include <string>

// How the digits of a written value look, beyond the engine's forms.
struct FormStyle {
    bool upper = false;  // upper-case hexadecimal digits; the prefix stays 0x
    bool prefix = true;  // 0x before hexadecimal digits, a 0 before octal ones
    bool pad = false;    // hexadecimal, octal and binary digits to the word's full width
    unsigned group = 0;  // a separator every group digits from the right; 0 for none
    std::string groupSeparator = "_";

    bool isPlain() const { return !upper && prefix && !pad && group == 0; }
};
