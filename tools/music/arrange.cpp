// The arrangement: which notes each voice plays over each chord, written as MIDI events.
#include "arrange.h"

#include <algorithm>
#include <cmath>

namespace tov::score {

namespace {

constexpr int kTicks = 480;  // a beat
constexpr int kDrumChannel = 9;

struct Event {
    long tick;
    int order;  // note-offs before note-ons at one tick, so a repeated key sounds twice
    std::string bytes;
};

struct Writer {
    std::vector<Event> events;

    void note(int channel, int key, int velocity, double beat, double beats) {
        if (key < 0 || key > 127 || beats <= 0) return;
        long on = std::lround(beat * kTicks), off = std::lround((beat + beats) * kTicks) - 1;
        velocity = std::clamp(velocity, 1, 127);
        events.push_back({on, 1, {char(0x90 | channel), char(key), char(velocity)}});
        events.push_back({off, 0, {char(0x80 | channel), char(key), char(0)}});
    }
    void control(int channel, int number, int value) {
        events.push_back({0, -1, {char(0xB0 | channel), char(number), char(value)}});
    }
    void program(int channel, int program) {
        events.push_back({0, -1, {char(0xC0 | channel), char(program)}});
    }
};

/// The chord's tones, each at the lowest key at or above `floor`: close position, so that one chord
/// moves to the next by small steps.
std::vector<int> voiced(const Chord& c, int floor) {
    std::vector<int> keys;
    for (int t : c.tones) {
        int pc = (c.root + t) % 12;
        int k = floor + ((pc - floor) % 12 + 12) % 12;
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

int bassKey(const Chord& c, int interval = 0) {
    int pc = ((c.bass >= 0 && interval == 0 ? c.bass : c.root) + interval) % 12;
    return 36 + ((pc - 4) % 12 + 12) % 12 + 4;  // E2 to D#3
}

// A soft lift on the strong beats, so the parts breathe with the bar.
int accent(double beat, int meter) {
    double inBar = std::fmod(beat, meter);
    if (inBar < 1e-6) return 10;
    if (std::abs(inBar - std::floor(inBar)) < 1e-6) return 3;
    return -6;
}

void piano(Writer& w, const Chord& c, double at, const Section& s, int meter) {
    std::vector<int> keys = voiced(c, 55);
    if (s.feel == Feel::Hold) {
        for (int k : keys) w.note(1, k, 58, at, c.beats);
    } else if (s.feel == Feel::Pulse) {
        for (double b = 0; b < c.beats - 1e-6; b += 1)
            for (int k : keys) w.note(1, k, 50 + accent(at + b, meter), at + b, 0.9);
    } else if (s.feel == Feel::Waltz) {
        w.note(1, bassKey(c) + 12, 58, at, 1);
        for (double b = 1; b < c.beats - 1e-6; b += 1)
            for (int k : keys) w.note(1, k, 46, at + b, 0.8);
    } else {
        // Up and back down the chord with its octave on top, in eighths.
        std::vector<int> line = keys;
        line.push_back(keys[0] + 12);
        std::vector<int> cycle = line;
        for (int i = int(line.size()) - 2; i > 0; --i) cycle.push_back(line[size_t(i)]);
        int i = 0;
        for (double b = 0; b < c.beats - 1e-6; b += 0.5, ++i)
            w.note(1, cycle[size_t(i) % cycle.size()], 48 + accent(at + b, meter), at + b, 0.75);
    }
}

void bass(Writer& w, const Chord& c, double at, int meter) {
    if (c.beats >= 4 - 1e-6) {
        w.note(3, bassKey(c), 80, at, 2.5);
        w.note(3, bassKey(c, 7), 66, at + 2.5, 0.5);
        w.note(3, bassKey(c), 70, at + 3, c.beats - 3);
    } else if (c.beats >= 3 - 1e-6) {
        w.note(3, bassKey(c), 78, at, 2);
        w.note(3, bassKey(c, 7), 64, at + 2, c.beats - 2);
    } else {
        w.note(3, bassKey(c), 76, at, c.beats);
    }
}

void drums(Writer& w, const Section& s, double at, int meter) {
    if (s.drums == Drums::None) return;
    for (double b = 0; b < meter - 1e-6; b += 0.5) {
        bool onBeat = std::abs(b - std::floor(b)) < 1e-6;
        w.note(kDrumChannel, 42, onBeat ? 42 : 26, at + b, 0.25);  // closed hi-hat
    }
    w.note(kDrumChannel, 36, 62, at, 0.5);  // kick on the downbeat
    if (meter == 4) w.note(kDrumChannel, 37, s.drums == Drums::Full ? 52 : 36, at + 2, 0.5);  // side stick
    if (s.drums == Drums::Full) {
        w.note(kDrumChannel, 36, 48, at + meter - 1.5, 0.5);
        w.note(kDrumChannel, 70, 34, at + 1, 0.5);  // maracas
    }
}

double section(Writer& w, const Score& score, const Section& s, double at, bool last) {
    double beat = at;
    for (const Chord& c : s.chords) {
        if (score.voices.count(Role::Harmony)) piano(w, c, beat, s, score.meter);
        if (score.voices.count(Role::Pad))
            for (int k : voiced(c, 60)) w.note(2, k, 50, beat, c.beats);
        if (score.voices.count(Role::Bass)) bass(w, c, beat, score.meter);
        beat += c.beats;
    }
    for (int bar = 0; bar < s.bars; ++bar) drums(w, s, at + bar * score.meter, score.meter);
    double m = at;
    for (const Note& n : s.melody) {
        w.note(0, n.pitch, 92 + accent(m, score.meter), m, n.beats * 0.96);
        m += n.beats;
    }
    return beat;
}

std::string u32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
std::string vlq(uint32_t v) {
    std::string out(1, char(v & 0x7F));
    while (v >>= 7) out.insert(out.begin(), char(0x80 | (v & 0x7F)));
    return out;
}

}  // namespace

std::string arrange(const Score& score) {
    Writer w;
    static const int kChannel[] = {0, 1, 2, 3};
    for (auto& [role, voice] : score.voices) {
        int ch = kChannel[int(role)];
        w.program(ch, voice.program);
        w.control(ch, 7, voice.volume);
        w.control(ch, 91, 50);  // reverb send
    }
    w.control(kDrumChannel, 7, 80);
    double beat = 0;
    for (int s : score.form) beat = section(w, score, score.sections[size_t(s)], beat, false);
    beat = section(w, score, score.sections[size_t(score.form[0])], beat, true);
    std::stable_sort(w.events.begin(), w.events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    uint32_t usPerBeat = uint32_t(std::lround(60e6 / score.tempo));
    std::string track = vlq(0) + "\xFF\x51\x03" + u32(usPerBeat).substr(1);
    long now = 0;
    for (const Event& e : w.events) {
        track += vlq(uint32_t(e.tick - now)) + e.bytes;
        now = e.tick;
    }
    // Two bars of silence after the last note, so the reverb of the end is rendered too.
    track += vlq(uint32_t(kTicks * 2 * score.meter)) + std::string("\xFF\x2F\x00", 3);
    std::string header =
        "MThd" + u32(6) + std::string("\x00\x00\x00\x01", 4) + char(kTicks >> 8) + char(kTicks & 0xFF);
    return header + "MTrk" + u32(uint32_t(track.size())) + track;
}

}  // namespace tov::score
