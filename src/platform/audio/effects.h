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
/// A blade cutting the air, with a thin metal ring.
Samples knifeSwish(uint64_t seed);
/// Speech-like babble: `syllables` pitched vowels around `pitchHz`, falling a little toward the end
/// as a sentence does. `brightness` 0..1 moves the vowels up for a smaller, lighter voice.
Samples babble(float pitchHz, int syllables, uint64_t seed, float brightness = 0.5f);

inline AudioClipPtr makeFootstep(Surface surface, uint64_t seed) {
    return toClip(footstep(surface, seed), "step");
}
inline AudioClipPtr makeClick() { return toClip(click(), "click"); }
inline AudioClipPtr makeKnifeSwish(uint64_t seed) { return toClip(knifeSwish(seed), "knife"); }
inline AudioClipPtr makeBabble(float pitchHz, int syllables, uint64_t seed, float brightness = 0.5f) {
    return toClip(babble(pitchHz, syllables, seed, brightness), "voice");
}

}  // namespace tov::synth
