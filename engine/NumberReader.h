#pragma once

#include <cstdint>
#include <string_view>

// How the read of one token went. Every token yields exactly one value; the
// status says whether that value is the token's number or the failure value 0.
enum class ReadStatus {
    Ok,                 // the whole token is the number
    TrailingIgnored,    // a number, then characters that are not digits of the base
    NoDigits,           // nothing that could start a number (also an empty or blank token)
    LoneSign,           // a '+' or '-' with no digit after it
    PrefixWithoutDigits,// "0x" with no hexadecimal digit after it
    Overflow,           // the magnitude is above 4294967295
    NotBinary,          // a binary token holding a character other than '0' and '1'
};

struct ReadResult {
    std::uint32_t value = 0;
    ReadStatus status = ReadStatus::NoDigits;

    bool succeeded() const { return status == ReadStatus::Ok || status == ReadStatus::TrailingIgnored; }
};

// Reads a token as an unsigned 32-bit number in base 10, 16 or 8: leading
// white space, one optional sign, an optional 0x prefix in base 16, then the
// longest run of digits. A failed read yields 0.
ReadResult readNumber(std::string_view token, unsigned base);

// Reads a token of '0' and '1' as base 2 from its first 32 characters; any
// other character anywhere in the token (a space within the first 32
// included) rejects it with the value 0.
ReadResult readBinary(std::string_view token);
