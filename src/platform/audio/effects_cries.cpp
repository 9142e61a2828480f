// The cries, gasps and laughs of characters, in their own voices.
#include <algorithm>
#include <cmath>

#include "platform/audio/effects.h"
#include "platform/audio/voice_parts.h"

namespace tov::synth {

using namespace vocal;

Samples gasp(const Timbre& timbre, uint64_t seed) {
    Voiced v{.from = scaled(vowelFormants('u'), timbre.mouth),
             .to = scaled(vowelFormants('a'), timbre.mouth * 1.05f),
             .seconds = 0.34f,
             .pitch = [hz = timbre.pitchHz * 1.7f](float p) { return hz * (1 + 0.25f * p); },
             .vibrato = 0.02f,
             .breath = 0.75f,
             .brightness = timbre.brightness,
             .attack = 0.02f,
             .release = 0.1f};
    Samples out = render(v, seed);
    room(out, 0.3f, 0.12f);
    finish(out, 0.8f);
    return out;
}

namespace {
// A terrified voice's pitch: it leaps up an octave in the first 150 ms, then shakes with a vibrato
// whose rate and depth wander and grow, catches once (a break in the voice), and sags as breath
// runs out. `t` is seconds into the cry of `seconds`.
float screamPitch(float top, float seconds, float catchAt, float wobble, float t) {
    float p = t / seconds;
    float leap = std::min(1.0f, t / 0.15f);
    float glide = 0.5f * std::pow(2.0f, leap);  // from an octave under to the top
    float sag = p > 0.7f ? 1 - 0.3f * (p - 0.7f) / 0.3f : 1;
    float rate = 5.5f + 1.6f * std::sin(6.283f * 0.8f * t + wobble);
    float phase = 6.283f * (5.5f * t - 1.6f / (6.283f * 0.8f) * std::cos(6.283f * 0.8f * t + wobble));
    float depth = (0.02f + 0.04f * p) * (0.7f + 0.3f * std::sin(6.283f * 1.7f * t + 2 * wobble));
    float shake = leap < 1 ? 0 : depth * std::sin(phase) + 0.006f * std::sin(6.283f * rate * 2.3f * t);
    float crack = std::abs(t - catchAt) < 0.04f ? 0.8f : 1;  // the voice breaks for an instant
    return top * glide * sag * (1 + shake) * crack;
}

// The breath of the cry: a hiss that swells as it goes on, with a short gasp where the voice catches.
void breathe(Samples& out, float seconds, float catchAt, uint64_t seed) {
    Samples hiss = noise(seconds, seed + 5, NoiseColor::Pink);
    bandPass(hiss, 2800, 0.8f);
    for (size_t i = 0; i < hiss.size(); ++i) hiss[i] *= 0.2f + 0.8f * float(i) / float(hiss.size());
    fadeEnds(hiss, 0.05f, 0.2f);
    mixInto(out, hiss, 0.25f * peak(out) / std::max(peak(hiss), 1e-6f));
    for (size_t i = 0; i < out.size(); ++i) {  // the catch: the sound all but stops, then comes back
        float d = std::abs(float(i) / float(kRate) - catchAt) / 0.05f;
        if (d < 1) out[i] *= 0.3f + 0.7f * d * d;
    }
}
}  // namespace

Samples scream(const Timbre& timbre, uint64_t seed) {
    Random r(seed);
    float top = timbre.pitchHz * r.range(2.4f, 2.8f), seconds = r.range(1.0f, 1.25f);
    float catchAt = seconds * r.range(0.5f, 0.62f), wobble = r.range(0.0f, 6.283f);
    Voiced v{.from = scaled(vowelFormants('e'), timbre.mouth * 1.1f),
             .to = scaled(vowelFormants('a'), timbre.mouth * 1.15f),
             .seconds = seconds,
             .pitch = [=](float p) { return screamPitch(top, seconds, catchAt, wobble, p * seconds); },
             .vibrato = 0.004f,  // the shake is in the pitch itself, uneven as a real one
             .breath = 0.3f,
             .brightness = 0.9f,
             .attack = 0.03f,
             .release = 0.3f};
    Samples out = render(v, seed);
    saturate(out, 3);  // a throat pushed past what it can give
    breathe(out, seconds, catchAt, seed);
    highPass(out, 300);
    room(out, 0.6f, 0.2f);
    finish(out, 0.86f);
    return out;
}

Samples dyingCry(const Timbre& timbre, uint64_t seed) {
    Voiced v{.from = scaled(vowelFormants('a'), timbre.mouth),
             .to = scaled(vowelFormants('u'), timbre.mouth),
             .seconds = 0.7f,
             .pitch = [hz = timbre.pitchHz * 1.9f](float p) { return hz * (1 - 0.5f * p * p); },
             .vibrato = 0.03f,
             .breath = 0.35f,
             .brightness = timbre.brightness,
             .attack = 0.02f,
             .release = 0.25f};
    Samples out = render(v, seed);
    room(out, 0.4f, 0.15f);
    finish(out, 0.8f);
    return out;
}

Samples laugh(const Timbre& timbre, int ha, float madness, uint64_t seed) {
    Random r(seed);
    madness = std::clamp(madness, 0.0f, 1.0f);
    float speed = 1 + 0.5f * madness, base = timbre.pitchHz * (1.35f + 0.4f * madness);
    Samples out;
    float at = 0.01f;
    for (int i = 0; i < ha; ++i) {
        float p = float(i) / float(std::max(1, ha - 1));
        float contour = 1.15f - 0.3f * p + (madness > 0.5f && p > 0.6f ? 0.35f * (p - 0.6f) : 0);
        float hz = base * contour * (1 + (0.05f + 0.25f * madness) * r.range(-1.0f, 1.0f));
        Voiced v{.from = scaled(vowelFormants('a'), timbre.mouth),
                 .to = scaled(vowelFormants(madness > 0.5f && i % 3 == 2 ? 'e' : 'a'), timbre.mouth),
                 .seconds = r.range(0.12f, 0.16f) / speed,
                 .pitch = [hz](float q) { return hz * (1 - 0.1f * q); },
                 .aspirate = 0.045f / speed,
                 .vibrato = 0.01f + 0.04f * madness,
                 .breath = timbre.breath + 0.15f,
                 .brightness = timbre.brightness};
        mixInto(out, render(v, seed + uint64_t(i)), 1 - 0.25f * p * (1 - madness), at);
        at += v.seconds + r.range(0.04f, 0.07f) / speed;
    }
    if (madness > 0.5f) mixInto(out, gasp(timbre, seed + 99), 0.4f, at + 0.05f);  // a breath, to go on
    room(out, 0.4f, 0.15f);
    finish(out, 0.82f);
    return out;
}

}  // namespace tov::synth
