#pragma once
// Making sounds from nothing: oscillators, seeded noise, envelopes, filters, mixing and the finishing
// steps that keep every effect inside -1..1 and free of clicks at its ends. The game's effects
// (footsteps, doors, blades, the interface, voices) are built from these.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/scene/random.h"

namespace tov::synth {

/// Frames a second of everything made here unless told otherwise.
inline constexpr int kRate = 44100;

/// A mono signal, one float a frame, nominally in -1..1.
using Samples = std::vector<float>;

inline size_t framesIn(float seconds, int rate = kRate) {
    return seconds > 0 ? size_t(seconds * float(rate)) : 0;
}

enum class Wave { Sine, Triangle, Square, Saw };

/// A running oscillator whose pitch may change every sample (glides, vibrato). Triangle, square and saw
/// are built from their overtones up to half the sample rate, so high notes never fold back as harsh,
/// unrelated tones. Each wave starts at zero and stays inside -1..1. `topHz` leaves out the overtones
/// above it: a duller tone, and a cheaper one where a filter would take them out anyway.
class Oscillator {
public:
    explicit Oscillator(Wave wave = Wave::Sine, float topHz = 0)
        : wave_(wave), topHz_(topHz), phase_(wave == Wave::Saw ? 0.5 : 0.0) {}
    /// The next sample at `hz`.
    float next(float hz, int rate = kRate);

private:
    Wave wave_;
    float topHz_;
    double phase_;  // 0..1 through the cycle
};

/// A tone `seconds` long, gliding exponentially from `hz` to `toHz` (0: no glide).
Samples tone(Wave wave, float hz, float seconds, float toHz = 0, int rate = kRate);

enum class NoiseColor { White, Pink, Brown };

/// Noise from a seed: the same seed makes the same sound on every run.
class Noise {
public:
    explicit Noise(uint64_t seed) : random_(seed) {}
    float white();
    /// Softer highs (-3 dB an octave): rustle, rain, crowds.
    float pink();
    /// Mostly lows (-6 dB an octave): rumble, wind.
    float brown();
    float next(NoiseColor color);

private:
    Random random_;
    float pink_[7] = {};
    float brown_ = 0;
};

Samples noise(float seconds, uint64_t seed, NoiseColor color = NoiseColor::White, int rate = kRate);

/// Attack, decay and release in seconds, sustain a level 0..1.
struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.1f;
    /// The level `t` seconds into a note held for `held` seconds; the release starts when it is let go.
    float at(float t, float held) const;
    float length(float held) const { return held + release; }
};

/// Multiplies by the envelope of a note held `held` seconds, and cuts the signal at the release's end.
void shape(Samples& s, const Envelope& e, float held, int rate = kRate);
/// Multiplies by exp(-t / timeConstant): the ring of a struck thing.
void decay(Samples& s, float timeConstant, int rate = kRate);

/// A two-pole filter; its settings may change between samples (sweeps).
class Filter {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Filter(Kind kind, float hz, float q = 0.7071f, int rate = kRate) : kind_(kind), rate_(rate) {
        set(hz, q);
    }
    void set(float hz, float q);
    float process(float x);

private:
    Kind kind_;
    int rate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void lowPass(Samples& s, float hz, float q = 0.7071f, int rate = kRate);
void highPass(Samples& s, float hz, float q = 0.7071f, int rate = kRate);
/// Keeps a band around `hz`; a higher `q` narrows it.
void bandPass(Samples& s, float hz, float q = 1, int rate = kRate);

/// Adds `other * gain` into `into`, starting `atSeconds` in; `into` grows as needed.
void mixInto(Samples& into, const Samples& other, float gain = 1, float atSeconds = 0, int rate = kRate);
void scale(Samples& s, float gain);
float peak(const Samples& s);
float rms(const Samples& s);
/// Gentle saturation: quiet parts gain `drive`, loud ones bend smoothly toward -1..1, never past.
void saturate(Samples& s, float drive);
/// Scales so that the loudest sample is at `level` (held at most 1); silence stays silent.
void normalize(Samples& s, float level = 0.9f);
/// Removes a constant offset, which would otherwise click at the start and end.
void removeOffset(Samples& s);
/// Raised-cosine fades, so that the sound starts and ends at exactly zero.
void fadeEnds(Samples& s, float inSeconds = 0.002f, float outSeconds = 0.005f, int rate = kRate);
/// What every effect ends with: offset removed, normalised to `level`, ends faded.
void finish(Samples& s, float level = 0.9f, int rate = kRate);

AudioClipPtr toClip(Samples s, std::string name, int rate = kRate);
/// A clip that loops over the whole of itself.
AudioClipPtr toLoopClip(Samples s, std::string name, int rate = kRate);

/// One overtone of a struck thing: its frequency as a multiple of the note's, its level, and the
/// seconds in which it dies to a third (1/e). Bells, bars and plates have overtones that are not whole
/// multiples; that is what makes metal sound like metal.
struct Partial {
    float ratio = 1, level = 1, ring = 0.5f;
};
/// A struck note: `partials` summed over `hz`, each dying away at its own rate, `seconds` long.
Samples strike(float hz, const std::vector<Partial>& partials, float seconds, int rate = kRate);
/// A plucked string (a delay line that loses its highs on each pass): guitar strings, twangs.
/// `damping` 0..1: how fast the highs die, 1 dull and short.
Samples pluck(float hz, float seconds, uint64_t seed, float damping = 0.4f, int rate = kRate);
/// Noise through a band whose centre glides from `fromHz` to `toHz` (exponentially): whooshes,
/// splashes, the rasp of a shovel.
Samples sweptNoise(float seconds, uint64_t seed, float fromHz, float toHz, float q,
                   NoiseColor color = NoiseColor::White, int rate = kRate);
/// A small room around a dry sound: a few echoes that blur into a tail `seconds` long, mixed in at
/// `wet` 0..1. Gives a sound a place (a tiled corridor, an open yard) instead of a dry studio.
void room(Samples& s, float seconds, float wet, int rate = kRate);
/// What a looping sound ends with: `s` holds `seconds` of the loop and a little more after it; that
/// extra is blended over the start, so the last sample leads into the first. Offset removed and
/// normalised to `level`, like `finish`.
void finishLoop(Samples& s, float seconds, float level = 0.9f, int rate = kRate);

}  // namespace tov::synth
