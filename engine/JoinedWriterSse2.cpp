// The joined writer for baseline x86-64: each form stored from its first
// character on (ForwardForms.h), the separator stored after it.

#include "JoinedWriters.h"

#include <engine/Portability.h>

#if defined(CORVANE_ENGINE_SSE2)

#define CORVANE_WRITER_TARGET

#include "ForwardForms.h"
#include "ForwardJoin.h"

namespace valuetext::joined {

void writeSse2(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator)
{
    switch (kind) {
    case Hex: return joinForward<HexSse2>(out, end, values, separator);
    case Oct: return joinForward<OctalSse2>(out, end, values, separator);
    case Bin: return joinForward<BinarySse2>(out, end, values, separator);
    case Dec: break;
    }
    joinForward<DecimalSse2>(out, end, values, separator);
}

} // namespace valuetext::joined

#else

namespace valuetext::joined {

void writeSse2(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator)
{
    writePlain(out, end, values, kind, separator);
}

} // namespace valuetext::joined

#endif
