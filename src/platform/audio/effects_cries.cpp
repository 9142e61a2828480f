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

Samples scream(const Timbre& timbre, uint64_t seed) {
    Random r(seed);
    float top = timbre.pitchHz * r.range(2.4f, 2.8f);
    Voiced v{.from = scaled(vowelFormants('e'), timbre.mouth * 1.1f),
             .to = scaled(vowelFormants('a'), timbre.mouth * 1.15f),
             .seconds = r.range(1.0f, 1.25f),
             .pitch =
                 [top](float p) {
                     float rise = std::min(1.0f, p / 0.12f), fall = p > 0.75f ? (p - 0.75f) / 0.25f : 0;
                     return top * (0.8f + 0.2f * rise) * (1 - 0.3f * fall);
                 },
             .vibrato = 0.035f,
             .breath = 0.2f,
             .brightness = 0.9f,
             .attack = 0.03f,
             .release = 0.3f};
    Samples out = render(v, seed);
    saturate(out, 3);  // a throat pushed past what it can give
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
