// The counter-line: a second voice under the melody, made of the chords' tones, that holds where the
// melody is busy and moves where it holds or rests, so the two answer each other.
#include <algorithm>
#include <cmath>

#include "arrange_parts.h"

namespace tov::score {

namespace {

// The melody's key sounding at `beat` of the section (-1 in a rest), and how many notes start in a span.
struct MelodyMap {
    std::vector<std::pair<double, Note>> notes;  // start beat, note
    explicit MelodyMap(const Pass& p) {
        double b = p.at;
        for (const Note& n : p.section.melody) notes.push_back({b, n}), b += n.beats;
    }
    int at(double beat) const {
        for (const auto& [start, n] : notes)
            if (beat >= start - 1e-6 && beat < start + n.beats - 1e-6) return n.pitch;
        return -1;
    }
    int onsets(double from, double to) const {
        int count = 0;
        for (const auto& [start, n] : notes)
            count += n.pitch >= 0 && start >= from - 1e-6 && start < to - 1e-6;
        return count;
    }
};

// The counter's next key: a tone of the chord near the last one, below the melody by a third or more
// and never doubling it; moving when asked, in the direction asked.
int counterKey(const Chord& c, int melody, int last, bool move, int direction) {
    int best = last, bestCost = 1 << 20;
    for (int k = 52; k <= 76; ++k) {
        int pc = ((k - c.root) % 12 + 12) % 12;
        if (std::find(c.tones.begin(), c.tones.end(), pc) == c.tones.end() &&
            std::find(c.tones.begin(), c.tones.end(), pc + 12) == c.tones.end())
            continue;
        int cost = std::abs(k - last) * 2 + (pc == 0 ? 3 : 0);
        if (melody >= 0 && k > melody - 3) cost += 100;
        if (melody >= 0 && (melody - k) % 12 == 0) cost += 60;
        if (move && k == last) cost += 20;
        if (move && (k - last) * direction < 0) cost += 6;
        if (cost < bestCost) bestCost = cost, best = k;
    }
    return best;
}

}  // namespace

void counter(Writer& w, const Pass& p) {
    if (!p.score.voices.count(Role::Counter) || p.opening) return;
    MelodyMap melody(p);
    int last = 64, direction = 1;
    double beat = p.at;
    for (const Chord& c : p.section.chords) {
        // Where the melody is busy the counter holds; where it holds or rests, the counter moves.
        bool busy = melody.onsets(beat, beat + c.beats) >= 2;
        double step = busy ? std::min(2.0, c.beats) : std::min(1.0, c.beats);
        for (double b = 0; b < c.beats - 1e-6; b += step) {
            int key = counterKey(c, melody.at(beat + b), last, !busy, direction);
            if (!busy && (key - last) * direction < 0)
                direction = -direction;  // turned back at the edge of its room
            last = key;
            w.note(kCounterChannel, last, 62 + p.dynamics(beat + b) + accent(beat + b, p.score.meter) / 2,
                   beat + b, step * 0.95);
        }
        beat += c.beats;
    }
}

}  // namespace tov::score
