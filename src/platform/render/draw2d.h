#pragma once
// What the interface asks the renderer to draw over the 3D picture, in pixels from the bottom left.

#include <vector>

#include "platform/image/image.h"
#include "platform/math/math.h"

namespace tov {

struct Quad2D {
    Rect rect;                ///< where, in window pixels
    Rect uv{0, 0, 1, 1};      ///< part of the image, 0..1 from its top left
    Color color{1, 1, 1, 1};  ///< multiplies the image (or fills, without one)
    ImagePtr image;           ///< null: a flat colour
    int renderTarget = -1;    ///< >= 0: the picture of that camera target instead of an image
    float cornerRadius = 0;   ///< rounded corners, pixels
    float rotation = 0;       ///< degrees about the centre, counter-clockwise
    Rect clip{0, 0, 0, 0};    ///< w == 0: no clipping
};

/// Quads in drawing order, back to front.
struct DrawList2D {
    std::vector<Quad2D> quads;
    void clear() { quads.clear(); }
};

}  // namespace tov
