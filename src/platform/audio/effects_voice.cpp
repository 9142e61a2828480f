// Voices: babble spoken from a line's own syllables: its rhythm, its consonants and its tune.
#include <algorithm>
#include <cmath>

#include "platform/audio/effects.h"
#include "platform/audio/effects_parts.h"
#include "platform/audio/voice_parts.h"

namespace tov::synth {

using namespace parts;
using namespace vocal;

namespace {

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
            // The swing of the tune, plus the fall every spoken phrase makes: about three semitones
            // from its first syllable to its last.
            float f = (1 + t.swing * (0.5f - p) + t.lilt * r.range(-1.0f, 1.0f)) * std::pow(2.0f, -0.25f * p);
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
        Voiced v{
            .from = murmured(s.consonant) ? scaled(murmur(s.consonant), timbre.mouth) : before,
            .to = scaled(vowelFormants(s.vowel), timbre.mouth),
            // Uneven as speech is: lengths stray by about a third, stressed ones held longer.
            .seconds = 0.095f * r.range(0.7f, 1.3f) / pace * (s.stressed ? 1.35f : 1) * (last ? 1.35f : 1),
            .pitch =
                [hz, toward, accent = s.stressed ? 0.06f : 0.0f](float p) {
                    // a stressed syllable rises and falls a little on its own: its accent
                    return hz * (1 + (toward - 1) * 0.3f * p) * (1 + accent * std::sin(3.14159f * p));
                },
            .aspirate = s.consonant == 'h' ? 0.04f : 0,
            .breath = timbre.breath,
            .brightness = timbre.brightness,
            .release = last ? 0.05f : 0.035f};  // a phrase dies away rather than stopping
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

}  // namespace tov::synth
