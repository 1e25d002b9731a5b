// The joined writer for processors with SSSE3: the shuffled forms of
// ShuffledForms.h, and the SSE2 binary form.

#include "JoinedWriters.h"

#include <engine/Portability.h>

#if defined(CORVANE_ENGINE_SSE2)

#define CORVANE_WRITER_TARGET __attribute__((target("ssse3")))

#include "ForwardJoin.h"
#include "ShuffledForms.h"

namespace valuetext::joined {

CORVANE_WRITER_TARGET void writeSsse3(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
                                      std::string_view separator)
{
    switch (kind) {
    case Hex: return joinForward<HexSsse3>(out, end, values, separator);
    case Oct: return joinForward<OctalSsse3>(out, end, values, separator);
    case Bin: return joinForward<BinarySse2>(out, end, values, separator);
    case Dec: break;
    }
    joinForward<DecimalSsse3>(out, end, values, separator);
}

} // namespace valuetext::joined

#else

namespace valuetext::joined {

void writeSsse3(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator)
{
    writePlain(out, end, values, kind, separator);
}

} // namespace valuetext::joined

#endif
