#pragma once
// A piece of music as the composer writes it: tempo, key, voices (General MIDI programs), sections of
// chords and melody, and the form that strings the sections together. See assets/music/README.md.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tov::score {

/// A score that cannot be read: the line (from 1) and what is wrong with it.
struct ScoreError : std::runtime_error {
    ScoreError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
    int line;
};

struct Note {
    int pitch = -1;    ///< MIDI key; -1 is a rest
    double beats = 1;  ///< length in beats
};

struct Chord {
    int root = 0;            ///< pitch class 0..11 (C = 0)
    std::vector<int> tones;  ///< semitones above the root, the root (0) first
    int bass = -1;           ///< pitch class of a slash bass, else -1 (the root)
    double beats = 4;
};

/// How the piano plays the chords of a section.
enum class Feel { Hold, Pulse, Arpeggio, Waltz };
/// How much percussion a section has.
enum class Drums { None, Light, Full };

struct Section {
    std::string name;
    Feel feel = Feel::Arpeggio;
    Drums drums = Drums::Light;
    std::vector<Chord> chords;
    std::vector<Note> melody;
    int bars = 0;
};

/// The parts the arrangement writes; a piece gives each a General MIDI program, or leaves it out. The
/// counter is a second line the arrangement writes under the melody once the piece has begun.
enum class Role { Melody, Harmony, Pad, Bass, Counter };

struct Voice {
    int program = 0;   ///< General MIDI program, 0..127
    int volume = 100;  ///< MIDI channel volume, 0..127
};

struct Score {
    std::string title;
    double tempo = 100;  ///< quarter notes a minute
    int meter = 4;       ///< beats a bar
    std::map<Role, Voice> voices;
    std::vector<Section> sections;
    std::vector<int> form;  ///< indices into `sections`, in playing order

    /// Seconds the form lasts once through.
    double seconds() const;
};

/// Reads a score from its text; `throws ScoreError` at the first line that is wrong.
Score parseScore(const std::string& text);

}  // namespace tov::score
