#pragma once
// The pieces of a voice: the mouth's resonances for each vowel, and one voiced sound gliding from one
// vowel to the next, which speech, cries and laughter are all made of.

#include <cstdint>
#include <functional>

#include "platform/audio/synth.h"

namespace tov::synth::vocal {

/// The three lowest resonances of the mouth for a vowel, Hz, for a woman's voice (a man's sit lower,
/// a child's higher: `Timbre::mouth`).
struct Formants {
    float f1, f2, f3;
};

Formants vowelFormants(char vowel);
/// Where a hum or a liquid (m, n, l, r) holds the mouth before the vowel opens.
Formants murmur(char consonant);
inline Formants scaled(Formants f, float k) { return {f.f1 * k, f.f2 * k, f.f3 * k}; }
inline Formants mixed(Formants a, Formants b, float t) {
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

Samples render(const Voiced& v, uint64_t seed);

}  // namespace tov::synth::vocal
