// Voices: babble spoken from a line's own syllables, and the cries, gasps and laughs of characters.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/audio/effects.h"
#include "platform/audio/effects_parts.h"

namespace tov::synth {

using namespace parts;

namespace {

/// The three lowest resonances of the mouth for a vowel, Hz, for a woman's voice (a man's sit lower,
/// a child's higher: `Timbre::mouth`).
struct Formants {
    float f1, f2, f3;
};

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
// Where a hum or a liquid holds the mouth before the vowel opens.
Formants murmur(char c) {
    return c == 'l' || c == 'r' ? Formants{380, 1300, 2600} : Formants{290, 1100, 2500};
}

Formants scaled(Formants f, float k) { return {f.f1 * k, f.f2 * k, f.f3 * k}; }
Formants mixed(Formants a, Formants b, float t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

/// One voiced sound: a buzz (and breath) through three resonances gliding from `from` to `to`.
struct Voiced {
    Formants from, to;
    float seconds = 0.1f;
    std::function<float(float)> pitch;  ///< Hz at 0..1 through the sound
    float aspirate = 0;                 ///< seconds of breath alone at the start (an h)
    float vibrato = 0.01f, breath = 0.1f, brightness = 0.5f;
    float attack = 0.012f, release = 0.035f;
};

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

// The consonant before a vowel, as a short sound of its own (or nothing: hums and h's are part of
// the vowel). Returns the seconds it takes.
float consonant(Samples& out, char c, float at, float mouth, float pace, uint64_t seed) {
    auto hiss = [&](float hz, float q, float seconds, float gain) {
        seconds /= pace;
        Samples h = noise(seconds, seed, NoiseColor::White);
        bandPass(h, hz * mouth, q);
        hump(h, 0.4f);
        normalize(h, gain);
        mixInto(out, h, 1, at);
        return seconds * 0.8f;
    };
    auto burst = [&](float hz, float gain) {
        Samples b = knock(seed, 0.016f, hz * mouth, 1.2f, 0.004f);
        lowPass(b, 7000);
        fadeEnds(b, 0.001f, 0.003f);
        mixInto(out, b, gain, at + 0.02f / pace);  // the closure is a short silence before it
        return 0.03f / pace;
    };
    switch (c) {
        case 's':
        case 'z':
        case 'c':
        case 'x':
            return hiss(6500, 2, 0.06f, 0.22f);
        case 'j':
            return hiss(3000, 2, 0.055f, 0.2f);
        case 'f':
        case 'v':
            return hiss(4000, 0.8f, 0.04f, 0.08f);
        case 'p':
        case 'b':
            return burst(1200, 0.25f);
        case 't':
        case 'd':
            return burst(4500, 0.28f);
        case 'k':
        case 'g':
        case 'q':
            return burst(2600, 0.3f);
        default:
            return 0;
    }
}

bool murmured(char c) { return c == 'm' || c == 'n' || c == 'l' || c == 'r' || c == 'y' || c == 'w'; }

/// How each syllable's pitch sits in its sentence: falling through it, up at a question's end, higher
/// for an exclamation, lifted where stressed.
std::vector<float> tune(const Timbre& t, const std::vector<Syllable>& syl, Random& r) {
    std::vector<float> out(syl.size(), 1);
    size_t start = 0;
    for (size_t i = 0; i < syl.size(); ++i) {
        char end = syl[i].after;
        if (end != '.' && end != '!' && end != '?' && i + 1 != syl.size()) continue;
        float n = float(i - start);
        for (size_t k = start; k <= i; ++k) {
            float p = n > 0 ? float(k - start) / n : 0.5f;  // a word alone sits on the voice's own pitch
            float f = 1 + t.swing * (0.5f - p) + t.lilt * r.range(-1.0f, 1.0f);
            if (syl[k].stressed) f *= 1 + t.swing * 0.25f;
            if (end == '!') f *= 1.12f;
            if (end == '?' && k + 2 > i) f *= 1 + t.swing * 2.5f * (k == i ? 1.0f : 0.5f);
            out[k] = f;
        }
        start = i + 1;
    }
    return out;
}

float pauseAfter(char after, float pace) {
    switch (after) {
        case 0:
            return 0.004f;
        case ',':
            return 0.16f / pace;
        case '.':
        case '!':
        case '?':
            return 0.26f / pace;
        default:
            return 0.035f / pace;
    }
}

}  // namespace

Samples speak(const Timbre& timbre, const std::vector<Syllable>& syllables, uint64_t seed) {
    Random r(seed);
    float pace = std::max(timbre.pace, 0.1f);
    std::vector<float> pitches = tune(timbre, syllables, r);
    Samples out;
    float at = 0.01f;
    Formants before = scaled(vowelFormants('e'), timbre.mouth);
    for (size_t n = 0; n < syllables.size(); ++n) {
        const Syllable& s = syllables[n];
        uint64_t salt = seed * 131 + n;
        at += consonant(out, s.consonant, at, timbre.mouth, pace, salt);
        bool last = s.after != 0 && s.after != ' ';
        float hz = timbre.pitchHz * pitches[n];
        float toward =
            n + 1 < pitches.size() && !last ? pitches[n + 1] / pitches[n] : 1;  // glides on into the next
        Voiced v{.from = murmured(s.consonant) ? scaled(murmur(s.consonant), timbre.mouth) : before,
                 .to = scaled(vowelFormants(s.vowel), timbre.mouth),
                 .seconds = r.range(0.075f, 0.12f) / pace * (s.stressed ? 1.25f : 1) * (last ? 1.35f : 1),
                 .pitch = [hz, toward](float p) { return hz * (1 + (toward - 1) * 0.3f * p); },
                 .aspirate = s.consonant == 'h' ? 0.04f : 0,
                 .breath = timbre.breath,
                 .brightness = timbre.brightness};
        float gain = (s.stressed ? 1 : 0.8f) * (murmured(s.consonant) ? 0.9f : 1);
        mixInto(out, render(v, salt), gain, at);
        at += v.seconds + pauseAfter(s.after, pace);
        before = last ? scaled(vowelFormants('e'), timbre.mouth) : v.to;
    }
    finish(out, 0.82f);
    return out;
}

Samples babble(const Timbre& timbre, int syllables, uint64_t seed) {
    static constexpr char kVowels[] = "aeiou", kConsonants[] = "kstnhmrgdbpyw";
    Random r(seed);
    std::vector<Syllable> syl(size_t(std::max(syllables, 0)));
    for (size_t i = 0; i < syl.size(); ++i) {
        syl[i] = {.consonant = i > 0 && r.chance(0.7f) ? kConsonants[r.range(0, 13)] : char(0),
                  .vowel = kVowels[r.range(0, 5)],
                  .stressed = i % 3 == 0,
                  .after = i + 1 == syl.size() ? '.'
                           : r.chance(0.4f)    ? ' '
                                               : char(0)};
    }
    return speak(timbre, syl, seed);
}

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
