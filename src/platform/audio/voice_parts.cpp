// The pieces of a voice: vowels and the voiced sound that glides between them.
#include "platform/audio/voice_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/effects_parts.h"

namespace tov::synth::vocal {

using parts::kPi;

Formants vowelFormants(char v) {
    switch (v) {
        case 'e':
            return {550, 1950, 2750};
        case 'i':
            return {330, 2500, 3150};
        case 'o':
            return {520, 920, 2650};
        case 'u':
            return {370, 1350, 2500};
        default:
            return {860, 1300, 2850};
    }
}

Formants murmur(char c) {
    return c == 'l' || c == 'r' ? Formants{380, 1300, 2600} : Formants{290, 1100, 2500};
}

Samples render(const Voiced& v, uint64_t seed) {
    Samples s(framesIn(v.seconds));
    Oscillator buzz(Wave::Saw, 2500 + 4500 * std::clamp(v.brightness, 0.0f, 1.0f));
    Noise air(seed);
    Filter soft(Filter::Kind::LowPass, 4500);  // breath is a hush, not a hiss
    Filter f1(Filter::Kind::BandPass, v.from.f1, 5), f2(Filter::Kind::BandPass, v.from.f2, 12),
        f3(Filter::Kind::BandPass, v.from.f3, 18);
    float breath = std::clamp(v.breath, 0.0f, 1.0f),
          glide = std::min(1.0f, 0.04f / std::max(v.seconds, 0.01f));
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(kRate), p = float(i) / float(s.size());
        if (i % 32 == 0) {  // the mouth moves from the sound before into this vowel
            Formants f = mixed(v.from, v.to, std::min(1.0f, p / std::max(glide, 0.25f)));
            f1.set(f.f1, f.f1 / 90), f2.set(f.f2, f.f2 / 120), f3.set(f.f3, f.f3 / 160);
        }
        float hz = v.pitch(p) * (1 + v.vibrato * std::sin(2 * kPi * 5.5f * t));
        float voicing = v.aspirate > 0 ? std::clamp((t - v.aspirate) / 0.015f, 0.0f, 1.0f) : 1;
        float x =
            voicing * (1 - breath) * buzz.next(hz) + (breath * voicing + 1 - voicing) * 1.6f * air.white();
        s[i] = f1.process(x) + 0.55f * f2.process(x) + 0.22f * f3.process(x);
    }
    lowPass(s, 8000);  // a voice has little above this; the filters' skirts would leave a hiss
    float release = std::min(v.release, v.seconds / 3);
    shape(s, {std::min(v.attack, v.seconds / 3), 0.03f, 0.85f, release}, v.seconds - release);
    return s;
}

}  // namespace tov::synth::vocal
