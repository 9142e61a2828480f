// The arrangement as a player would hear it: a counter-line that joins after the opening and keeps out
// of the melody's way, sections varied when they come back, fills and a softer opening, and an opening
// written again after the form exactly as at the start, which is what makes the loop seamless.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "arrange.h"
#include "score.h"

namespace tov::score {
namespace {

struct MidiEvent {
    long tick;
    int status, a, b;
};

std::vector<MidiEvent> events(const std::string& midi) {
    std::vector<MidiEvent> out;
    size_t at = 14 + 8;
    long tick = 0;
    auto vlq = [&] {
        uint32_t v = 0;
        while (uint8_t(midi[at]) & 0x80) v = v << 7 | (uint8_t(midi[at++]) & 0x7F);
        return v << 7 | uint8_t(midi[at++]);
    };
    while (at < midi.size()) {
        tick += long(vlq());
        int status = uint8_t(midi[at]);
        if (status == 0xFF) {
            at += 2;
            at += vlq();
            continue;
        }
        bool two = (status & 0xF0) == 0xC0;
        out.push_back({tick, status, uint8_t(midi[at + 1]), two ? 0 : uint8_t(midi[at + 2])});
        at += two ? 2 : 3;
    }
    return out;
}

std::vector<MidiEvent> notesOn(const std::vector<MidiEvent>& all, int channel, long from, long to) {
    std::vector<MidiEvent> out;
    for (const MidiEvent& e : all)
        if (e.status == (0x90 | channel) && e.tick >= from && e.tick < to) out.push_back(e);
    return out;
}

// The key channel 0 sounds at `tick`, or -1.
int melodyAt(const std::vector<MidiEvent>& all, long tick) {
    int key = -1;
    for (const MidiEvent& e : all) {
        if (e.tick > tick) break;
        if (e.status == 0x90) key = e.a;
        if (e.status == 0x80 && e.a == key) key = -1;
    }
    return key;
}

const char* kPiece = R"(tempo 120
voice melody 73
voice harmony 0
voice pad 48
voice bass 32
voice counter 71
section A arpeggio drums
chords C | Am | F | G
melody e5:2 g5 | c6:4 | a5:1 g5 f5 e5 | d5:4
section B pulse
chords F | G | Em | Am
melody c5:1 d5 e5 f5 | g5:4 | e5:2 b4 | a4:4
form A B A
)";
constexpr long kBar = 4 * 480;

TEST(Arrangement, TheCounterLineJoinsAfterTheOpeningAndKeepsBelowTheMelody) {
    std::vector<MidiEvent> all = events(arrange(parseScore(kPiece)));
    EXPECT_TRUE(notesOn(all, 4, 0, 4 * kBar).empty()) << "the opening is the melody's alone";
    std::vector<MidiEvent> counter = notesOn(all, 4, 4 * kBar, 12 * kBar);
    ASSERT_GE(counter.size(), 8u);
    std::set<int> keys;
    for (const MidiEvent& e : counter) {
        int melody = melodyAt(all, e.tick);
        keys.insert(e.a);
        if (melody < 0) continue;
        EXPECT_LE(e.a, melody - 3) << "at tick " << e.tick;
        EXPECT_NE((melody - e.a) % 12, 0) << "doubles the melody at tick " << e.tick;
    }
    EXPECT_GE(keys.size(), 4u) << "a line, not a drone";
    // Where the melody holds a whole bar (c6 in bar 2 of A), the counter moves in quarters.
    EXPECT_EQ(notesOn(all, 4, 9 * kBar, 10 * kBar).size(), 4u);
}

TEST(Arrangement, SectionsComeBackVariedWithFillsAndTheOpeningIsSofter) {
    std::vector<MidiEvent> all = events(arrange(parseScore(kPiece)));
    auto keysOf = [](const std::vector<MidiEvent>& notes) {
        std::vector<int> k;
        for (const MidiEvent& e : notes) k.push_back(e.a);
        return k;
    };
    std::vector<MidiEvent> pianoFirst = notesOn(all, 1, 0, 4 * kBar),
                           pianoAgain = notesOn(all, 1, 8 * kBar, 12 * kBar);
    EXPECT_EQ(pianoFirst.size(), pianoAgain.size()) << "the same eighths";
    EXPECT_NE(keysOf(pianoFirst), keysOf(pianoAgain)) << "in another order";
    // A section with drums that leads on ends on a fill of toms.
    int toms = 0;
    for (const MidiEvent& e : notesOn(all, 9, 3 * kBar, 4 * kBar)) toms += e.a >= 45 && e.a <= 50;
    EXPECT_EQ(toms, 4);
    // The opening is quieter than what follows it, and the end eases back down to it.
    auto expressionAt = [&](int channel, long tick) {
        int value = 127;
        for (const MidiEvent& e : all)
            if (e.tick <= tick && e.status == (0xB0 | channel) && e.a == 11) value = e.b;
        return value;
    };
    EXPECT_LT(expressionAt(1, kBar), expressionAt(1, 5 * kBar));
    EXPECT_NEAR(expressionAt(1, 12 * kBar - 1), expressionAt(1, kBar), 8);
}

TEST(Arrangement, TheOpeningIsWrittenAgainAfterTheFormNoteForNote) {
    std::vector<MidiEvent> all = events(arrange(parseScore(kPiece)));
    const long form = 12 * kBar;
    for (int channel : {0, 1, 2, 3, 4, 9}) {
        std::vector<MidiEvent> start = notesOn(all, channel, 0, 4 * kBar),
                               again = notesOn(all, channel, form, form + 4 * kBar);
        ASSERT_EQ(start.size(), again.size()) << "channel " << channel;
        for (size_t i = 0; i < start.size(); ++i) {
            EXPECT_EQ(start[i].tick + form, again[i].tick) << "channel " << channel;
            EXPECT_EQ(start[i].a, again[i].a) << "channel " << channel;
            EXPECT_EQ(start[i].b, again[i].b) << "channel " << channel;
        }
    }
}

}  // namespace
}  // namespace tov::score
