#pragma once
// Internal to the renderer: the sun's shadow map, fitted each frame around the part of the
// camera's view nearest to it, and snapped to its texels so that shadows do not shimmer.

#include "platform/render/camera.h"
#include "platform/render/detail/gl.h"

namespace tov {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    /// Places the map around the camera's view up to `range` metres, `size` texels a side.
    void fit(const Camera& camera, Vec3 sunDir, float range, int size);
    /// Binds the map for drawing depth into it; end() returns to no framebuffer.
    void begin();
    void end();
    const Mat4& viewProj() const { return viewProj_; }
    GLuint texture() const { return depth_; }

private:
    void allocate(int size);
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
    Mat4 viewProj_{1};
};

}  // namespace tov
