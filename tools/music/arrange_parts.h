#pragma once
// The players of the arrangement: what the piano, strings, bass, drums and the counter-line play over
// each chord of a section, and how loud, written as notes for the MIDI writer.

#include <string>
#include <vector>

#include "score.h"

namespace tov::score {

inline constexpr int kTicks = 480;  // a beat
inline constexpr int kDrumChannel = 9;
inline constexpr int kCounterChannel = 4;

struct Event {
    long tick;
    int order;  // controls first, then note-offs before note-ons at one tick, so a repeated key sounds twice
    std::string bytes;
};

struct Writer {
    std::vector<Event> events;
    void note(int channel, int key, int velocity, double beat, double beats);
    void control(int channel, int number, int value, double beat = 0);
    void program(int channel, int program);
};

/// Where in the piece a section is being played, which decides how it is played: the opening is
/// sparer and softer, a section played again is varied, and each phrase swells and eases.
struct Pass {
    const Score& score;
    const Section& section;
    double at = 0;         ///< the beat it starts on
    int occurrence = 0;    ///< how many times this section has been played before
    bool opening = false;  ///< the piece's first section, first time (and its copy after the loop point)
    bool leadsOn = false;  ///< another section follows it (its end may fill toward it)
    int level = 108;       ///< the section's loudness as MIDI expression, 0..127
    int nextLevel = 108;   ///< the next section's, which the last bar moves toward

    /// A lift in velocity for the bar holding `beat`: louder as a four-bar phrase rises, easing at its end,
    /// and softer at the opening.
    int dynamics(double beat) const;
};

/// A soft lift on the strong beats, so the parts breathe with the bar.
int accent(double beat, int meter);

/// How loud a section is played where it falls: the opening quiet, later passes fuller.
int sectionLevel(bool opening, int occurrence);
/// The section's loudness on every channel but the strings (which swell within it), easing over its
/// last bar to the next section's.
void expression(Writer& w, const Pass& p);

void piano(Writer& w, const Pass& p, const Chord& c, double at, int bar);
void strings(Writer& w, const Pass& p, const Chord& c, double at, int bar);
void bass(Writer& w, const Pass& p, const Chord& c, const Chord* next, double at);
void drums(Writer& w, const Pass& p, int bar);
/// A second line under the melody, of the chord's tones, moving where the melody holds or rests.
void counter(Writer& w, const Pass& p);

}  // namespace tov::score
