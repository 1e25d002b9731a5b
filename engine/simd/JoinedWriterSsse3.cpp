// The joined writer for processors with SSSE3: the shuffled forms of
// ShuffledForms.h, and the SSE2 binary form.

#include "JoinedWriters.h"

#include "Targets.h"

#define CORVANE_KERNEL_TARGET CORVANE_TARGET_SSSE3

#include "ForwardJoin.h"
#include "ShuffledForms.h"

namespace valuetext::joined {

CORVANE_KERNEL_TARGET void writeSsse3(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
                                      std::string_view separator)
{
    joinShuffled<DecimalSsse3>(out, end, values, kind, separator);
}

} // namespace valuetext::joined

