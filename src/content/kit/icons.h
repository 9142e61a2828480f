#pragma once
// Drawn button pictures for prompts: key caps for the keyboard, round buttons for a gamepad.

#include <string>

#include "platform/image/image.h"
#include "platform/scene/engine.h"

namespace tov::kit {

enum class PadButton { A, B, X, Y, RB, LB, Up, Down, Left, Right };

/// A key cap with the key's name on it ("E", "Esc", "→"), 96 pixels tall. Made once and shared.
ImagePtr keyIcon(Engine& engine, const std::string& key);
/// A gamepad button in its usual colour with its letter or arrow, 96 pixels tall.
ImagePtr padIcon(Engine& engine, PadButton button);

}  // namespace tov::kit
