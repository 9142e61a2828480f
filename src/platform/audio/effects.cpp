// Steps, doors, lockers and the knife.
#include "platform/audio/effects.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/effects_parts.h"

namespace tov::synth {

using namespace parts;

namespace {

// Root-mean-square level of a step's loudest stretch: hard floors at one level, grass 7 dB under it
// (its rustle lasts longer than a tap, so it needs to be softer still to hold less sound).
constexpr float kStepLevel = 0.115f, kGrassStepLevel = kStepLevel * 0.45f;

float loudestStretch(const Samples& s, float seconds) {
    size_t n = std::max<size_t>(1, framesIn(seconds));
    double sum = 0, most = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= n) sum -= double(s[i - n]) * s[i - n];
        most = std::max(most, sum);
    }
    return float(std::sqrt(most / double(n))) + 1e-9f;
}

Samples woodStep(Random& r, uint64_t seed, float vary) {
    Samples out = thud(110 * vary, 60 * vary, 0.14f, 0.03f);
    scale(out, 0.6f);
    mixInto(out, knock(seed, 0.08f, 650 * vary, 2.5f, 0.015f), 1.0f);
    mixInto(out, knock(seed + 1, 0.06f, 900 * vary, 2.0f, 0.012f), 0.5f, r.range(0.04f, 0.06f));  // the toe
    if (r.chance(0.4f))  // a board that gives a little
        mixInto(out, knock(seed + 2, 0.05f, 1400 * vary, 12, 0.02f), 0.12f, r.range(0.05f, 0.08f));
    room(out, 0.3f, 0.15f);
    return out;
}

Samples grassStep(Random& r, uint64_t seed, float vary) {
    // A brush and a rustle, not a thump: the foot sinks in softly, so the blades are heard more than the
    // heel.
    Samples out = thud(75 * vary, 50 * vary, 0.15f, 0.03f);
    shape(out, {0.02f, 0.04f, 0.6f, 0.08f}, 0.05f);
    scale(out, 0.15f);
    Samples stems = scatter(seed * 31, r.range(18, 28), 0.24f, 2200, 5500);
    hump(stems, 0.25f);
    mixInto(out, stems, 0.4f, 0.01f);
    Samples rustle = noise(0.28f, seed + 7, NoiseColor::Pink);
    highPass(rustle, 1500);
    lowPass(rustle, 7000);
    shape(rustle, {0.04f, 0.06f, 0.5f, 0.16f}, 0.1f);
    mixInto(out, rustle, 0.5f);
    return out;
}

Samples tileStep(Random& r, uint64_t seed, float vary) {
    Samples out = knock(seed, 0.05f, 2800 * vary, 1.5f, 0.006f);
    Samples ring = tone(Wave::Sine, 1900 * vary, 0.09f);
    decay(ring, 0.02f);
    mixInto(out, ring, 0.2f);
    mixInto(out, thud(140 * vary, 90 * vary, 0.08f, 0.015f), 0.3f);
    mixInto(out, knock(seed + 5, 0.03f, 2200 * vary, 1.5f, 0.004f), 0.35f,
            r.range(0.035f, 0.055f));  // the toe
    room(out, 0.45f, 0.22f);           // a corridor of hard walls
    return out;
}

// A hinge that sticks and slips: a stuttering train of ticks, each ringing the wood's two resonances.
Samples creak(Random& r, float seconds, float vary, float pitch = 1) {
    Samples s(framesIn(seconds));
    Filter low(Filter::Kind::BandPass, 480 * vary * pitch, 10),
        high(Filter::Kind::BandPass, 1250 * vary * pitch, 14);
    float ticksPerSecond = r.range(50.0f, 80.0f) * pitch;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(kRate), p = t / seconds;
        float hz = ticksPerSecond * (0.7f + 0.6f * p + 0.15f * std::sin(2 * kPi * 3.1f * t));
        phase += hz / float(kRate);
        float tick = 0;
        if (phase >= 1) phase -= 1, tick = r.range(0.6f, 1.0f);
        s[i] = (low.process(tick) + 0.6f * high.process(tick)) * std::pow(std::sin(kPi * p), 0.7f);
    }
    normalize(s, 1);
    return s;
}

// Thin sheet steel: overtones far from whole multiples, the higher ones dying first.
Samples sheetMetal(float hz, float seconds, float ring) {
    return strike(hz,
                  {{1, 1, ring},
                   {1.51f, 0.7f, ring * 0.8f},
                   {2.31f, 0.5f, ring * 0.6f},
                   {3.14f, 0.35f, ring * 0.4f},
                   {4.22f, 0.25f, ring * 0.3f},
                   {5.63f, 0.15f, ring * 0.2f}},
                  seconds);
}

}  // namespace

Samples footstep(Surface surface, uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.9f, 1.1f);
    Samples out = surface == Surface::Wood    ? woodStep(r, seed, vary)
                  : surface == Surface::Grass ? grassStep(r, seed, vary)
                                              : tileStep(r, seed, vary);
    finish(out, 0.8f);
    // Set by ear, not by peak: a tap and a rustle of one peak differ in loudness by several decibels.
    // Soft ground is quieter than hard, as the player's ear should learn.
    float target = (surface == Surface::Grass ? kGrassStepLevel : kStepLevel) * r.range(0.9f, 1.1f);
    scale(out, std::min(target / loudestStretch(out, 0.05f), 0.85f / peak(out)));
    return out;
}

Samples door(bool closing, uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.9f, 1.1f), seconds = closing ? r.range(0.35f, 0.5f) : r.range(0.6f, 0.9f);
    Samples out = creak(r, seconds, vary);
    scale(out, closing ? 0.35f : 0.6f);
    if (closing) {  // the leaf meets the frame, and the latch catches
        mixInto(out, thud(95 * vary, 55 * vary, 0.25f, 0.05f), 0.9f, seconds - 0.02f);
        mixInto(out, knock(seed + 3, 0.04f, 2600 * vary, 2, 0.006f), 0.5f, seconds + 0.01f);
    } else {  // the latch lets go first
        Samples latch = knock(seed + 4, 0.03f, 2400 * vary, 2, 0.005f);
        mixInto(latch, out, 1, 0.05f);
        out = std::move(latch);
    }
    room(out, 0.4f, 0.2f);
    finish(out, 0.85f);
    return out;
}

Samples locker(bool closing, uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.95f, 1.05f);
    Samples out = knock(seed, 0.03f, 3200 * vary, 2, 0.004f);  // the latch
    scale(out, 0.6f);
    if (closing) {
        Samples bang = sheetMetal(210 * vary, 0.8f, 0.22f);
        lowPass(bang, 3000);
        mixInto(out, bang, 0.45f, 0.02f);
        mixInto(out, thud(110 * vary, 70 * vary, 0.2f, 0.04f), 0.8f, 0.02f);
        mixInto(out, scatter(seed + 1, 6, 0.15f, 1500, 2600, 0.004f), 0.35f, 0.06f);  // the door rattles
        mixInto(out, knock(seed + 2, 0.03f, 3600 * vary, 2, 0.004f), 0.45f, 0.04f);
    } else {
        Samples wobble = sheetMetal(180 * vary, 0.7f, 0.3f);
        for (size_t i = 0; i < wobble.size(); ++i)  // a sheet bending as it swings
            wobble[i] *= 0.6f + 0.4f * std::sin(2 * kPi * 7 * float(i) / float(kRate));
        mixInto(out, wobble, 0.25f, 0.04f);
        mixInto(out, creak(r, 0.3f, vary, 2.2f), 0.2f, 0.05f);
    }
    room(out, 0.5f, 0.22f);
    finish(out, 0.82f);
    return out;
}

Samples knifeSwish(uint64_t seed) {
    Random r(seed);
    float seconds = r.range(0.16f, 0.22f), vary = r.range(0.9f, 1.1f);
    Samples air = noise(seconds, seed);
    Filter band(Filter::Kind::BandPass, 700, 1.8f);
    for (size_t i = 0; i < air.size(); ++i) {
        float rise = std::sin(kPi * float(i) / float(air.size()));  // up and back down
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

Samples knifeStab(uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.92f, 1.08f);
    Samples out = sweptNoise(0.09f, seed, 900 * vary, 2600 * vary, 1.5f);  // the thrust
    hump(out, 0.8f, 2);
    normalize(out, 0.35f);
    mixInto(out, thud(150 * vary, 55 * vary, 0.25f, 0.045f), 1.0f, 0.08f);  // the blow
    Samples dull = knock(seed + 1, 0.12f, 420 * vary, 1.2f, 0.03f);
    lowPass(dull, 1200);
    mixInto(out, dull, 0.6f, 0.08f);
    Samples tear = sweptNoise(0.1f, seed + 2, 2400 * vary, 1300 * vary, 2.5f);  // cloth giving way
    hump(tear, 0.15f);
    normalize(tear, 0.3f);
    mixInto(out, tear, 1, 0.085f);
    room(out, 0.3f, 0.12f);
    finish(out, 0.86f);
    return out;
}

}  // namespace tov::synth
