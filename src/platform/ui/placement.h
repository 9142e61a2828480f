#pragma once
// Putting an interface element over a point on the screen, whatever its parent's layout.

#include "platform/ui/rect.h"

namespace tov {

/// Moves `rect` so that its pivot sits at `screen` (pixels from the bottom left).
void placeAtScreen(UiRect& rect, Vec2 screen);

}  // namespace tov
