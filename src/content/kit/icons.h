#pragma once
// Drawn pictures for the interface: key caps for the keyboard, the mouse's buttons, a gamepad's
// buttons and sticks in their usual colours, and the game's own icons (weapons, hearts, money,
// the phone...). All are SVG drawn here, rasterised once at the size asked for and shared.

#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/scene/engine.h"

namespace tov::kit {

enum class PadButton {
    A,
    B,
    X,
    Y,
    RB,
    LB,
    Up,
    Down,
    Left,
    Right,
    RT,
    LT,
    LeftStick,
    RightStick,
    DPad,
    Start,
    Select
};
enum class MouseButton { Left, Right, Middle, Wheel };

/// A key cap with the key's name on it ("E", "Esc", "Space", "Ctrl", "→"), 96 pixels tall and as wide
/// as its name needs.
ImagePtr keyIcon(Engine& engine, const std::string& key);
/// A gamepad button in its usual colour with its letter or mark, 96 pixels tall.
ImagePtr padIcon(Engine& engine, PadButton button);
/// A mouse with the button that is meant in pink (the wheel with arrows up and down), 96 pixels tall.
ImagePtr mouseIcon(MouseButton button);

/// The game's icons by name, in the order a contact sheet shows them: "knife", "chainsaw",
/// "guitar", "axe", "shovel", "hand" (an empty slot), "heart", "broken heart", "star" (reputation),
/// "sanity", "yen", "emerald", "camera", "phone", "gear", "pause", "flower", "clock", "eye", "badge"
/// (police), "lock", "check", "cross", "arrow", "tap" (a touch on a phone's glass), "crouch", "carry"
/// (the actions of the touch buttons).
const std::vector<std::string>& iconNames();
/// The icon `name`, `size` pixels square; an unknown name logs an error and gives null.
ImagePtr icon(const std::string& name, int size = 128);
/// The SVG text of an icon (empty for an unknown name): for pictures that put several together.
std::string iconSvg(const std::string& name);

}  // namespace tov::kit
