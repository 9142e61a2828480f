#pragma once
// The one source of chance. Seeded, so that the same seed and input repeat a run exactly.

#include <cstdint>

namespace tov {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t next();
    /// 0 <= value < 1.
    float value() { return float(next() >> 8) * (1.0f / 16777216.0f); }
    /// min <= value < max for integers (min when max <= min).
    int range(int min, int max);
    /// min <= value <= max for floats.
    float range(float min, float max) {
        return min + (max - min) * float(next() >> 8) * (1.0f / 16777215.0f);
    }
    bool chance(float p) { return value() < p; }

private:
    uint64_t state_ = 0, inc_ = 0;
};

}  // namespace tov
