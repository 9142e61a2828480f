#pragma once
// The shapes of a gamepad's buttons and of the mouse, as SVG documents 96 units tall.

#include <string>

#include "content/kit/icons.h"

namespace tov::kit::icons {

/// An arrow drawn as a path, since the interface's fonts have no arrow glyphs; `turn` in degrees
/// clockwise from pointing right, `half` units from its middle to its tip.
std::string arrowPath(float cx, float cy, int turn, const char* fill, float half = 20);
/// 0, 90, 180 or 270 for "→", "↓", "←", "↑"; -1 for anything else.
int arrowTurn(const std::string& key);
/// The button's body without its letters (which are set in the heading face afterwards).
std::string padShapeSvg(PadButton button, const char* fill, const std::string& text);
std::string mouseSvg(MouseButton button);

}  // namespace tov::kit::icons
