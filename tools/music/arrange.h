#pragma once
// Turns a score into a standard MIDI file: the melody as written, the chords voiced for piano and
// strings, a bass under them and light percussion, on one channel each.

#include <string>

#include "score.h"

namespace tov::score {

/// A format-0 MIDI file of the form played once and then its first section again, so that what
/// follows the loop point (the start, with the end's reverb still sounding) is in the render.
std::string arrange(const Score& score);

}  // namespace tov::score
