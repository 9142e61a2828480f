// What each player of the arrangement plays over a chord, varied by where in the piece it is.
#include "arrange_parts.h"

#include <algorithm>
#include <cmath>

namespace tov::score {

namespace {

/// The chord's tones, each at the lowest key at or above `floor`: close position, so that one chord
/// moves to the next by small steps.
std::vector<int> voiced(const Chord& c, int floor) {
    std::vector<int> keys;
    for (int t : c.tones) {
        int pc = (c.root + t) % 12;
        keys.push_back(floor + ((pc - floor) % 12 + 12) % 12);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

int bassKey(const Chord& c, int interval = 0) {
    int pc = ((c.bass >= 0 && interval == 0 ? c.bass : c.root) + interval) % 12;
    return 36 + ((pc - 4) % 12 + 12) % 12 + 4;  // E2 to D#3
}

// Orders in which the arpeggio walks its chord (indices into the chord with its octave on top):
// up and down, broken, Alberti, and a run up to close a phrase.
const std::vector<int> kArpeggios[] = {{0, 1, 2, 3, 2, 1}, {0, 2, 1, 3}, {0, 2, 1, 2}, {0, 1, 2, 3}};

}  // namespace

int accent(double beat, int meter) {
    double inBar = std::fmod(beat, meter);
    if (inBar < 1e-6) return 10;
    if (std::abs(inBar - std::floor(inBar)) < 1e-6) return 3;
    return -6;
}

void Writer::note(int channel, int key, int velocity, double beat, double beats) {
    if (key < 0 || key > 127 || beats <= 0) return;
    long on = std::lround(beat * kTicks), off = std::lround((beat + beats) * kTicks) - 1;
    velocity = std::clamp(velocity, 1, 127);
    events.push_back({on, 1, {char(0x90 | channel), char(key), char(velocity)}});
    events.push_back({off, 0, {char(0x80 | channel), char(key), char(0)}});
}

void Writer::control(int channel, int number, int value, double beat) {
    events.push_back({std::lround(beat * kTicks),
                      -1,
                      {char(0xB0 | channel), char(number), char(std::clamp(value, 0, 127))}});
}

void Writer::program(int channel, int program) {
    events.push_back({0, -1, {char(0xC0 | channel), char(program)}});
}

int Pass::dynamics(double beat) const {
    static constexpr int kPhrase[4] = {0, 3, 6, 2};  // a four-bar phrase rises, peaks, and eases
    int bar = int(std::floor((beat - at) / score.meter + 1e-6));
    int lift = kPhrase[((bar % 4) + 4) % 4];
    if (opening) lift -= 8;
    if (occurrence % 2 == 1) lift += 4;  // played again, a little fuller
    return lift;
}

int sectionLevel(bool opening, int occurrence) { return opening ? 100 : occurrence % 2 == 1 ? 120 : 110; }

namespace {
// The expression of the section at `beat`: its own level, moving toward the next over the last bar,
// or over the last four when the next is softer (a decrescendo heard as one, not a sudden drop, as
// where the piece loops back to its quiet opening).
double levelAt(const Pass& p, double beat) {
    int bars = p.nextLevel < p.level ? std::min(4, p.section.bars) : 1;
    double span = double(bars * p.score.meter);
    double end = p.at + double(p.section.bars * p.score.meter), from = end - span;
    if (beat < from) return p.level;
    double x = std::clamp((beat - from) / span, 0.0, 1.0);
    return p.level + (p.nextLevel - p.level) * x;
}
}  // namespace

void expression(Writer& w, const Pass& p) {
    double end = p.at + double(p.section.bars * p.score.meter);
    for (int channel : {0, 1, 3, kCounterChannel, kDrumChannel}) {
        for (double b = p.at; b < end - 1e-6; b += 0.5) {
            if (b > p.at && b < end - p.score.meter - 1e-6) continue;  // steady until the last bar
            double level = levelAt(p, b);
            if (channel == 0) level = 127 - (127 - level) * 0.5;  // the melody keeps most of its voice
            w.control(channel, 11, int(std::lround(level)), b);
        }
    }
}

void piano(Writer& w, const Pass& p, const Chord& c, double at, int bar) {
    std::vector<int> keys = voiced(c, 55);
    int meter = p.score.meter, dyn = p.dynamics(at);
    Feel feel = p.section.feel;
    if (feel == Feel::Hold) {  // rolled, and on a long chord struck again halfway once the piece is under way
        bool again = !p.opening && c.beats >= 4 - 1e-6;
        double first = again ? c.beats / 2 : c.beats;
        for (size_t i = 0; i < keys.size(); ++i)
            w.note(1, keys[i], 58 + dyn, at + 0.06 * double(i), first - 0.06 * double(i));
        if (again)
            for (size_t i = 0; i < keys.size(); ++i)
                w.note(1, keys[keys.size() - 1 - i], 46 + dyn, at + first + 0.05 * double(i),
                       first - 0.05 * double(i));
    } else if (feel == Feel::Pulse) {
        bool lilt = !p.opening && bar % 2 == 1;  // every other bar pushes onto the off-beats
        for (double b = 0; b < c.beats - 1e-6; b += lilt ? 0.5 : 1) {
            bool off = std::abs(b - std::floor(b)) > 1e-6;
            if (lilt && !off && int(b) % 2 == 1) continue;
            for (size_t i = off ? 1 : 0; i < keys.size(); ++i)
                w.note(1, keys[i], 50 + accent(at + b, meter) + dyn - (off ? 4 : 0), at + b,
                       off ? 0.45 : 0.9);
        }
    } else if (feel == Feel::Waltz) {
        w.note(1, bassKey(c) + 12, 58 + dyn, at, 1);
        for (double b = 1; b < c.beats - 1e-6; b += 1)
            for (int k : keys) w.note(1, k, 46 + dyn, at + b, 0.8);
        if (!p.opening && bar % 2 == 1)
            w.note(1, keys.back() + 12, 40 + dyn, at + c.beats - 0.5, 0.45);  // a lift into the next bar
    } else {
        std::vector<int> line = keys;
        line.push_back(keys[0] + 12);
        size_t pattern = p.opening ? 0 : bar % 4 == 3 ? 3 : size_t(bar + p.occurrence) % 3;
        const std::vector<int>& order = kArpeggios[pattern];
        int i = 0;
        for (double b = 0; b < c.beats - 1e-6; b += 0.5, ++i) {
            int step = order[size_t(i) % order.size()] % int(line.size());
            int key =
                line[size_t(step)] + (pattern == 3 && i >= 4 ? 12 : 0);  // the closing run climbs an octave
            w.note(1, key, 48 + accent(at + b, meter) + dyn, at + b, 0.75);
        }
    }
}

void strings(Writer& w, const Pass& p, const Chord& c, double at, int bar) {
    for (int k : voiced(c, 60)) w.note(2, k, 50 + p.dynamics(at), at, c.beats);
    // The bow swells through each four-bar phrase and draws back at its end.
    double phraseBeats = 4.0 * p.score.meter;
    for (double b = 0; b < c.beats - 1e-6; b += 0.5) {
        double x = std::fmod(at + b - p.at, phraseBeats) / phraseBeats;
        double swell = 0.72 + 0.28 * std::sin(3.14159265 * x);
        w.control(2, 11, int(std::lround(levelAt(p, at + b) * swell)), at + b);
    }
    (void)bar;
}

void bass(Writer& w, const Pass& p, const Chord& c, const Chord* next, double at) {
    int dyn = p.dynamics(at) / 2, root = bassKey(c);
    bool moves = next && bassKey(*next) != root;
    int approach = moves ? bassKey(*next) - (bassKey(*next) > root ? 1 : -1) : bassKey(c, 7);
    if (p.section.feel == Feel::Hold) {  // a held root under held chords
        double hold = !p.opening && c.beats >= 4 - 1e-6 ? c.beats - 1 : c.beats;
        w.note(3, root, 76 + dyn, at, hold);
        if (hold < c.beats) w.note(3, approach, 62 + dyn, at + hold, c.beats - hold);
    } else if (c.beats >= 4 - 1e-6 && (p.opening || p.occurrence == 0)) {
        w.note(3, root, 80 + dyn, at, 2.5);
        w.note(3, bassKey(c, 7), 66 + dyn, at + 2.5, 0.5);
        w.note(3, root, 70 + dyn, at + 3, c.beats - 3);
    } else if (c.beats >= 4 - 1e-6) {  // played again, it walks toward the next chord
        w.note(3, root, 80 + dyn, at, 1.5);
        w.note(3, root + 12, 60 + dyn, at + 1.5, 0.5);
        w.note(3, bassKey(c, 7), 70 + dyn, at + 2, 1);
        w.note(3, root, 66 + dyn, at + 3, 0.5);
        w.note(3, approach, 62 + dyn, at + 3.5, c.beats - 3.5);
    } else if (c.beats >= 3 - 1e-6) {
        w.note(3, root, 78 + dyn, at, 2);
        w.note(3, p.opening ? bassKey(c, 7) : approach, 64 + dyn, at + 2, c.beats - 2);
    } else {
        w.note(3, root, 76 + dyn, at, c.beats);
    }
}

void drums(Writer& w, const Pass& p, int bar) {
    const Section& s = p.section;
    if (s.drums == Drums::None) return;
    int meter = p.score.meter, dyn = p.dynamics(p.at + bar * meter) / 2;
    double at = p.at + bar * meter;
    bool fill = p.leadsOn && bar == s.bars - 1 && s.bars >= 4;  // the last bar turns toward what follows
    bool ride = !p.opening && p.occurrence % 2 == 1;
    for (double b = 0; b < meter - 1e-6; b += 0.5) {
        if (fill && b >= meter - 1 - 1e-6) break;
        bool onBeat = std::abs(b - std::floor(b)) < 1e-6;
        w.note(kDrumChannel, ride ? 51 : 42, (onBeat ? 42 : 26) + dyn, at + b,
               0.25);  // ride or closed hi-hat
    }
    w.note(kDrumChannel, 36, 62 + dyn, at, 0.5);  // kick on the downbeat
    if (meter == 4)
        w.note(kDrumChannel, 37, (s.drums == Drums::Full ? 52 : 36) + dyn, at + 2, 0.5);  // side stick
    if (s.drums == Drums::Full) {
        w.note(kDrumChannel, 36, 48 + dyn, at + meter - 1.5, 0.5);
        w.note(kDrumChannel, 70, 34 + dyn, at + 1, 0.5);  // maracas
        if (bar == 0 && !p.opening && p.at > 0)
            w.note(kDrumChannel, 49, 58, at, 2);  // a crash to mark the section
    }
    if (fill) {
        static constexpr int kToms[4] = {50, 48, 47, 45};  // high to low
        for (int i = 0; i < 4; ++i)
            w.note(kDrumChannel, kToms[i], 40 + 6 * i + dyn, at + meter - 1 + 0.25 * i, 0.25);
    }
}

}  // namespace tov::score
