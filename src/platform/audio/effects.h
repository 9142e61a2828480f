#pragma once
// Effects made with the synthesis toolkit. Each takes a seed, so that a footstep varies from step to
// step and the same seed still makes the same sound on every run. Every one starts and ends at zero
// and stays below full scale; the loops (the chainsaw's run, the heartbeat, the siren) instead lead
// from their last sample back into their first.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/synth.h"

namespace tov::synth {

enum class Surface { Wood, Grass, Tile };

/// One step on a floor: a knock and a thud on wood, a crunch on grass, a hard tap on tile.
Samples footstep(Surface surface, uint64_t seed);
/// A door swinging on a creaking hinge; closing, it ends with a thud and the latch.
Samples door(bool closing, uint64_t seed);
/// A steel locker door: the latch and a thin metal wobble; closing, a bang and a rattle.
Samples locker(bool closing, uint64_t seed);
/// A blade cutting the air, with a thin metal ring.
Samples knifeSwish(uint64_t seed);
/// The knife going in: a short rush of air, a dull blow and a tearing of cloth.
Samples knifeStab(uint64_t seed);

/// The chainsaw: pulled into life, running (a loop of `kChainsawLoopSeconds`), and biting.
enum class ChainsawPart { Start, Run, Cut };
inline constexpr float kChainsawLoopSeconds = 2;
Samples chainsaw(ChainsawPart part, uint64_t seed);
/// A heavy thing swung through the air; `weight` 0..1 from a stick to an axe.
Samples swing(float weight, uint64_t seed);
/// What a heavy weapon sounds like as it lands.
enum class Weapon { Guitar, Axe, Shovel };
Samples weaponHit(Weapon weapon, uint64_t seed);
/// A body meeting the floor, and its limbs after it.
Samples bodyFall(uint64_t seed);
/// Something heavy going into water: the slap, the plunge, bubbles and falling drops.
Samples splash(uint64_t seed);
/// A shovel into earth and the earth thrown aside.
Samples dig(uint64_t seed);
/// Taking a thing in hand, and letting one fall to the floor.
Samples pickUp(uint64_t seed);
Samples drop(uint64_t seed);

/// The phone camera: the shutter's two clicks, and the flash charging and going off.
Samples shutter();
Samples cameraFlash();
/// A glitter of high bells: something worth noticing.
Samples sparkle(uint64_t seed);
/// Falling glassy notes over a crack: a heart broken.
Samples brokenHeart();

/// The interface's sounds. All are short, soft at the ends, and sit in the same bright register.
enum class Ui { Click, Hover, Back, Confirm, Error, Notice, Chat, Money };
Samples ui(Ui kind);
/// The interface's click: short, bright, soft at the ends.
inline Samples click() { return ui(Ui::Click); }

/// A heartbeat (lub-dub) at `bpm`, `beats` long: a seamless loop.
Samples heartbeat(float bpm, int beats);
/// A police siren wailing far off, heard over roofs: a seamless loop `seconds` long.
Samples distantSiren(float seconds);
/// The school's chime over the loudspeakers, that marks the periods.
Samples schoolChime();

/// How a character sounds when they speak or cry out.
struct Timbre {
    float pitchHz = 200;      ///< where the voice sits: about 110 for a man, 220 for a woman, 300 for a child
    float brightness = 0.5f;  ///< 0..1: how much of the buzz's upper overtones come through
    float breath = 0.1f;      ///< 0..1: air mixed into the buzz, for a soft or whispering voice
    float pace = 1;           ///< how fast syllables come, against an even speaker's six or so a second
    float lilt = 0.07f;       ///< how far each syllable's pitch strays from the line's, as a fraction
    float mouth = 1;          ///< the vowels' resonances scaled: above 1 a smaller mouth, below a larger
    float swing = 0.12f;      ///< how far the line's tune rises and falls over a sentence, as a fraction
};

/// One syllable of a line: the consonant before it (0: none) and its vowel, both as lower-case letters.
struct Syllable {
    char consonant = 0, vowel = 'a';
    bool stressed = false;
    /// What follows: 0 the next syllable of a word, ' ' a word, ',' a breath, '.' '!' '?' a sentence end.
    char after = ' ';
};
/// The syllables of a text: each group of vowels a syllable with the consonant before it.
std::vector<Syllable> syllablesOf(std::string_view text);
/// Speech-like babble of these syllables: a buzz through the vowels' resonances, consonants as hisses
/// and bursts, a tune that falls over a sentence and rises at a question. Making a line takes some
/// milliseconds a second of it: make lines ahead of the moment they are said.
Samples speak(const Timbre& timbre, const std::vector<Syllable>& syllables, uint64_t seed);
/// `syllables` syllables of babble on chance vowels.
Samples babble(const Timbre& timbre, int syllables, uint64_t seed);
inline Samples babble(float pitchHz, int syllables, uint64_t seed, float brightness = 0.5f) {
    return babble(Timbre{.pitchHz = pitchHz, .brightness = brightness}, syllables, seed);
}
/// A sharp breath in: a witness that has seen something.
Samples gasp(const Timbre& timbre, uint64_t seed);
/// A scream in this voice, high and wavering.
Samples scream(const Timbre& timbre, uint64_t seed);
/// A cry cut short.
Samples dyingCry(const Timbre& timbre, uint64_t seed);
/// Laughter, `ha` breaths of it; `madness` 0..1 pushes it higher, faster and more uneven.
Samples laugh(const Timbre& timbre, int ha, float madness, uint64_t seed);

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
