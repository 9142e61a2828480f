// UTF-8 helpers and line breaking: whole code points, never half of one.

#include <utf8cpp/utf8.h>

#include "platform/text/font.h"
#include "platform/text/font_lines.h"

namespace tov {

namespace utf8text {

std::string sanitize(const std::string& s) {
    // The checked utf8 functions throw on malformed bytes, so length, prefix and dropLast all come
    // through here first; bad sequences turn into U+FFFD.
    if (utf8::is_valid(s.begin(), s.end())) return s;
    std::string out;
    utf8::replace_invalid(s.begin(), s.end(), std::back_inserter(out), 0xFFFD);
    return out;
}

int length(const std::string& s) {
    std::string clean = sanitize(s);
    return int(utf8::distance(clean.begin(), clean.end()));
}

std::string prefix(const std::string& s, int count) {
    std::string clean = sanitize(s);
    auto it = clean.begin();
    // A count past the end gives the whole text; zero or less gives an empty string.
    for (int i = 0; i < count && it != clean.end(); ++i) utf8::next(it, clean.end());
    return std::string(clean.begin(), it);
}

std::string dropLast(const std::string& s) {
    // utf8::prior throws when there is nothing before the iterator, so an empty string has to
    // leave early.
    if (s.empty()) return s;
    std::string clean = sanitize(s);
    auto it = clean.end();
    utf8::prior(it, clean.begin());
    return std::string(clean.begin(), it);
}

}  // namespace utf8text

namespace fontlines {

namespace {
// Code points of `word`, each as its own string.
std::vector<std::string> codePoints(const std::string& word) {
    std::vector<std::string> out;
    for (auto it = word.begin(); it != word.end();) {
        auto start = it;
        // This throws on malformed UTF-8, so the word must be valid before it gets here.
        utf8::next(it, word.end());
        out.emplace_back(start, it);
    }
    return out;
}

// Puts a word that fits no line onto as many lines as it needs; the last piece stays open in `line`.
void breakWord(const std::string& word, float wrapWidth,
               const std::function<float(const std::string&)>& width, std::vector<std::string>& lines,
               std::string& line) {
    for (auto& cp : codePoints(word)) {
        // An empty line takes its code point however wide it is, so the loop moves on even when
        // one character exceeds the width. With width 25 and characters 10 wide, "abcde" pushes
        // "ab" and "cd" and leaves "e" open for the next word to join.
        if (!line.empty() && width(line + cp) > wrapWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += cp;
    }
}

// Greedy filling of one paragraph (no '\n' in it).
bool wrapParagraph(const std::string& para, float wrapWidth,
                   const std::function<float(const std::string&)>& width, std::vector<std::string>& lines) {
    bool broke = false;
    std::string line;
    size_t pos = 0;
    // The `<=` lets an empty paragraph through once, which yields one empty line; pos then becomes
    // size + 1 and ends the loop.
    while (pos <= para.size()) {
        size_t space = para.find(' ', pos);
        if (space == std::string::npos) space = para.size();
        std::string word = para.substr(pos, space - pos);
        pos = space + 1;
        std::string joined = line.empty() ? word : line + " " + word;
        if (wrapWidth <= 0 || width(joined) <= wrapWidth) {
            line = joined;
        } else {
            // The space between the closed line and the next word is dropped, as it was only part
            // of `joined`.
            if (!line.empty()) lines.push_back(line);
            line.clear();
            if (width(word) > wrapWidth) {
                broke = true;
                breakWord(word, wrapWidth, width, lines, line);
            } else {
                line = word;
            }
        }
    }
    lines.push_back(line);
    return broke;
}
}  // namespace

bool wrap(const std::string& text, float wrapWidth, const std::function<float(const std::string&)>& width,
          std::vector<std::string>& lines) {
    lines.clear();
    // Empty text gives no lines at all, whereas "a\n" gives two, "a" and an empty one.
    if (text.empty()) return false;
    bool broke = false;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        // `|=` does not short-circuit, so later paragraphs are still wrapped once `broke` is true.
        broke |= wrapParagraph(text.substr(pos, nl - pos), wrapWidth, width, lines);
        pos = nl + 1;
    }
    return broke;
}

}  // namespace fontlines

}  // namespace tov
