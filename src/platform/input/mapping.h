#pragma once
// The table that turns devices into the game's named buttons and axes. Internal to the input layer.

#include <string>
#include <vector>

namespace tov::input {

/// What drives a named button: a key, a gamepad button or trigger (held past half way), or the touch
/// control of the same name (every button has one, so it is not listed).
struct ButtonBinding {
    std::string name;
    std::vector<std::string> keys;         ///< SDL key names, lower case
    std::vector<std::string> padButtons;   ///< SDL game controller button names
    std::vector<std::string> padTriggers;  ///< "lefttrigger", "righttrigger"
};

/// What drives a named axis. Keys give -1/0/1; the others are read as they come.
struct AxisBinding {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keyPairs;  ///< (negative, positive), lower case
    std::string padStick;                               ///< "left" or "right": x and y with a dead zone
    bool padStickY = false;                             ///< the stick's y, up positive
    std::pair<std::string, std::string> padButtonPair;  ///< (negative, positive) D-pad buttons
    enum class Mouse { None, X, Y, Wheel } mouse = Mouse::None;
};

const std::vector<ButtonBinding>& buttonTable();
const std::vector<AxisBinding>& axisTable();
const ButtonBinding* findButton(const std::string& name);
const AxisBinding* findAxis(const std::string& name);

/// SDL's name for a gamepad button or axis, accepting the older "triggerleft" spelling; empty if unknown.
std::string canonicalPadButton(const std::string& name);
std::string canonicalPadAxis(const std::string& name);

/// Lower case, for key names typed in any case ("Left Shift", "left shift").
std::string lower(const std::string& text);

}  // namespace tov::input
