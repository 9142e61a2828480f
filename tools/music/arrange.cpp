// The arrangement: the score's sections in the order of its form, each played by the piano, strings,
// bass, drums and a counter-line, written as one standard MIDI file.
#include "arrange.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "arrange_parts.h"

namespace tov::score {

namespace {

double play(Writer& w, const Pass& p, const Chord* following) {
    const Score& score = p.score;
    double beat = p.at;
    for (size_t i = 0; i < p.section.chords.size(); ++i) {
        const Chord& c = p.section.chords[i];
        const Chord* next = i + 1 < p.section.chords.size() ? &p.section.chords[i + 1] : following;
        int bar = int(std::floor((beat - p.at) / score.meter + 1e-6));
        if (score.voices.count(Role::Harmony)) piano(w, p, c, beat, bar);
        if (score.voices.count(Role::Pad)) strings(w, p, c, beat, bar);
        if (score.voices.count(Role::Bass)) bass(w, p, c, next, beat);
        beat += c.beats;
    }
    for (int bar = 0; bar < p.section.bars; ++bar) drums(w, p, bar);
    expression(w, p);
    counter(w, p);
    double m = p.at;
    for (const Note& n : p.section.melody) {
        w.note(0, n.pitch, 92 + accent(m, score.meter) + p.dynamics(m) * 2 / 3, m, n.beats * 0.96);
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

std::string midiFile(std::vector<Event> events, const Score& score) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    uint32_t usPerBeat = uint32_t(std::lround(60e6 / score.tempo));
    std::string track = vlq(0) + "\xFF\x51\x03" + u32(usPerBeat).substr(1);
    long now = 0;
    for (const Event& e : events) {
        track += vlq(uint32_t(e.tick - now)) + e.bytes;
        now = e.tick;
    }
    // Two bars of silence after the last note, so the reverb of the end is rendered too.
    track += vlq(uint32_t(kTicks * 2 * score.meter)) + std::string("\xFF\x2F\x00", 3);
    std::string header =
        "MThd" + u32(6) + std::string("\x00\x00\x00\x01", 4) + char(kTicks >> 8) + char(kTicks & 0xFF);
    return header + "MTrk" + u32(uint32_t(track.size())) + track;
}

}  // namespace

std::string arrange(const Score& score) {
    Writer w;
    static const int kChannel[] = {0, 1, 2, 3, kCounterChannel};
    for (auto& [role, voice] : score.voices) {
        int ch = kChannel[int(role)];
        w.program(ch, voice.program);
        w.control(ch, 7, voice.volume);
        w.control(ch, 91, 50);  // reverb send
    }
    w.control(kDrumChannel, 7, 80);
    double beat = 0;
    std::map<int, int> played;
    auto first = [&](size_t i) {
        return &score.sections[size_t(score.form[i % score.form.size()])].chords.front();
    };
    // Each pass knows how loud the next one is, to lead into it; the last leads back to the opening.
    std::vector<Pass> passes;
    for (size_t i = 0; i < score.form.size(); ++i) {
        int occurrence = played[score.form[i]]++;
        passes.push_back({score, score.sections[size_t(score.form[i])], 0, occurrence, i == 0, true,
                          sectionLevel(i == 0, occurrence)});
    }
    for (size_t i = 0; i < passes.size(); ++i) passes[i].nextLevel = passes[(i + 1) % passes.size()].level;
    // The opening again, played exactly as at the start, for the loop's join.
    passes.push_back(passes.front());
    for (size_t i = 0; i < passes.size(); ++i) {
        passes[i].at = beat;
        beat = play(w, passes[i], first(i + 1));
    }
    return midiFile(std::move(w.events), score);
}

}  // namespace tov::score
