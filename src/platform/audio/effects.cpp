#include "platform/audio/effects.h"

#include <algorithm>
#include <cmath>

namespace tov::synth {

namespace {

// A low sine that falls in pitch as it dies: a heel meeting a floor.
Samples thud(float hz, float toHz, float seconds, float ring) {
    Samples s = tone(Wave::Sine, hz, seconds, toHz);
    decay(s, ring);
    return s;
}

// A burst of noise through a band, at full strength: the knock of a board, the tap of a tile, the snap
// of a stem. (A narrow band keeps little of the noise, so it is brought back up before it dies away.)
Samples knock(uint64_t seed, float seconds, float hz, float q, float ring) {
    Samples s = noise(seconds, seed);
    bandPass(s, hz, q);
    normalize(s, 1);
    decay(s, ring);
    return s;
}

Samples woodStep(Random& r, uint64_t seed, float vary) {
    Samples out = thud(110 * vary, 60 * vary, 0.14f, 0.03f);
    scale(out, 0.6f);
    mixInto(out, knock(seed, 0.08f, 650 * vary, 2.5f, 0.015f), 1.0f);
    mixInto(out, knock(seed + 1, 0.06f, 900 * vary, 2.0f, 0.012f), 0.5f, r.range(0.04f, 0.06f));  // the toe
    return out;
}

Samples grassStep(Random& r, uint64_t seed, float vary) {
    Samples out = thud(80 * vary, 50 * vary, 0.15f, 0.03f);
    scale(out, 0.25f);
    int stems = r.range(14, 24);
    for (int i = 0; i < stems; ++i) {
        Samples snap =
            knock(seed * 31 + uint64_t(i), r.range(0.004f, 0.012f), r.range(2500.0f, 6000.0f), 1.2f, 0.003f);
        mixInto(out, snap, r.range(0.2f, 0.6f), r.range(0.0f, 0.16f));
    }
    Samples rustle = noise(0.2f, seed + 7, NoiseColor::Pink);
    highPass(rustle, 1500);
    shape(rustle, {0.02f, 0.05f, 0.4f, 0.1f}, 0.08f);
    mixInto(out, rustle, 0.5f);
    return out;
}

Samples tileStep(uint64_t seed, float vary) {
    Samples out = knock(seed, 0.05f, 2800 * vary, 1.5f, 0.006f);
    Samples ring = tone(Wave::Sine, 1900 * vary, 0.09f);
    decay(ring, 0.02f);
    mixInto(out, ring, 0.2f);
    mixInto(out, thud(140 * vary, 90 * vary, 0.08f, 0.015f), 0.3f);
    return out;
}

struct Vowel {
    float f1, f2;  ///< the two lowest resonances of the mouth, Hz
};
constexpr Vowel kVowels[] = {{800, 1200}, {450, 1800}, {300, 2300}, {480, 850}, {340, 750}};  // a e i o u

// One syllable: a buzz (and some breath) through two vowel resonances, with a little vibrato and a slide.
Samples syllable(Random& r, const Timbre& timbre, float hz, float seconds, uint64_t seed) {
    const Vowel& v = kVowels[r.range(0, 5)];
    float slide = r.range(0.95f, 1.05f), lift = 0.85f + 0.35f * std::clamp(timbre.brightness, 0.0f, 1.0f);
    float breath = std::clamp(timbre.breath, 0.0f, 1.0f);
    Oscillator buzz(Wave::Saw, 6000);  // the mouth's resonances pass little above 3 kHz
    Noise air(seed);
    Filter f1(Filter::Kind::BandPass, v.f1 * lift, 6), f2(Filter::Kind::BandPass, v.f2 * lift, 8);
    Samples s(framesIn(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(kRate), p = float(i) / float(s.size());
        float pitch = hz * std::pow(slide, p) * (1 + 0.01f * std::sin(2 * 3.14159265f * 5.5f * t));
        float x = (1 - breath) * buzz.next(pitch) + breath * 2.5f * air.white();
        s[i] = f1.process(x) + 0.5f * f2.process(x) + 0.05f * x;
    }
    float release = std::min(0.035f, seconds / 3);
    shape(s, {0.012f, 0.03f, 0.8f, release}, seconds - release);
    return s;
}

// A hinge that sticks and slips: a stuttering train of ticks, each ringing the wood's two resonances.
Samples creak(Random& r, float seconds, float vary) {
    Samples s(framesIn(seconds));
    Filter low(Filter::Kind::BandPass, 480 * vary, 10), high(Filter::Kind::BandPass, 1250 * vary, 14);
    float ticksPerSecond = r.range(50.0f, 80.0f);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(kRate), p = t / seconds;
        float hz = ticksPerSecond * (0.7f + 0.6f * p + 0.15f * std::sin(2 * 3.14159265f * 3.1f * t));
        phase += hz / float(kRate);
        float tick = 0;
        if (phase >= 1) phase -= 1, tick = r.range(0.6f, 1.0f);
        s[i] = (low.process(tick) + 0.6f * high.process(tick)) * std::pow(std::sin(3.14159265f * p), 0.7f);
    }
    normalize(s, 1);
    return s;
}

}  // namespace

Samples door(bool closing, uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.9f, 1.1f), seconds = closing ? r.range(0.35f, 0.5f) : r.range(0.6f, 0.9f);
    Samples out = creak(r, seconds, vary);
    scale(out, closing ? 0.35f : 0.6f);
    if (closing) {  // the leaf meets the frame, and the latch catches
        mixInto(out, thud(95 * vary, 55 * vary, 0.25f, 0.05f), 0.9f, seconds - 0.02f);
        mixInto(out, knock(seed + 3, 0.04f, 2600 * vary, 2, 0.006f), 0.5f, seconds + 0.01f);
    }
    finish(out, 0.85f);
    return out;
}

Samples footstep(Surface surface, uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.9f, 1.1f);
    Samples out = surface == Surface::Wood    ? woodStep(r, seed, vary)
                  : surface == Surface::Grass ? grassStep(r, seed, vary)
                                              : tileStep(seed, vary);
    finish(out, 0.8f);
    return out;
}

Samples click() {
    Samples s = tone(Wave::Sine, 2000, 0.03f, 1400);
    decay(s, 0.006f);
    Samples tick = noise(0.004f, 99);
    highPass(tick, 3000);
    mixInto(s, tick, 0.3f);
    finish(s, 0.6f);
    return s;
}

Samples knifeSwish(uint64_t seed) {
    Random r(seed);
    float seconds = r.range(0.16f, 0.22f), vary = r.range(0.9f, 1.1f);
    Samples air = noise(seconds, seed);
    Filter band(Filter::Kind::BandPass, 700, 1.8f);
    for (size_t i = 0; i < air.size(); ++i) {
        float rise = std::sin(3.14159265f * float(i) / float(air.size()));  // up and back down
        band.set((700 + 3500 * rise) * vary, 1.8f);
        air[i] = band.process(air[i]) * rise * rise;
    }
    Samples ring;
    for (float hz : {3150.0f, 4720.0f, 6310.0f}) mixInto(ring, tone(Wave::Sine, hz * vary, 0.3f), 1 / 3.0f);
    decay(ring, 0.08f);
    mixInto(air, ring, 0.15f, seconds * 0.3f);
    finish(air, 0.85f);
    return air;
}

Samples babble(const Timbre& timbre, int syllables, uint64_t seed) {
    Random r(seed);
    float pace = std::max(timbre.pace, 0.1f);
    Samples out;
    float at = 0;
    for (int n = 0; n < syllables; ++n) {
        float fall = 1 - 0.12f * float(n) / float(std::max(1, syllables - 1));  // a sentence settles
        float stray = 1 + timbre.lilt * r.range(-1.0f, 1.0f);
        float seconds = r.range(0.07f, 0.13f) / pace;
        if (r.chance(0.5f))  // a consonant before the vowel
            mixInto(out, knock(seed * 977 + uint64_t(n), 0.012f, 4500, 0.8f, 0.004f), 0.15f, at);
        Samples vowel = syllable(r, timbre, timbre.pitchHz * fall * stray, seconds, seed * 131 + uint64_t(n));
        mixInto(out, vowel, 1, at + 0.01f);
        at += 0.01f + seconds + r.range(0.02f, 0.05f) / pace;
    }
    finish(out, 0.85f);
    return out;
}

}  // namespace tov::synth
