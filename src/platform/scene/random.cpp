/*
 * Turns a seed into a repeatable stream of 32-bit numbers; each draw advances the same state, so
 * the order of calls matters.
 */
#include "platform/scene/random.h"

namespace tov {

// PCG32: small, fast and the same on every machine.
void Random::reseed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    next();
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    auto span = uint32_t(max - min);
    return min + int(next() % span);
}

}  // namespace tov
