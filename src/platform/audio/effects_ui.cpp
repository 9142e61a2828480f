// The interface, the phone camera, and the cues: sparkle, broken heart, heartbeat, siren, chime.
#include <algorithm>
#include <cmath>

#include "platform/audio/effects.h"
#include "platform/audio/effects_parts.h"

namespace tov::synth {

using namespace parts;

namespace {

float midiHz(float key) { return 440 * std::pow(2.0f, (key - 69) / 12); }

// A soft mallet on a wooden bar: the interface's voice, bright but never harsh.
Samples bar(float hz, float ring) {
    Samples s =
        strike(hz, {{1, 1, ring}, {3.93f, 0.22f, ring * 0.3f}, {9.2f, 0.05f, ring * 0.12f}}, ring * 5);
    fadeEnds(s, 0.002f, 0.01f);
    return s;
}

// A glass or small bell note.
Samples glass(float hz, float ring) {
    Samples s = strike(
        hz,
        {{1, 1, ring}, {2.0f, 0.3f, ring * 0.6f}, {3.01f, 0.12f, ring * 0.4f}, {4.16f, 0.08f, ring * 0.25f}},
        ring * 5);
    fadeEnds(s, 0.002f, 0.01f);
    return s;
}

Samples notes(std::initializer_list<std::pair<float, float>> keysAt, float ring, bool glassy = false) {
    Samples out;
    for (auto [key, when] : keysAt)
        mixInto(out, glassy ? glass(midiHz(key), ring) : bar(midiHz(key), ring), 0.5f, when);
    return out;
}

Samples uiError() {
    // A rounded two-note "bonk" falling a minor third: plainly "no", yet as soft as the rest of the set.
    Samples out;
    for (auto [hz, when] : {std::pair{311.0f, 0.0f}, std::pair{262.0f, 0.1f}}) {
        Samples bonk = tone(Wave::Square, hz, 0.12f, hz * 0.94f);
        mixInto(bonk, tone(Wave::Sine, hz * 0.5f, 0.12f), 0.6f);  // a body under the reed
        lowPass(bonk, 800), lowPass(bonk, 800);                   // twice: the reed's corners rounded off
        shape(bonk, {0.006f, 0.03f, 0.5f, 0.05f}, 0.06f);
        mixInto(out, bonk, 0.5f, when);
    }
    return out;
}

Samples uiSound(Ui kind) {
    switch (kind) {
        case Ui::Click: {
            Samples s = tone(Wave::Sine, 2000, 0.03f, 1400);
            decay(s, 0.006f);
            Samples tick = noise(0.004f, 99);
            highPass(tick, 3000);
            mixInto(s, tick, 0.3f);
            return s;
        }
        case Ui::Hover:
            return notes({{96, 0}}, 0.015f);
        case Ui::Back:
            return notes({{84, 0}, {79, 0.06f}}, 0.05f);
        case Ui::Confirm:
            return notes({{79, 0}, {86, 0.06f}, {91, 0.12f}}, 0.07f);
        case Ui::Error:
            return uiError();
        case Ui::Notice: {  // a bubble that pops up
            Samples s = tone(Wave::Sine, 420, 0.09f, 1500);
            decay(s, 0.035f);
            fadeEnds(s, 0.002f, 0.012f);  // the rising sweep dies away instead of stopping dead
            mixInto(s, notes({{93, 0.04f}}, 0.05f), 0.6f);
            return s;
        }
        case Ui::Chat:
            return notes({{88, 0}, {93, 0.07f}}, 0.08f, true);
        case Ui::Money: {  // two coins meeting, then a bright ring
            Samples s;
            for (auto [hz, when] : {std::pair{3100.0f, 0.0f}, std::pair{3950.0f, 0.07f}})
                mixInto(
                    s,
                    strike(hz,
                           {{1, 1, 0.12f}, {1.47f, 0.6f, 0.1f}, {2.43f, 0.4f, 0.06f}, {3.9f, 0.2f, 0.04f}},
                           0.6f),
                    0.4f, when);
            mixInto(s, notes({{91, 0.1f}, {96, 0.16f}}, 0.12f, true), 0.7f);
            return s;
        }
    }
    return {};
}

}  // namespace

Samples ui(Ui kind) {
    // By ear rather than by peak: the error's steady buzz carries further than a click's tick.
    static constexpr float kLevel[] = {0.6f, 0.3f, 0.5f, 0.55f, 0.4f, 0.55f, 0.5f, 0.6f};
    Samples s = uiSound(kind);
    finish(s, kLevel[int(kind)]);
    return s;
}

Samples shutter() {
    Samples out = knock(11, 0.02f, 2600, 2, 0.004f);  // the blades open...
    Samples curtain = noise(0.05f, 12);
    bandPass(curtain, 5000, 1.5f);
    hump(curtain, 0.5f);
    mixInto(out, curtain, 0.15f, 0.01f);
    mixInto(out, knock(13, 0.03f, 1700, 2, 0.006f), 0.9f, 0.065f);  // ...and snap shut
    mixInto(out, thud(300, 200, 0.04f, 0.008f), 0.3f, 0.065f);
    room(out, 0.15f, 0.1f);
    finish(out, 0.7f);
    return out;
}

Samples cameraFlash() {
    Samples charge = tone(Wave::Sine, 1800, 0.28f, 7200);  // the capacitor's rising whine
    hump(charge, 0.9f, 2);
    scale(charge, 0.12f);
    Samples pop = noise(0.12f, 21);
    highPass(pop, 2500);
    decay(pop, 0.025f);
    mixInto(charge, pop, 0.6f, 0.27f);
    mixInto(charge, glass(2637, 0.15f), 0.25f, 0.28f);
    finish(charge, 0.6f);
    return charge;
}

Samples sparkle(uint64_t seed) {
    Random r(seed);
    static constexpr float kKeys[] = {84, 86, 88, 91, 93, 96, 98, 100, 103};  // a bright pentatonic
    Samples out;
    for (int i = 0; i < 9; ++i)
        mixInto(out, glass(midiHz(kKeys[i]), 0.18f), r.range(0.3f, 0.6f),
                0.045f * float(i) + r.range(0.0f, 0.02f));
    Samples shimmer = noise(0.6f, seed, NoiseColor::White);
    highPass(shimmer, 7000);
    hump(shimmer, 0.3f);
    mixInto(out, shimmer, 0.05f);
    room(out, 0.6f, 0.3f);
    finish(out, 0.6f);
    return out;
}

Samples brokenHeart() {
    Samples out = knock(31, 0.06f, 3800, 2, 0.01f);  // the crack
    mixInto(out, scatter(32, 10, 0.08f, 2500, 6000, 0.002f), 0.5f, 0.01f);
    scale(out, 0.5f);
    mixInto(out, notes({{79, 0.08f}, {75, 0.36f}, {72, 0.64f}}, 0.35f, true), 1);  // falling, and sad
    Samples low = tone(Wave::Sine, midiHz(48), 1.6f);
    hump(low, 0.3f);
    mixInto(out, low, 0.2f, 0.08f);
    room(out, 0.8f, 0.3f);
    finish(out, 0.72f);
    return out;
}

Samples heartbeat(float bpm, int beats) {
    float period = 60 / std::max(bpm, 20.0f), seconds = period * float(std::max(beats, 1));
    Samples out;
    for (int b = 0; b <= beats; ++b) {  // one beat past the loop, whose tail leads into the start
        float at = period * float(b);
        mixInto(out, thud(62, 44, 0.25f, 0.05f), 1, at);
        mixInto(out, thud(78, 52, 0.2f, 0.04f), 0.7f, at + 0.28f * std::min(1.0f, period));
    }
    lowPass(out, 220);
    finishLoop(out, seconds, 0.8f);
    return out;
}

Samples distantSiren(float seconds) {
    seconds = std::max(seconds, 1.0f);
    float cycle = seconds / std::max(1.0f, std::round(seconds / 4));  // whole wails in the loop
    Samples s(framesIn(seconds + 1.2f));
    // Two cars, a little apart in pitch and out of step, so the wail beats and thickens as real ones do.
    Oscillator horn(Wave::Saw, 5000), other(Wave::Saw, 5000);
    auto wail = [cycle](float t) {
        float p = std::fmod(t, cycle) / cycle;
        return p < 0.35f ? 0.5f - 0.5f * std::cos(kPi * p / 0.35f)
                         : 0.5f + 0.5f * std::cos(kPi * (p - 0.35f) / 0.65f);
    };
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(kRate);
        s[i] = horn.next(600 + 700 * wail(t)) +
               0.45f * other.next(1.04f * (600 + 700 * wail(t + 0.37f * cycle)));
    }
    bandPass(s, 1100, 0.9f);
    lowPass(s, 1800);  // far away, the highs are gone
    Noise wind(41);
    Filter gust(Filter::Kind::LowPass, 10);
    for (float& x : s) x *= 0.75f + 6 * gust.process(wind.white());  // the air between wavers it
    size_t dry = s.size();
    room(s, 1.2f, 0.7f);
    s.resize(dry);  // past the end of the horn only its echo would be left: no use to the loop
    finishLoop(s, seconds, 0.6f);
    return s;
}

Samples schoolChime() {
    // Two phrases of four, the second answering the first and coming home; over the loudspeakers.
    static constexpr float kKeys[] = {76, 81, 79, 72, 74, 79, 76, 72};
    Samples out;
    for (int i = 0; i < 8; ++i) {
        Samples bell = strike(midiHz(kKeys[i]),
                              {{1, 1, 1.6f},
                               {2, 0.5f, 1},
                               {2.76f, 0.3f, 0.6f},
                               {4.07f, 0.2f, 0.4f},
                               {5.4f, 0.1f, 0.25f},
                               {0.5f, 0.15f, 2.2f}},
                              i == 7 ? 3.5f : 2.5f);
        fadeEnds(bell, 0.003f, 0.4f);
        mixInto(out, bell, 0.3f, 0.62f * float(i) + (i >= 4 ? 0.3f : 0));
    }
    highPass(out, 250), lowPass(out, 5000);  // a loudspeaker's band
    room(out, 1.5f, 0.4f);
    finish(out, 0.8f);
    return out;
}

}  // namespace tov::synth
