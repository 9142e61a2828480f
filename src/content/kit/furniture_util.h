#pragma once
// Small shared helpers of the furniture makers: a repeatable number from a seed, and the bright
// colours that papers, bags and signs are picked from.

#include "platform/math/math.h"

namespace tov::kit::detail {

inline float unit(uint32_t x) {
    x = (x ^ 61u) ^ (x >> 16);
    x *= 9u;
    x ^= x >> 4;
    x *= 0x27d4eb2du;
    x ^= x >> 15;
    return float(x & 0xFFFF) / 65535.0f;
}
inline const Color kBright[] = {Color::hex("#F0568F"), Color::hex("#8FCBF2"), Color::hex("#F9C1D4"),
                                Color::hex("#8CC66D"), Color::hex("#F6C85F"), Color::hex("#A58FD6")};
inline Color bright(uint32_t seed) { return kBright[seed % 6]; }

}  // namespace tov::kit::detail
