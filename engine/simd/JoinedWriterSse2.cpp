// The joined writer for baseline x86-64: hexadecimal and binary forms each
// stored from its first character on (ForwardForms.h), the separator stored
// after it.

#include "JoinedWriters.h"

#include "Targets.h"

#define CORVANE_KERNEL_TARGET CORVANE_TARGET_SSE2

#include "ForwardForms.h"
#include "ForwardJoin.h"

namespace valuetext::joined {

void writeSse2(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator)
{
    // Without a byte shuffle, decimal and octal forms take more work to
    // left-align than the plain writer's table lookups; those two it writes.
    switch (kind) {
    case Hex: return joinForward<HexSse2>(out, end, values, separator);
    case Bin: return joinForward<BinarySse2>(out, end, values, separator);
    case Dec:
    case Oct: break;
    }
    writePlain(out, end, values, kind, separator);
}

} // namespace valuetext::joined

