#pragma once

#include <engine/RadixKind.h>
#include <engine/ValueList.h>

#include <string>

// The straightforward way to do the engine's work, kept as the benchmarks'
// yardstick: char_separator tokens as strings, one istringstream per token,
// and one ostringstream with showbase for the output.
namespace naive {

ValueList parse(const std::string& text, RadixKind kind, const std::string& delimiters);
std::string format(const ValueList& values, RadixKind kind, const std::string& separator);

} // namespace naive
