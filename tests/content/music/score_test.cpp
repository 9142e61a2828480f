// The score reader: what a piece means (keys, ties, chords, the form), and the line of each mistake.
#include <gtest/gtest.h>

#include "arrange.h"
#include "score.h"

namespace tov::score {
namespace {

const char* kPiece = R"(# a small piece
title Test Piece
tempo 120
meter 4
key F major
voice melody 73
voice bass 32 90
section A pulse
chords F | Bb C | F#m/A
melody c5:1 b4 bn4 f#5 | c6:2 ~:1 r | a4:4
section B hold nodrums
chords C7 | F
melody e5:2 g5 | f5:4
form A*2 B
)";

TEST(Score, ReadsKeysTiesChordsAndTheForm) {
    Score s = parseScore(kPiece);
    EXPECT_EQ(s.title, "Test Piece");
    ASSERT_EQ(s.sections.size(), 2u);
    const Section& a = s.sections[0];
    EXPECT_EQ(a.bars, 3);
    EXPECT_EQ(a.feel, Feel::Pulse);
    // The key of F flattens a plain b; `n` takes it back; `#` sharpens; the tie joins c6 into 3 beats.
    std::vector<int> pitches;
    for (const Note& n : a.melody) pitches.push_back(n.pitch);
    EXPECT_EQ(pitches, (std::vector<int>{72, 70, 71, 78, 84, -1, 69}));
    EXPECT_DOUBLE_EQ(a.melody[4].beats, 3);
    // Two chords in a bar share it; a slash names the bass.
    ASSERT_EQ(a.chords.size(), 4u);
    EXPECT_DOUBLE_EQ(a.chords[1].beats, 2);
    EXPECT_EQ(a.chords[1].root, 10);
    EXPECT_EQ(a.chords[3].root, 6);
    EXPECT_EQ(a.chords[3].tones, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(a.chords[3].bass, 9);
    EXPECT_EQ(s.sections[1].drums, Drums::None);
    EXPECT_EQ(s.form, (std::vector<int>{0, 0, 1}));
    EXPECT_DOUBLE_EQ(s.seconds(), 8 * 4 * 0.5);
    EXPECT_EQ(s.voices.at(Role::Bass).volume, 90);
}

TEST(Score, MinorKeysTakeTheSignatureOfTheirRelativeMajor) {
    // E minor has one sharp, F#; D minor one flat, Bb.
    Score e = parseScore("key E minor\nvoice melody 0\nsection A\nchords Em\nmelody f4:4\nform A\n");
    EXPECT_EQ(e.sections[0].melody[0].pitch, 66);
    Score d = parseScore("key D minor\nvoice melody 0\nsection A\nchords Dm\nmelody b4:4\nform A\n");
    EXPECT_EQ(d.sections[0].melody[0].pitch, 70);
}

TEST(Score, RejectsMistakesWithTheirLine) {
    const std::string head = "tempo 100\nvoice melody 0\nsection A\n";  // lines 1-3
    struct Case {
        std::string body;
        int line;
        std::string says;
    } cases[] = {
        {"chords C\nmelody c5:3\nform A\n", 5, "melody does not fill"},
        {"chords C\nmelody c5:3 | d5:1\nform A\n", 5, "holds"},
        {"chords C\nmelody c5:2 d5:3\nform A\n", 5, "runs over the bar"},
        {"chords C\nmelody h5:4\nform A\n", 5, "not a note"},
        {"chords C\nmelody c5:0\nform A\n", 5, "length must be above 0"},
        {"chords C\nmelody ~:4\nform A\n", 5, "tie needs a note"},
        {"chords Cmaj9\nmelody c5:4\nform A\n", 4, "unknown chord quality"},
        {"chords c\nmelody c5:4\nform A\n", 4, "not a chord"},
        {"chords C\nmelody c5:4\nform A B\n", 6, "no section B"},
        {"chords C\nmelody c5:4\nform A*0\n", 6, "repeats"},
        {"chords C\nmelody c5:4\nvoice drums 3\nform A\n", 6, "unknown voice"},
        {"chords C\nmelody c5:4\nvoice bass 200\nform A\n", 6, "0 to 127"},
        {"chords C\nmelody c5:4\ntempo fast\nform A\n", 6, "not a number"},
        {"chords C\nmelody c5:4\nkey H major\nform A\n", 6, "not a key"},
        {"chords C\nmelody c5:4\nkey C lydian\nform A\n", 6, "major or minor"},
        {"chords C\nmelody c5:4\nsection A\n", 6, "written twice"},
        {"chords C\nmelody c5:4\nflourish\n", 6, "cannot read"},
        {"chords C\nmelody c5:4\n", 5, "no form"},
        {"melody c5:4\nform A\n", 5, "no chords"},
    };
    for (const Case& c : cases) {
        try {
            parseScore(head + c.body);
            ADD_FAILURE() << "accepted:\n" << c.body;
        } catch (const ScoreError& e) {
            EXPECT_EQ(e.line, c.line) << c.body << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(parseScore("melody c5\n"), ScoreError);                                 // outside a section
    EXPECT_THROW(parseScore("section A\nchords C\nmelody c5:4\nform A\n"), ScoreError);  // no melody voice
}

// Counts the note-ons of each channel in a format-0 file written by `arrange` (no running status).
std::array<int, 16> noteOns(const std::string& midi) {
    std::array<int, 16> on{};
    size_t at = 14 + 8;  // the header, then the track's id and length
    auto vlq = [&] {
        uint32_t v = 0;
        while (uint8_t(midi[at]) & 0x80) v = v << 7 | (uint8_t(midi[at++]) & 0x7F);
        return v << 7 | uint8_t(midi[at++]);
    };
    while (at < midi.size()) {
        vlq();
        uint8_t status = uint8_t(midi[at]);
        if (status == 0xFF) {
            at += 2;
            at += vlq();
        } else {
            if ((status & 0xF0) == 0x90) ++on[status & 0x0F];
            at += (status & 0xF0) == 0xC0 ? 2 : 3;
        }
    }
    return on;
}

TEST(Arrangement, WritesMelodyHarmonyStringsBassAndDrums) {
    Score s = parseScore(
        "tempo 120\nvoice melody 73\nvoice harmony 0\nvoice pad 48\nvoice bass 32\n"
        "section A arpeggio\nchords C | G\nmelody c5:2 e5 | d5:4\nform A*2\n");
    std::string midi = arrange(s);
    ASSERT_EQ(midi.compare(0, 4, "MThd"), 0);
    auto on = noteOns(midi);
    // The form twice and its first section again: 3 x 3 melody notes.
    EXPECT_EQ(on[0], 9);
    EXPECT_EQ(on[1], 3 * 2 * 8);  // eighths of the arpeggio, 2 bars, 3 times
    EXPECT_EQ(on[2], 3 * 2 * 3);  // each chord's three tones held
    EXPECT_GT(on[3], 0);
    EXPECT_GT(on[9], 0);
}

}  // namespace
}  // namespace tov::score
