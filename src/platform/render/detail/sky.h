#pragma once
// Internal to the renderer: the sky dome behind everything — a gradient, drifting clouds and two
// rings of distant hills fading into the haze — so that no view ends in a void. It lies at the far
// plane and is drawn after the opaque things, so it costs only the pixels that show it.

#include "platform/render/detail/gpu.h"
#include "platform/render/render_system.h"

namespace tov {

class Sky {
public:
    explicit Sky(GpuContext& gpu);
    ~Sky();
    /// Draws into the bound framebuffer where the depth is still clear. `seconds` moves the clouds;
    /// `saturation` is the camera's colour grading (1 leaves the colours).
    void draw(const Environment& env, const Mat4& viewProj, Vec3 eye, double seconds, float saturation = 1);

private:
    void build(const Environment& env);

    GpuContext& gpu_;
    GLuint program_ = 0;
    GLint viewProj_ = -1, camPos_ = -1, drift_ = -1, cloud_ = -1, clouds_ = -1, tex_ = -1, saturation_ = -1;
    MeshPtr mesh_;
    TexturePtr cloudTexture_;
    Environment built_;
    bool hasBuilt_ = false;
};

}  // namespace tov
