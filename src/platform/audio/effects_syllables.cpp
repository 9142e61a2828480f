// Reading a line's syllables from its letters, so that babble has the rhythm of what is said: long
// lines last longer, commas breathe, questions rise. Any language: accented vowels are vowels, and a
// character of a script without letters counts as a syllable of its own.
#include <cctype>
#include <cstdint>

#include "platform/audio/effects.h"

namespace tov::synth {

namespace {

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

// The Latin letter behind the second byte of a two-byte UTF-8 letter from U+00C0..U+00FF, or 0.
char latinLetter(uint8_t lead, uint8_t second) {
    if (lead != 0xC3) return 0;
    static constexpr char kLetters[] = "aaaaaaaceeeeiiiidnooooo*ouuuuyts";  // U+00C0..U+00DF, folded
    char c = kLetters[(second & 0x1F) % 32];
    return c == '*' ? 0 : c;
}

struct Reader {
    std::vector<Syllable> out;
    char consonant = 0;
    bool inVowels = false;
    int wordSyllables = 0;

    void vowel(char v) {
        if (inVowels) return;  // a second vowel of a group glides within the same syllable
        out.push_back({.consonant = consonant, .vowel = v == 'y' ? 'i' : v, .stressed = false, .after = 0});
        consonant = 0, inVowels = true;
        ++wordSyllables;
    }
    void other(char c) {
        inVowels = false;
        if (c == 'h' && consonant != 0) return;  // sh, ch, th: the first letter carries it
        consonant = c;
    }
    void boundary(char kind) {
        inVowels = false, consonant = 0;
        if (out.empty()) return;
        if (wordSyllables > 1 || kind != ' ')
            out[out.size() - size_t(wordSyllables > 0 ? wordSyllables : 1)].stressed = true;
        char& after = out.back().after;
        if (after == 0 || after == ' ' || (after == ',' && kind != ' ')) after = kind;
        wordSyllables = 0;
    }
};

}  // namespace

std::vector<Syllable> syllablesOf(std::string_view text) {
    Reader r;
    for (size_t i = 0; i < text.size(); ++i) {
        auto b = uint8_t(text[i]);
        if (b >= 0x80) {  // a letter beyond ASCII: its bytes read as one
            size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            char latin = len == 2 && i + 1 < text.size() ? latinLetter(b, uint8_t(text[i + 1])) : 0;
            if (latin && isVowel(latin))
                r.vowel(latin);
            else if (latin)
                r.other(latin);
            else if (len >= 3) {  // a syllable-sized character; its vowel from its code
                r.other(0),
                    r.vowel("aeiou"[(uint8_t(text[std::min(i + len - 1, text.size() - 1)]) >> 1) % 5]);
                r.inVowels = false;
            }
            i += len - 1;
            continue;
        }
        char c = char(std::tolower(b));
        bool glide = c == 'y' && i + 1 < text.size() && isVowel(char(std::tolower(uint8_t(text[i + 1]))));
        if (glide)  // the y of "you", "yes": a consonant before its vowel
            r.other(c);
        else if (isVowel(c))
            r.vowel(c);
        else if (std::isalpha(uint8_t(c)))
            r.other(c);
        else if (c == ',' || c == ';' || c == ':' || c == '-')
            r.boundary(',');
        else if (c == '.' || c == '!' || c == '?')
            r.boundary(c);
        else if (c == ' ' || c == '\n' || c == '\t')
            r.boundary(' ');
    }
    r.boundary('.');
    if (r.out.empty())
        r.out.push_back({.consonant = 'm', .vowel = 'u', .stressed = true, .after = '.'});  // a hum
    return r.out;
}

}  // namespace tov::synth
