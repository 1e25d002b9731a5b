#pragma once

#include <cstdint>
#include <vector>

// One 32-bit unsigned value per literal, in text order.
using ValueList = std::vector<std::uint32_t>;
