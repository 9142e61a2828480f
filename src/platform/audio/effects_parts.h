#pragma once
// Pieces the effects share: the thud of a heavy thing meeting a floor, the knock of a board, a hump
// that lets a sound swell and fade, and a scatter of tiny knocks (grit, stems, coins, dirt).

#include <cstdint>

#include "platform/audio/synth.h"

namespace tov::synth::parts {

inline constexpr float kPi = 3.14159265f;

/// A low sine that falls in pitch as it dies: a heel on a floor, a body, a door in its frame.
Samples thud(float hz, float toHz, float seconds, float ring);
/// A burst of noise through a band, brought back to full strength and left to ring `ring` seconds.
Samples knock(uint64_t seed, float seconds, float hz, float q, float ring);
/// Multiplies by a hump: rises over the first `rise` of the sound (a fraction 0..1), falls over the rest.
void hump(Samples& s, float rise, float power = 1);
/// `count` tiny knocks between `loHz` and `hiHz`, spread over `seconds`: grit, stems, dirt.
Samples scatter(uint64_t seed, int count, float seconds, float loHz, float hiHz, float tick = 0.003f);
/// Seconds to samples, at the effects' rate.
inline size_t at(float seconds) { return framesIn(seconds); }

}  // namespace tov::synth::parts
