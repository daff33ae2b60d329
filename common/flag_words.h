// Flag words: the `Status` words of value records and other 32-bit sets of switches.
#pragma once

#include <cstdint>

namespace ofenix {

// The state word of any value record.
template <typename TWert> inline std::int32_t& f_FlagWort(TWert& wert) {
    return wert.Status;
}

inline void P_FlagsSetzen(std::int32_t& w, std::int32_t bits) {
    w |= bits;
}
inline void P_FlagWortSetzen(std::int32_t& w, std::int32_t wert) {
    w = wert;
}
inline void P_FlagsLoeschen(std::int32_t& w, std::int32_t bits) {
    w &= ~bits;
}
inline void P_FlagsUmschalten(std::int32_t& w, std::int32_t bits) {
    w ^= bits;
}
// True for bits = 0.
inline bool f_FlagsGesetzt(std::int32_t w, std::int32_t bits) {
    return (w & bits) == bits;
}
// Bit 2 or bit 4: a check rejected the value.
inline bool f_HatPruefFehler(std::int32_t w) {
    return (w & 6) != 0;
}

} // namespace ofenix
