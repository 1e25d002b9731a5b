#pragma once

#include <engine/RadixKind.h>
#include <engine/ValueList.h>

#include <cstddef>
#include <string>

// The benchmarks' data, made once per run from a fixed seed: about 10 million
// values of every magnitude, and the text of that list in each kind.
namespace benchtexts {

constexpr std::size_t valueCount = 10'000'000;
const std::string delimiters = ",; :h";

const ValueList& values();

// The list in kind, joined by ", ".
const std::string& text(RadixKind kind);

} // namespace benchtexts
