#pragma once
// The interface's picture drawn on the processor: for screenshots without a display, and to check
// a layout by eye. Slow but exact enough: bilinear pictures, rounded corners, clipping, rotation.

#include "platform/image/image.h"
#include "platform/render/draw2d.h"

namespace tov {

/// Draws the list over `background` (a picture of the screen's size, or null for a flat colour).
Image rasterize(const DrawList2D& list, IVec2 size, Color clear = {0.56f, 0.8f, 0.95f, 1},
                const Image* background = nullptr);

}  // namespace tov
