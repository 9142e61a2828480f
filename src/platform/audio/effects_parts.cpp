// The shared pieces of the effects.
#include "platform/audio/effects_parts.h"

#include <algorithm>
#include <cmath>

namespace tov::synth::parts {

Samples thud(float hz, float toHz, float seconds, float ring) {
    Samples s = tone(Wave::Sine, hz, seconds, toHz);
    decay(s, ring);
    fadeEnds(s, 0.001f, seconds * 0.25f);  // a softer front than a sine's, and a tail that dies, not stops
    return s;
}

Samples knock(uint64_t seed, float seconds, float hz, float q, float ring) {
    Samples s = noise(seconds, seed);
    bandPass(s, hz, q);
    normalize(s, 1);
    decay(s, ring);
    fadeEnds(s, 0.0005f, seconds * 0.4f);  // what rings on past the burst's length fades, not stops
    return s;
}

void hump(Samples& s, float rise, float power) {
    rise = std::clamp(rise, 0.01f, 0.99f);
    for (size_t i = 0; i < s.size(); ++i) {
        float p = float(i) / float(s.size());
        float h = p < rise ? 0.5f - 0.5f * std::cos(kPi * p / rise)
                           : 0.5f + 0.5f * std::cos(kPi * (p - rise) / (1 - rise));
        s[i] *= std::pow(h, power);
    }
}

Samples scatter(uint64_t seed, int count, float seconds, float loHz, float hiHz, float tick) {
    Random r(seed);
    Samples out(framesIn(seconds + tick * 4), 0.0f);
    for (int i = 0; i < count; ++i) {
        float hz = loHz * std::pow(hiHz / loHz, r.value());
        Samples k = knock(seed * 7919 + uint64_t(i), tick * 4, hz, 1.5f, tick);
        mixInto(out, k, r.range(0.2f, 1.0f), r.range(0.0f, seconds));
    }
    return out;
}

}  // namespace tov::synth::parts
