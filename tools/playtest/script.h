#pragma once
// A playtest script: one command a line, `#` comments, double-quoted words, repeat blocks.

#include <optional>
#include <string>
#include <vector>

namespace tov::playtest {

struct Step {
    int line = 0;
    std::string command;
    std::vector<std::string> args;
    std::vector<Step> body;  ///< the lines of a repeat block
};

struct Script {
    std::string path;
    std::vector<Step> steps;
};

/// Splits a line into words; "..." keeps spaces; # outside quotes ends the line.
std::vector<std::string> splitWords(const std::string& line, std::string& error);
/// Parses and checks a whole script. On a fault, `error` says "LINE: what".
std::optional<Script> parseScript(const std::string& text, const std::string& path, std::string& error);
/// Seconds from a word such as "0.3"; false when it is not a number >= 0.
bool parseSeconds(const std::string& word, double& out);
/// A place given as "X,Y,Z" in metres (a TARGET that is no object); false for any other word.
bool parsePoint(const std::string& word, float out[3]);
/// Whether the words after `expect` or `until` (without "no" and "within S") make a CHECK.
bool isCheck(const std::vector<std::string>& words);

}  // namespace tov::playtest
