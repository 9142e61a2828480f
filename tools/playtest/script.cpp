/*
 * Turns playtest text into a tree of steps and refuses the whole script at the first bad line.
 * parseScript takes each line through splitWords, then checkArgs, which tests the words against
 * the command table and the rules of that command. A step that passes joins the innermost open
 * repeat block. Numbers are parsed here only to prove that they can be; the step keeps its words
 * as strings.
 */
#include "script.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace tov::playtest {

namespace {

// Inclusive bounds on the words after the command. The widest `until` has seven: `no near A B 5
// within 10` is one for "no", four for the check and two for the time limit.
struct Arity {
    size_t min, max;
};

const std::map<std::string, Arity>& commands() {
    static const std::map<std::string, Arity> table = {
        {"pref", {2, 2}}, {"start", {0, 2}},  {"wait", {1, 1}},   {"press", {1, 1}},
        {"hold", {2, 2}}, {"walk", {1, 3}},   {"run", {1, 3}},    {"click", {1, 1}},
        {"type", {1, 1}}, {"expect", {1, 5}}, {"until", {1, 7}},  {"repeat", {1, 1}},
        {"end", {0, 0}},  {"shot", {1, 1}},   {"monkey", {1, 1}}, {"measure", {0, 0}},
    };
    return table;
}

bool checkArgs(const Step& s, std::string& why) {
    auto it = commands().find(s.command);
    if (it == commands().end()) {
        why = "unknown command '" + s.command + "'";
        return false;
    }
    // This test must stay ahead of the rules below: they read args[0] and args[1] without looking
    // at the size, relying on the table's minimum for `wait`, `monkey`, `hold` and `repeat`.
    if (s.args.size() < it->second.min || s.args.size() > it->second.max) {
        why = "'" + s.command + "' takes " + std::to_string(it->second.min) + " to " +
              std::to_string(it->second.max) + " words";
        return false;
    }
    double secs = 0;
    if ((s.command == "wait" || s.command == "monkey") && !parseSeconds(s.args[0], secs)) {
        why = "'" + s.args[0] + "' is not a number of seconds";
        return false;
    }
    if (s.command == "hold" && !parseSeconds(s.args[1], secs)) {
        why = "'" + s.args[1] + "' is not a number of seconds";
        return false;
    }
    // The table alone would let two words through, so `walk door 3` is refused here. The size
    // tests also guard the reads of args[1] and args[2].
    if ((s.command == "walk" || s.command == "run") && s.args.size() != 1 &&
        (s.args.size() != 3 || s.args[1] != "within" || !parseSeconds(s.args[2], secs))) {
        why = "write '" + s.command + " TARGET within METRES'";
        return false;
    }
    if (s.command == "expect" || s.command == "until") {
        // Works on a copy, so the step keeps its "no" and "within S". For `until no text Hello
        // within 5`, the copy shrinks to `text Hello` before isCheck sees it. `expect` has no time
        // limit, so there the last two words are not cut off.
        std::vector<std::string> w = s.args;
        if (!w.empty() && w[0] == "no") w.erase(w.begin());
        if (s.command == "until" && w.size() >= 3 && w[w.size() - 2] == "within") {
            if (!parseSeconds(w.back(), secs)) {
                why = "'" + w.back() + "' is not a number of seconds";
                return false;
            }
            w.resize(w.size() - 2);
        }
        if (!isCheck(w)) {
            why =
                "a check is 'scene NAME', 'text TEXT', 'label TEXT', 'bright TEXT', 'pref KEY [VALUE]', "
                "'object TARGET' or "
                "'near TARGET TARGET METRES'";
            return false;
        }
    }
    if (s.command == "start" && s.args.size() == 2) {
        char* end = nullptr;
        std::strtol(s.args[1].c_str(), &end, 10);
        // The empty test matters because `""` in a script is a real, empty word, and strtol would
        // stop at its terminator as if all of it had been read.
        if (s.args[1].empty() || *end) {
            why = "the chapter is a whole number";
            return false;
        }
    }
    if (s.command == "repeat") {
        char* end = nullptr;
        long n = std::strtol(s.args[0].c_str(), &end, 10);
        if (!end || *end || n < 0) {
            why = "'repeat' takes a whole number";
            return false;
        }
    }
    return true;
}

}  // namespace

// The number must fill the word: "3s" stops at the s and fails. "nan" fails too, as no comparison
// with it is true. `out` is written even when the result is false.
bool parseSeconds(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == 0 && out >= 0;
}

bool parsePoint(const std::string& word, float out[3]) {
    const char* p = word.c_str();
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        if (end == p || !std::isfinite(out[i])) return false;
        if (i < 2 && *end != ',') return false;
        // Steps over the comma after X and Y but not after Z, so the final test sees what follows
        // the third number. "1,2" fails for want of a second comma, "1,2,3,4" because ",4" is left
        // over.
        p = end + (i < 2 ? 1 : 0);
    }
    return *p == 0;
}

bool isCheck(const std::vector<std::string>& w) {
    if (w.empty()) return false;
    if (w[0] == "scene" || w[0] == "text" || w[0] == "label" || w[0] == "bright" || w[0] == "object")
        return w.size() == 2;
    if (w[0] == "near") {
        double metres = 0;
        // The distance obeys the same rule as a time, a number not below zero, so parseSeconds
        // serves for both.
        return w.size() == 4 && parseSeconds(w[3], metres);
    }
    return w[0] == "pref" && (w.size() == 2 || w.size() == 3);
}

std::vector<std::string> splitWords(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    std::string cur;
    // `inWord` is kept apart from `cur` so that `""` still yields a word, though an empty one.
    // Quotes may also open inside a word: `ab"c d"` gives the single word `abc d`.
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                cur += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(cur);
            cur.clear();
            inWord = false;
        } else {
            cur += c;
            inWord = true;
        }
    }
    if (quoted) error = "a quote is not closed";
    if (inWord) words.push_back(cur);
    return words;
}

std::optional<Script> parseScript(const std::string& text, const std::string& path, std::string& error) {
    Script script{path, {}};
    // A stack of the step lists being filled, innermost last; it always holds one entry more than
    // `repeatLines`. The pointers stay valid because only the innermost list grows, and no body of
    // a step in that list is open at that time.
    std::vector<std::vector<Step>*> open{&script.steps};
    std::vector<int> repeatLines;
    std::istringstream in(text);
    std::string raw;
    bool started = false;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string why;
        auto words = splitWords(raw, why);
        if (!why.empty()) {
            error = std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (words.empty()) continue;
        Step s{number, words[0], {words.begin() + 1, words.end()}, {}};
        if (!checkArgs(s, why)) {
            error = std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (s.command == "pref" && started) {
            error = std::to_string(number) + ": 'pref' comes before 'start'";
            return std::nullopt;
        }
        if (s.command == "start") {
            if (started) {
                error = std::to_string(number) + ": the game is already started";
                return std::nullopt;
            }
            started = true;
        }
        if (s.command == "end") {
            if (open.size() == 1) {
                error = std::to_string(number) + ": 'end' without 'repeat'";
                return std::nullopt;
            }
            // `end` only closes the block and leaves no step of its own in the tree.
            open.pop_back();
            repeatLines.pop_back();
            continue;
        }
        open.back()->push_back(std::move(s));
        // `s` has been moved from, so the command is read back from the stored step.
        if (open.back()->back().command == "repeat") {
            open.push_back(&open.back()->back().body);
            repeatLines.push_back(number);
        }
    }
    if (open.size() > 1) {
        // Names the line of the innermost unclosed `repeat`, not the last line of the text.
        error = std::to_string(repeatLines.back()) + ": 'repeat' without 'end'";
        return std::nullopt;
    }
    return script;
}

}  // namespace tov::playtest
