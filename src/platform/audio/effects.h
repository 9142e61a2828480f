#pragma once
// Effects made with the synthesis toolkit. Each takes a seed, so that a footstep varies from step to
// step and the same seed still makes the same sound on every run.

#include <cstdint>

#include "platform/audio/synth.h"

namespace tov::synth {

enum class Surface { Wood, Grass, Tile };

/// One step on a floor: a knock and a thud on wood, a crunch on grass, a hard tap on tile.
Samples footstep(Surface surface, uint64_t seed);
/// The interface's click: short, bright, soft at the ends.
Samples click();
/// A door swinging on a creaking hinge; closing, it ends with a thud and the latch.
Samples door(bool closing, uint64_t seed);
/// A blade cutting the air, with a thin metal ring.
Samples knifeSwish(uint64_t seed);
/// How a character sounds when they babble.
struct Timbre {
    float pitchHz = 200;      ///< where the voice sits: about 110 for a man, 220 for a woman, 300 for a child
    float brightness = 0.5f;  ///< 0..1: the vowels sit higher, as from a smaller mouth
    float breath = 0.1f;      ///< 0..1: air mixed into the buzz, for a soft or whispering voice
    float pace = 1;           ///< how fast syllables come, against an even speaker's six or so a second
    float lilt = 0.07f;       ///< how far each syllable's pitch strays from the line's, as a fraction
};

/// Speech-like babble: `syllables` pitched vowels, falling a little toward the end as a sentence does.
/// Making a line takes some milliseconds a second of it: make lines ahead of the moment they are said.
Samples babble(const Timbre& timbre, int syllables, uint64_t seed);
inline Samples babble(float pitchHz, int syllables, uint64_t seed, float brightness = 0.5f) {
    return babble(Timbre{.pitchHz = pitchHz, .brightness = brightness}, syllables, seed);
}

inline AudioClipPtr makeFootstep(Surface surface, uint64_t seed) {
    return toClip(footstep(surface, seed), "step");
}
inline AudioClipPtr makeClick() { return toClip(click(), "click"); }
inline AudioClipPtr makeDoor(bool closing, uint64_t seed) { return toClip(door(closing, seed), "door"); }
inline AudioClipPtr makeKnifeSwish(uint64_t seed) { return toClip(knifeSwish(seed), "knife"); }
inline AudioClipPtr makeBabble(const Timbre& timbre, int syllables, uint64_t seed) {
    return toClip(babble(timbre, syllables, seed), "voice");
}
inline AudioClipPtr makeBabble(float pitchHz, int syllables, uint64_t seed, float brightness = 0.5f) {
    return toClip(babble(pitchHz, syllables, seed, brightness), "voice");
}

}  // namespace tov::synth
