/*
 * Holds the fixed tables that tie the game's button and axis names to keys, gamepad controls and
 * the mouse, and looks names up in them. Each table is built on first use and stays unchanged
 * afterwards, so the find functions can return pointers into it that callers may keep and must not
 * free. The canonical functions bring gamepad names to the lower-case spelling used in the tables,
 * so that a plain string comparison is enough to match them.
 */
#include "platform/input/mapping.h"

#include <algorithm>
#include <cctype>

namespace tov::input {

const std::vector<ButtonBinding>& buttonTable() {
    // Entries follow the field order of ButtonBinding: name, keys, pad buttons, pad triggers. One
    // control may serve several names: pad a drives both A and Submit, and pad b both Kill and
    // Cancel. Write keys and pad names in lower case, because keyId() and the canonical functions
    // return them that way.
    static const std::vector<ButtonBinding> table = {
        {"Interact", {"e"}, {"x"}, {}},
        {"Kill", {"f"}, {"b"}, {}},
        {"Y", {"r"}, {"y"}, {}},
        {"A", {"q"}, {"a"}, {}},
        {"Run", {"left shift"}, {}, {"righttrigger"}},
        {"Crouch", {"c"}, {"leftstick"}, {}},
        {"RB", {}, {"rightshoulder"}, {}},
        {"LB", {}, {"leftshoulder"}, {}},
        {"Start", {}, {"start"}, {}},
        {"Submit", {"return", "keypad enter"}, {"a"}, {}},
        {"Cancel", {"escape"}, {"b"}, {}},
    };
    return table;
}

const std::vector<AxisBinding>& axisTable() {
    using M = AxisBinding::Mouse;
    // Entries follow the field order of AxisBinding. The negative side of a pair comes first, so
    // on Horizontal the a key gives -1 and d gives 1.
    static const std::vector<AxisBinding> table = {
        {"Horizontal", {{"a", "d"}, {"left", "right"}}, "left", false, {}, M::None},
        {"Vertical", {{"s", "w"}, {"down", "up"}}, "left", true, {}, M::None},
        {"Mouse X", {}, "", false, {}, M::X},
        {"Mouse Y", {}, "", false, {}, M::Y},
        {"Mouse X Joystick", {}, "right", false, {}, M::None},
        {"Mouse Y Joystick", {}, "right", true, {}, M::None},
        {"Mouse ScrollWheel", {}, "", false, {}, M::Wheel},
        {"Dpad Horizontal", {}, "", false, {"dpleft", "dpright"}, M::None},
        {"Dpad Vertical", {}, "", false, {"dpdown", "dpup"}, M::None},
    };
    return table;
}

// The match is exact, case included: "Run" is found, "run" gives null.
const ButtonBinding* findButton(const std::string& name) {
    for (auto& b : buttonTable())
        if (b.name == name) return &b;
    return nullptr;
}

const AxisBinding* findAxis(const std::string& name) {
    for (auto& a : axisTable())
        if (a.name == name) return &a;
    return nullptr;
}

namespace {
const std::vector<std::string> kPadButtons = {"a",
                                              "b",
                                              "x",
                                              "y",
                                              "back",
                                              "guide",
                                              "start",
                                              "leftstick",
                                              "rightstick",
                                              "leftshoulder",
                                              "rightshoulder",
                                              "dpup",
                                              "dpdown",
                                              "dpleft",
                                              "dpright",
                                              "misc1",
                                              "paddle1",
                                              "paddle2",
                                              "paddle3",
                                              "paddle4",
                                              "touchpad"};
const std::vector<std::string> kPadAxes = {"leftx",  "lefty",       "rightx",
                                           "righty", "lefttrigger", "righttrigger"};
}  // namespace

std::string canonicalPadButton(const std::string& name) {
    std::string n = lower(name);
    return std::count(kPadButtons.begin(), kPadButtons.end(), n) ? n : "";
}

std::string canonicalPadAxis(const std::string& name) {
    std::string n = lower(name);
    // The older spelling is replaced after lowering, so "TriggerLeft" becomes "triggerleft" and
    // then "lefttrigger".
    if (n == "triggerleft") n = "lefttrigger";
    if (n == "triggerright") n = "righttrigger";
    return std::count(kPadAxes.begin(), kPadAxes.end(), n) ? n : "";
}

std::string lower(const std::string& text) {
    std::string out = text;
    // tolower is undefined for most negative values, and a byte above 127 can be negative as a
    // plain char, hence the cast.
    for (char& c : out) c = char(std::tolower((unsigned char)c));
    return out;
}

}  // namespace tov::input
