// The heavy weapons, the chainsaw, and what happens to a body: its fall, the water, the earth.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/audio/effects.h"
#include "platform/audio/effects_parts.h"

namespace tov::synth {

using namespace parts;

namespace {

// A two-stroke engine firing `hz(t)` times a second: each firing a sharp pulse that rings the
// muffler's and the body's resonances, the exhaust's air riding on it, and the chain's whine above.
Samples engine(float seconds, uint64_t seed, const std::function<float(float)>& hz, float bite = 0) {
    Samples out(framesIn(seconds));
    Random r(seed);
    Noise air(seed + 1), grit(seed + 2);
    Filter muffler(Filter::Kind::BandPass, 380, 2.5f), body(Filter::Kind::BandPass, 1150, 3),
        whine(Filter::Kind::BandPass, 3200, 6), chew(Filter::Kind::BandPass, 1800, 1.2f);
    double phase = 0;
    float kick = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / float(kRate), f = hz(t);
        phase += f / float(kRate);
        if (phase >= 1) phase -= 1, kick = r.range(0.75f, 1.0f);  // no two firings alike
        float pulse = kick * std::exp(-float(phase) * 9) - 0.11f;
        float x = pulse + 0.35f * air.white() * std::exp(-float(phase) * 4);
        float whir = whine.process(air.white()) * (0.25f + 0.002f * f);
        out[i] = 0.9f * muffler.process(x) + 0.5f * body.process(x) + whir;
        if (bite > 0)  // wood and cloth fed into the chain: a rough grinding that beats with the engine
            out[i] += bite * chew.process(grit.white()) * (0.6f + 0.4f * std::sin(2 * kPi * float(phase)));
    }
    saturate(out, 1.6f);
    lowPass(out, 7000);
    return out;
}

// The cord pulled: a ratchet ticking faster as the rope runs out, and its rasp.
Samples pullCord(uint64_t seed) {
    Samples out = sweptNoise(0.28f, seed, 500, 1500, 2.5f);
    hump(out, 0.3f);
    normalize(out, 0.5f);
    Random r(seed);
    for (float t = 0.02f; t < 0.26f; t += r.range(0.012f, 0.02f) * (1.3f - t * 2))
        mixInto(out, knock(seed + uint64_t(t * 1000), 0.02f, 2200, 3, 0.003f), 0.4f, t);
    return out;
}

Samples chainsawStart(uint64_t seed) {
    Samples out = pullCord(seed);
    mixInto(out, pullCord(seed + 9), 1, 0.45f);
    // It catches on the second pull, revs once and settles on the idle it runs from.
    auto rpm = [](float t) {
        float rev = t < 0.35f ? 25 + 250 * t : 112 - 60 * std::min(1.0f, (t - 0.35f) / 0.5f);
        return std::max(rev, 20.0f);
    };
    Samples run = engine(1.4f, seed + 3, rpm);
    hump(run, 0.08f, 0.4f);
    mixInto(out, run, 0.9f, 0.75f);
    return out;
}

}  // namespace

Samples chainsaw(ChainsawPart part, uint64_t seed) {
    Samples out;
    if (part == ChainsawPart::Start) {
        out = chainsawStart(seed);
    } else if (part == ChainsawPart::Run) {
        // Waver at rates that fit the loop a whole number of times, so the loop repeats unnoticed.
        auto rpm = [](float t) {
            return 55 + 3 * std::sin(2 * kPi * 1.5f * t) + 2 * std::sin(2 * kPi * 0.5f * t);
        };
        out = engine(kChainsawLoopSeconds + 0.25f, seed, rpm);
        finishLoop(out, kChainsawLoopSeconds, 0.75f);
        return out;
    } else {
        auto rpm = [](float t) { return t < 0.15f ? 55 + 500 * t : 130 - 12 * std::sin(2 * kPi * 5 * t); };
        out = engine(1.3f, seed, rpm, 0.9f);
        mixInto(out, scatter(seed + 4, 40, 1.0f, 800, 3000, 0.004f), 0.25f, 0.15f);  // chips thrown off
        hump(out, 0.05f, 0.3f);
    }
    finish(out, 0.85f);
    return out;
}

Samples swing(float weight, uint64_t seed) {
    Random r(seed);
    weight = std::clamp(weight, 0.0f, 1.0f);
    float seconds = (0.22f + 0.18f * weight) * r.range(0.9f, 1.1f);
    float lo = 450 - 250 * weight, hi = 2800 - 1400 * weight;
    Samples air = noise(seconds, seed, NoiseColor::Pink);
    Filter band(Filter::Kind::BandPass, lo, 1.4f);
    for (size_t i = 0; i < air.size(); ++i) {
        float p = float(i) / float(air.size()), rise = std::pow(std::sin(kPi * std::pow(p, 0.8f)), 1.5f);
        if (i % 16 == 0) band.set(lo + (hi - lo) * rise, 1.4f);
        air[i] = band.process(air[i]) * rise;
    }
    Samples whoom = thud(90 + 40 * (1 - weight), 70, seconds, 10);  // the weight itself, felt more than heard
    hump(whoom, 0.6f, 2);
    mixInto(air, whoom, 0.25f * weight);
    finish(air, 0.7f + 0.1f * weight);
    return air;
}

Samples weaponHit(Weapon weapon, uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.95f, 1.05f);
    Samples out = thud(120 * vary, 55 * vary, 0.3f, 0.05f);  // every blow lands on a body
    Samples blow = knock(seed, 0.1f, 380 * vary, 1.2f, 0.025f);
    lowPass(blow, 1500);
    mixInto(out, blow, 0.7f);
    if (weapon == Weapon::Guitar) {
        mixInto(out, knock(seed + 1, 0.2f, 210 * vary, 4, 0.06f), 0.6f);  // the hollow body booms
        for (float hz : {82.4f, 110.0f, 146.8f, 196.0f, 246.9f, 329.6f})  // the open strings, struck at once
            mixInto(out, pluck(hz * r.range(0.99f, 1.01f), 1.4f, seed + uint64_t(hz), 0.25f), 0.22f,
                    r.range(0.0f, 0.012f));
    } else if (weapon == Weapon::Axe) {
        mixInto(out, knock(seed + 2, 0.08f, 900 * vary, 2.5f, 0.012f), 0.5f);  // the edge bites
        Samples ring = strike(1650 * vary, {{1, 1, 0.12f}, {2.76f, 0.5f, 0.06f}, {5.4f, 0.25f, 0.03f}}, 0.4f);
        mixInto(out, ring, 0.12f, 0.005f);
    } else {
        Samples clang = strike(520 * vary,
                               {{1, 1, 0.45f},
                                {1.59f, 0.8f, 0.35f},
                                {2.14f, 0.6f, 0.3f},
                                {2.65f, 0.5f, 0.22f},
                                {3.5f, 0.35f, 0.15f},
                                {4.06f, 0.25f, 0.1f},
                                {5.9f, 0.15f, 0.06f}},
                               1.2f);
        mixInto(out, clang, 0.22f);
    }
    room(out, 0.35f, 0.15f);
    finish(out, 0.86f);
    return out;
}

Samples bodyFall(uint64_t seed) {
    Random r(seed);
    Samples out = thud(75, 40, 0.5f, 0.09f);
    mixInto(out, knock(seed, 0.15f, 240, 1, 0.04f), 0.45f);  // the floor under it
    float limbs = r.range(0.1f, 0.16f);
    mixInto(out, thud(100, 60, 0.25f, 0.04f), 0.45f, limbs);
    mixInto(out, knock(seed + 1, 0.08f, 420, 1.5f, 0.02f), 0.3f, limbs);
    mixInto(out, knock(seed + 2, 0.06f, 600, 1.5f, 0.015f), 0.15f, limbs + r.range(0.08f, 0.14f));  // a hand
    Samples cloth = noise(0.35f, seed + 3, NoiseColor::Pink);
    highPass(cloth, 1800);
    lowPass(cloth, 6000);
    hump(cloth, 0.1f);
    mixInto(out, cloth, 0.35f);
    room(out, 0.4f, 0.18f);
    finish(out, 0.86f);
    return out;
}

Samples splash(uint64_t seed) {
    Random r(seed);
    Samples slap = noise(0.9f, seed);
    Filter sweep(Filter::Kind::LowPass, 6000, 0.8f);
    for (size_t i = 0; i < slap.size(); ++i) {
        if (i % 32 == 0) sweep.set(6000 * std::pow(0.12f, float(i) / float(slap.size())), 0.8f);
        slap[i] = sweep.process(slap[i]);
    }
    decay(slap, 0.22f);
    fadeEnds(slap, 0.004f, 0.01f);
    Samples out = slap;
    Samples plunge = noise(0.6f, seed + 1, NoiseColor::Brown);
    lowPass(plunge, 350);
    hump(plunge, 0.25f);
    mixInto(out, plunge, 1.2f, 0.03f);
    for (int i = 0; i < 18; ++i) {  // bubbles: small notes that rise as they grow
        float hz = r.range(350.0f, 1300.0f), len = r.range(0.03f, 0.07f);
        Samples b = tone(Wave::Sine, hz, len, hz * r.range(1.4f, 2.2f));
        decay(b, len / 3);
        fadeEnds(b, 0.002f, 0.005f);
        mixInto(out, b, r.range(0.06f, 0.18f), r.range(0.12f, 1.0f));
    }
    for (int i = 0; i < 9; ++i) {  // drops falling back
        float hz = r.range(1400.0f, 3200.0f);
        Samples d = tone(Wave::Sine, hz, 0.04f, hz * 1.6f);
        decay(d, 0.012f);
        fadeEnds(d, 0.001f, 0.004f);
        mixInto(out, d, r.range(0.04f, 0.1f), r.range(0.45f, 1.5f));
    }
    room(out, 0.6f, 0.12f);
    finish(out, 0.86f);
    return out;
}

Samples dig(uint64_t seed) {
    Random r(seed);
    Samples scrape = sweptNoise(0.16f, seed, 1600, 900, 1.2f);  // the blade into the ground
    hump(scrape, 0.2f);
    normalize(scrape, 0.5f);
    Samples out = scrape;
    mixInto(out, scatter(seed + 1, 30, 0.18f, 500, 2500, 0.004f), 0.45f);
    mixInto(out, thud(85, 55, 0.2f, 0.04f), 0.6f, 0.04f);
    float toss = r.range(0.32f, 0.4f);  // the earth thrown aside, and pattering down
    Samples earth = noise(0.45f, seed + 2, NoiseColor::Pink);
    highPass(earth, 700);
    lowPass(earth, 6000);
    hump(earth, 0.3f);
    mixInto(out, earth, 0.35f, toss);
    mixInto(out, scatter(seed + 3, 45, 0.4f, 1500, 5000, 0.002f), 0.3f, toss + 0.05f);
    finish(out, 0.8f);
    return out;
}

Samples pickUp(uint64_t seed) {
    Samples out = noise(0.12f, seed, NoiseColor::Pink);  // a hand closing on it
    highPass(out, 1500);
    lowPass(out, 6000);
    hump(out, 0.3f);
    normalize(out, 0.3f);
    for (auto [hz, when] : {std::pair{784.0f, 0.02f}, std::pair{1175.0f, 0.08f}}) {
        Samples note = strike(hz, {{1, 1, 0.09f}, {2, 0.25f, 0.05f}, {3, 0.08f, 0.03f}}, 0.25f);
        fadeEnds(note, 0.003f, 0.01f);
        mixInto(out, note, 0.5f, when);
    }
    finish(out, 0.6f);
    return out;
}

Samples drop(uint64_t seed) {
    Random r(seed);
    float vary = r.range(0.9f, 1.1f);
    Samples out = knock(seed, 0.08f, 850 * vary, 2, 0.02f);
    mixInto(out, thud(160 * vary, 90 * vary, 0.12f, 0.025f), 0.6f);
    float at = 0, gain = 1;
    for (int bounce = 0; bounce < 3; ++bounce) {  // it bounces lower and sooner each time
        at += 0.14f * gain, gain *= 0.5f;
        mixInto(out, knock(seed + uint64_t(bounce) + 1, 0.05f, 1000 * vary, 2, 0.012f), 0.6f * gain, at);
    }
    room(out, 0.35f, 0.15f);
    finish(out, 0.7f);
    return out;
}

}  // namespace tov::synth
