#pragma once
// Internal to the renderer: draws the interface's quads over the 3D picture, batched by picture
// and clip rectangle, with rounded corners cut in the fragment shader.

#include <vector>

#include "platform/render/detail/gl.h"
#include "platform/render/draw2d.h"

namespace tov {

class GpuContext;

class Overlay2D {
public:
    explicit Overlay2D(GpuContext& gpu);
    ~Overlay2D();
    /// Draws into the bound framebuffer, `window` pixels large, leaving depth and culling off.
    void draw(const DrawList2D& list, IVec2 window);

private:
    struct Vertex {
        float pos[2], uv[2], color[4], local[2], half[2], radius;
    };
    void add(const Quad2D& q);
    void flush(GLuint texture, const Rect& clip, IVec2 window);
    GLuint textureOf(const Quad2D& q);

    GpuContext& gpu_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint screenLoc_ = -1;
    std::vector<Vertex> batch_;
};

}  // namespace tov
