// Reads the text of a score, line by line, checking as it goes so a mistake names its line.
#include "score.h"

#include <cmath>
#include <sstream>

namespace tov::score {

namespace {

// Semitones of each letter above C.
int letterClass(char c) {
    // The table starts at `a`, so `c` is the entry that holds 0. Whatever is not a lower-case a to
    // g gives -1, which callers test to refuse a word.
    static const int kClasses[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    return (c >= 'a' && c <= 'g') ? kClasses[c - 'a'] : -1;
}

// The words of a line, up to a comment: a `#` that starts a word (one inside a word is a sharp).
std::vector<std::string> words(const std::string& line) {
    // In `F#m7 # lift` the first `#` follows an `F` and is passed over; the second follows a space
    // and cuts the line there. With no comment `hash` ends as npos, and `substr` then takes the
    // whole line.
    size_t hash = line.find('#');
    while (hash != std::string::npos && hash > 0 && !std::isspace(uint8_t(line[hash - 1])))
        hash = line.find('#', hash + 1);
    std::istringstream in(line.substr(0, hash));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word must be a finite number, so `4x`, `inf` and `nan` are refused. An empty string
// passes and gives 0: that is what `c5:` and `A*` hand over, and the range checks on lengths and
// repeats then refuse it.
double number(const std::string& s, int line, const char* what) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != s.size() || !std::isfinite(v))
        throw ScoreError(line, std::string("not a number for ") + what + ": " + s);
    return v;
}

/// The key signature: the accidental (in semitones) that each letter a..g takes.
struct KeySignature {
    int shift[7] = {0, 0, 0, 0, 0, 0, 0};
};

// Spells the major scale from the tonic, one letter per step, and notes how far each scale tone
// lies from its plain letter. Bb major starts at pitch class 10 on letter b (11), a difference of
// -1; four letters on, e (4) must sound 3, again -1; the other five get 0.
KeySignature keySignature(const std::string& tonic, const std::string& mode, int line) {
    if (tonic.empty() || letterClass(char(std::tolower(tonic[0]))) < 0 || tonic.size() > 2)
        throw ScoreError(line, "not a key: " + tonic);
    int letter = std::tolower(tonic[0]) - 'a';
    int pc = letterClass(char('a' + letter));
    // 99 marks a second character that is neither `#` nor `b`; real tonics stay at 12 or below, so
    // the next test catches it.
    if (tonic.size() == 2) pc += tonic[1] == '#' ? 1 : tonic[1] == 'b' ? -1 : 99;
    if (pc > 50) throw ScoreError(line, "not a key: " + tonic);
    if (mode == "minor")
        pc += 3, letter = (letter + 2) % 7;  // its relative major
    else if (mode != "major")
        throw ScoreError(line, "a key is major or minor, not " + mode);
    static const int kSteps[7] = {2, 2, 1, 2, 2, 2, 1};
    KeySignature key;
    for (int i = 0; i < 7; ++i) {
        int natural = letterClass(char('a' + letter));
        // The remainder is brought into 0..11 first, because `%` keeps the sign of a negative
        // difference. Above 6 it is read as a lowering: 11 becomes -1, one flat, not eleven
        // sharps.
        int d = ((pc - natural) % 12 + 12) % 12;
        key.shift[letter] = d > 6 ? d - 12 : d;
        pc += kSteps[i], letter = (letter + 1) % 7;
    }
    return key;
}

// `F#m7/C#` splits at the slash: root 6, quality `m7` with tones 0 3 7 10, bass 1. The length
// stays at its default until `Reader::chords` knows how many chords share the bar.
Chord parseChord(const std::string& w, int line) {
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},   {"dim", {0, 3, 6}},  {"sus4", {0, 5, 7}},  {"sus2", {0, 2, 7}},
        {"add9", {0, 4, 7, 14}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"aug", {0, 4, 8}}};
    // Leaves `i` just past the root and its accidental, where the quality begins. The root must be
    // a capital, and adding 12 before the remainder turns Cb from -1 into 11.
    auto pitchClass = [&](const std::string& s, size_t& i) {
        int pc = s.empty() ? -1 : letterClass(char(std::tolower(s[0])));
        if (pc < 0 || !std::isupper(s[0])) throw ScoreError(line, "not a chord: " + w);
        i = 1;
        if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) pc += s[1] == '#' ? 1 : -1, i = 2;
        return (pc + 12) % 12;
    };
    std::string head = w.substr(0, w.find('/'));
    Chord c;
    size_t i = 0;
    c.root = pitchClass(head, i);
    auto q = kQualities.find(head.substr(i));
    if (q == kQualities.end()) throw ScoreError(line, "unknown chord quality in " + w);
    c.tones = q->second;
    // This call overwrites `i`, so the quality has to be looked up before it.
    if (w.find('/') != std::string::npos) c.bass = pitchClass(w.substr(w.find('/') + 1), i);
    return c;
}

/// One melody word: a rest `r`, a tie `~` (holds the note before), or a note such as `f#5`, `bb4`, `en5`
/// (`n` is a natural against the key). `:beats` sets the length, which carries on to the words after.
/// Without an octave a note takes the octave of the note before.
struct MelodyReader {
    KeySignature key;
    // Octave and length live as long as the reader does: they carry over bar lines, `melody` lines
    // and sections until a word sets them anew.
    int octave = 5;
    double beats = 1;

    // Gives pitch -1 for a rest and -2 for a tie. The -2 is only a signal to `melodyLine`, which
    // adds the beats to the note before and never stores it.
    Note read(const std::string& w, int line, std::vector<Note>& melody) {
        std::string head = w.substr(0, w.find(':'));
        if (w.find(':') != std::string::npos) {
            // Set before the kind of word is known, so a length on a rest or tie carries on as
            // well.
            beats = number(w.substr(w.find(':') + 1), line, "a length");
            if (beats <= 0 || beats > 64) throw ScoreError(line, "a length must be above 0: " + w);
        }
        if (head == "r") return {-1, beats};
        if (head == "~") {
            // `melody` is the open section's own, so a tie cannot reach back into the section
            // before, and `melodyLine` can rely on a last note being there.
            if (melody.empty()) throw ScoreError(line, "a tie needs a note before it");
            return {-2, beats};
        }
        int letter = head.empty() ? -1 : head[0] - 'a';
        if (letter < 0 || letter > 6) throw ScoreError(line, "not a note: " + w);
        size_t i = 1;
        // An accidental in the word replaces the key's and holds for that note only: in D major
        // `f` is sharp, `fn` is natural, and the next `f` is sharp again.
        int shift = key.shift[letter];
        if (i < head.size() && (head[i] == '#' || head[i] == 'b' || head[i] == 'n'))
            shift = head[i] == '#' ? 1 : head[i] == 'b' ? -1 : 0, ++i;
        if (i < head.size()) {
            if (head.size() != i + 1 || !std::isdigit(head[i])) throw ScoreError(line, "not a note: " + w);
            octave = head[i] - '0';
        }
        // Octave 4 starts at key 60, so `bb4` is 60 + 11 - 1 = 70. The octave is never chosen by
        // nearness: `b4 c` falls from 71 to 60.
        return {12 * (octave + 1) + letterClass(char('a' + letter)) + shift, beats};
    }
};

struct Reader {
    Score score;
    MelodyReader melody;
    // Points into `score.sections`, so it must be set again whenever that vector grows, and a
    // copied Reader would still point at the first one's section.
    Section* open = nullptr;
    int line = 0;
    double melodyBar = 0;  // beats written into the melody's current bar
    int melodyEnd = 0;     // the line where the open section's melody ends, for a melody too short

    // Runs before a new section, at the form and at the end of the text; it does nothing when no
    // section is open.
    void closeSection() {
        if (!open) return;
        int melodyBars = 0;
        double total = 0;
        for (const Note& n : open->melody) total += n.beats;
        // Rounded, since fractional lengths may not sum exactly. Rounding alone would let 14 beats
        // in 4/4 (3.5 bars) pass as 4, so the leftover in `melodyBar`, here 2, is tested too.
        melodyBars = int(std::lround(total / score.meter));
        if (open->bars == 0) throw ScoreError(line, "section " + open->name + " has no chords");
        if (melodyBars != open->bars || std::abs(melodyBar) > 1e-6)
            throw ScoreError(melodyEnd ? melodyEnd : line,
                             "section " + open->name + " has " + std::to_string(open->bars) +
                                 " bars of chords but its melody does not fill as many");
        open = nullptr;
    }

    // The chords of a bar share it evenly: `C G` in 4/4 gives 2 beats each. `%` repeats just the
    // last chord before it, and only as the first word of a bar; elsewhere it is refused as a
    // chord.
    void chords(const std::vector<std::string>& w) {
        std::vector<Chord> bar;
        auto flush = [&] {
            for (Chord& c : bar) c.beats = double(score.meter) / double(bar.size());
            open->chords.insert(open->chords.end(), bar.begin(), bar.end());
            open->bars += bar.empty() ? 0 : 1;
            bar.clear();
        };
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] == "|")
                flush();
            else if (w[i] == "%" && !open->chords.empty() && bar.empty())
                bar.push_back(open->chords.back());
            else
                bar.push_back(parseChord(w[i], line));
        }
        // Ends the last bar, so a closing `|` is optional; an empty bar adds nothing.
        flush();
    }

    // Bars are counted by beats, and a `|` only checks that one has just been filled. A note
    // longer than its bar is written with a tie: `c5:4 | ~:2` is stored as one note of 6 beats. An
    // unfinished bar may go on in the next `melody` line.
    void melodyLine(const std::vector<std::string>& w) {
        melodyEnd = line;
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] == "|") {
                if (std::abs(melodyBar) > 1e-6)
                    throw ScoreError(line, "a bar of the melody holds " + std::to_string(melodyBar) +
                                               " beats, not " + std::to_string(score.meter));
                continue;
            }
            Note n = melody.read(w[i], line, open->melody);
            melodyBar += n.beats;
            if (melodyBar > score.meter + 1e-6)
                throw ScoreError(line, "a note runs over the bar line: " + w[i]);
            // Back to exactly 0, so rounding errors do not build up from bar to bar.
            if (std::abs(melodyBar - score.meter) < 1e-6) melodyBar = 0;
            if (n.pitch == -2)
                open->melody.back().beats += n.beats;
            else
                open->melody.push_back(n);
        }
    }

    void section(const std::vector<std::string>& w);
    void form(const std::vector<std::string>& w);
    void statement(const std::vector<std::string>& w);
};

void Reader::section(const std::vector<std::string>& w) {
    closeSection();
    if (w.size() < 2) throw ScoreError(line, "a section needs a name");
    for (const Section& s : score.sections)
        if (s.name == w[1]) throw ScoreError(line, "section " + w[1] + " is written twice");
    Section s;
    s.name = w[1];
    // Options may come in any order and the last of a kind wins; without them the section keeps
    // arpeggio and light drums.
    for (size_t i = 2; i < w.size(); ++i) {
        const std::string& o = w[i];
        if (o == "hold")
            s.feel = Feel::Hold;
        else if (o == "pulse")
            s.feel = Feel::Pulse;
        else if (o == "arpeggio")
            s.feel = Feel::Arpeggio;
        else if (o == "waltz")
            s.feel = Feel::Waltz;
        else if (o == "nodrums")
            s.drums = Drums::None;
        else if (o == "drums")
            s.drums = Drums::Full;
        else
            throw ScoreError(line, "unknown section option: " + o);
    }
    score.sections.push_back(s);
    // Taken after the push, which may move the sections in memory.
    open = &score.sections.back();
    melodyBar = 0;
    melodyEnd = 0;
}

// Only sections written above can be named. `A*2 B` appends 0, 0, 1, and a further `form` line
// adds to the same list.
void Reader::form(const std::vector<std::string>& w) {
    closeSection();
    for (size_t i = 1; i < w.size(); ++i) {
        std::string name = w[i].substr(0, w[i].find('*'));
        int times = w[i].find('*') == std::string::npos
                        ? 1
                        : int(number(w[i].substr(w[i].find('*') + 1), line, "repeats"));
        int found = -1;
        for (size_t s = 0; s < score.sections.size(); ++s)
            if (score.sections[s].name == name) found = int(s);
        if (found < 0) throw ScoreError(line, "the form names no section " + name);
        if (times < 1 || times > 16) throw ScoreError(line, "repeats must be 1 to 16: " + w[i]);
        for (int t = 0; t < times; ++t) score.form.push_back(found);
    }
}

// A known word with the wrong number of arguments matches no branch and ends at `cannot read`.
void Reader::statement(const std::vector<std::string>& w) {
    static const std::map<std::string, Role> kRoles = {{"melody", Role::Melody},
                                                       {"harmony", Role::Harmony},
                                                       {"pad", Role::Pad},
                                                       {"bass", Role::Bass},
                                                       {"counter", Role::Counter}};
    const std::string& k = w[0];
    if (k == "title") {
        for (size_t i = 1; i < w.size(); ++i) score.title += (i > 1 ? " " : "") + w[i];
    } else if (k == "tempo" && w.size() == 2) {
        score.tempo = number(w[1], line, "the tempo");
        if (score.tempo < 20 || score.tempo > 300)
            throw ScoreError(line, "a tempo is 20 to 300 beats a minute");
    } else if (k == "meter" && w.size() == 2) {
        score.meter = int(number(w[1], line, "the meter"));
        if (score.meter < 2 || score.meter > 8) throw ScoreError(line, "a bar has 2 to 8 beats");
    } else if (k == "key" && w.size() == 3) {
        // Pitches are worked out as notes are read, so a key affects only the melody after it.
        melody.key = keySignature(w[1], w[2], line);
    } else if (k == "voice" && (w.size() == 3 || w.size() == 4)) {
        auto role = kRoles.find(w[1]);
        if (role == kRoles.end()) throw ScoreError(line, "unknown voice: " + w[1]);
        Voice v{int(number(w[2], line, "a program")),
                w.size() == 4 ? int(number(w[3], line, "a volume")) : 100};
        if (v.program < 0 || v.program > 127 || v.volume < 0 || v.volume > 127)
            throw ScoreError(line, "programs and volumes are 0 to 127");
        score.voices[role->second] = v;
    } else if (k == "section") {
        section(w);
    } else if ((k == "chords" || k == "melody") && open) {
        k == "chords" ? chords(w) : melodyLine(w);
    } else if (k == "chords" || k == "melody") {
        throw ScoreError(line, k + " outside a section");
    } else if (k == "form") {
        form(w);
    } else {
        throw ScoreError(line, "cannot read: " + k);
    }
}

}  // namespace

double Score::seconds() const {
    int bars = 0;
    for (int s : form) bars += sections[size_t(s)].bars;
    // 16 bars of 4 at tempo 120 last 32 seconds; repeats count because the form lists each one.
    return bars * meter * 60.0 / tempo;
}

Score parseScore(const std::string& text) {
    Reader r;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // Blank and comment lines count too, so errors give the line as an editor shows it.
        ++r.line;
        auto w = words(l);
        if (!w.empty()) r.statement(w);
    }
    // Checks a section written after the form, which nothing else would close.
    r.closeSection();
    if (r.score.form.empty()) throw ScoreError(r.line, "the score has no form");
    if (!r.score.voices.count(Role::Melody)) throw ScoreError(r.line, "the score has no melody voice");
    return r.score;
}

}  // namespace tov::score
