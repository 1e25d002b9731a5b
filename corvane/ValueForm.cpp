#include "ValueForm.h"

namespace {

valuetext::Style engineStyle(bool twosComplement, const FormStyle& style)
{
    return { twosComplement, style.upper, style.prefix, style.pad, style.group, style.groupSeparator };
}

} // namespace

ValueForm::ValueForm(RadixKind kind, bool twosComplement, unsigned bits, const FormStyle& style)
    : m_styled(kind, bits, engineStyle(twosComplement, style))
    // Below 32 bits only the binary forms differ from the 32-bit word's.
    , m_plain32(m_styled.isPlain() && (bits == 32 || (bits < 32 && m_styled.kind() != Bin)))
{
}
