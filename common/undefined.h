// The undefined number: one quiet NaN with the bit pattern 0xFFF8000000000000, the value
// of every input left empty and every result that cannot be produced.
#pragma once

#include <bit>
#include <cstdint>

namespace ofenix {

inline constexpr double Undefiniert = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000ULL});

// Tested on the two 32-bit halves by integer operations: a quiet NaN whose low word is
// zero, of either sign.
constexpr bool f_Undefiniert(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto hi = static_cast<std::uint32_t>(bits >> 32);
    const auto lo = static_cast<std::uint32_t>(bits);
    return (hi & 0x7FF80000u) == 0x7FF80000u && lo == 0;
}

} // namespace ofenix
