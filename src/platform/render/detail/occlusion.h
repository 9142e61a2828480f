#pragma once
// Internal to the renderer: a small depth picture of the scenery's large surfaces (walls, floors,
// roofs), drawn on the processor before a camera draws, so that what lies wholly behind them is not
// sent to the card at all. Rooms seen through a wall with windows are drawn; the classrooms behind
// a facade's blank stretches, the storeys under a floor and the wings behind a block are not.
//
// It errs toward drawing: each pixel keeps the farthest depth its occluder reaches within it, a box
// must lie some way behind it, a box is tested against the pixels around it too, and a box that
// reaches the camera's near plane always counts as seen. What it cannot see is a gap narrower than
// about half of its pixels (a few of the screen's) between two occluders: a seam between a roof
// and a wall counts as closed, and what shows through only such a seam is left out.

#include <utility>
#include <vector>

#include "platform/render/bounds.h"

namespace tov {

/// The occluding triangles of one part of the scenery, with the box around them.
struct OccluderChunk {
    Bounds bounds;
    int layer = 0;
    /// Its triangles hide what is behind them from either side. Otherwise only from the front
    /// (clockwise on the screen), as the renderer draws them: a wall seen from behind is not drawn.
    bool twoSided = false;
    std::vector<Vec3> corners;  ///< three per triangle, in the world
};

class OcclusionBuffer {
public:
    /// The picture's width in pixels; its height follows the view's shape.
    static constexpr int kWidth = 256;

    /// Draws the chunks the frustum of `viewProj` sees (on the layers in `mask`) into a fresh
    /// picture of a view `aspect` wide for each unit high.
    void build(const Mat4& viewProj, float aspect, uint32_t mask, const std::vector<OccluderChunk>& chunks);
    /// No occluders: everything is seen.
    void clear() { ready_ = false; }
    /// Whether the picture holds the view of this view-projection, on these layers, already.
    bool builtFor(const Mat4& viewProj, uint32_t mask) const {
        return ready_ && viewProj_ == viewProj && mask_ == mask;
    }
    /// False only when the whole box lies behind what was drawn.
    bool seen(const Bounds& box) const;
    /// Triangles drawn into the last picture.
    int drawn() const { return drawn_; }

private:
    // In double: a wall cut at the near plane has corners thousands of pixels off the picture,
    // from which its depth is carried back onto the picture; in float that loses decimetres.
    struct Point {
        double x, y, invW;  // in pixels; one over the view depth
    };
    void rasterize(const Point& a, const Point& b, const Point& c, bool twoSided);
    /// Each tile's least nearness: what every pixel of the tile is hidden behind.
    void summarise();
    static constexpr int kTile = 8;
    Mat4 viewProj_{1};
    uint32_t mask_ = 0;
    int width_ = 0, height_ = 0;
    // Per pixel: one over the farthest view depth its occluder reaches within it, 0 where none.
    std::vector<float> nearness_;
    std::vector<float> tiles_;  // per tile of kTile x kTile pixels, once the picture is finished
    int tilesWide_ = 0;
    std::vector<std::pair<float, const OccluderChunk*>> order_;
    bool ready_ = false;
    int drawn_ = 0;
};

}  // namespace tov
