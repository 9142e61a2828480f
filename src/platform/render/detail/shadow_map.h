#pragma once
// Internal to the renderer: the sun's shadow map, fitted each frame around the part of the
// camera's view nearest to it, and snapped so that shadows do not shimmer. The scenery's shadows
// never move while the sun stands still, so they are drawn into a map of their own and kept while
// the fit stays put: it moves in steps of an eighth of its size, not a texel at a time, and each
// frame the kept map is copied and only what moves is drawn over it.

#include "platform/render/camera.h"
#include "platform/render/detail/gl.h"

namespace tov {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    /// Places the map around the camera's view up to `range` metres, `size` texels a side.
    void fit(const Camera& camera, Vec3 sunDir, float range, int size);
    /// Whether the scenery's map must be drawn again: the fit moved, it was let go, or the eye has
    /// gone more than `drift` metres from where it was drawn (its casters were chosen around it).
    bool needsStill(Vec3 eye, float drift) const {
        return !stillValid_ || stillFor_ != viewProj_ || distance(eye, stillEye_) > drift;
    }
    /// Binds the scenery's map for drawing depth into it; endStill() keeps it for this fit and eye.
    void beginStill();
    void endStill(Vec3 eye);
    /// The scenery changed: its map is drawn again next time.
    void invalidateStill() { stillValid_ = false; }
    /// Binds the map, holding the scenery's shadows, for drawing what moves into it; end()
    /// returns to no framebuffer.
    void begin();
    void end();
    const Mat4& viewProj() const { return viewProj_; }
    GLuint texture() const { return depth_; }

private:
    void allocate(int size);
    void bindForDepth(GLuint fbo);
    GLuint fbo_ = 0, depth_ = 0;
    GLuint stillFbo_ = 0, stillDepth_ = 0;
    int size_ = 0;
    Mat4 viewProj_{1}, stillFor_{0};
    Vec3 stillEye_{0};
    bool stillValid_ = false;
};

}  // namespace tov
