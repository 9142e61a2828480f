#pragma once
// Internal to the renderer: blended quads in the world — soft shadow discs, decals and particles —
// gathered into one buffer and drawn with as few calls as their pictures allow.

#include <vector>

#include "platform/render/detail/gpu.h"
#include "platform/render/detail/painter.h"

namespace tov {

class QuadBatch {
public:
    explicit QuadBatch(GpuContext& gpu);
    ~QuadBatch();
    /// Four corners in order (bottom left, bottom right, top left, top right) with uvs 0..1.
    void add(const Vec3 corners[4], Color color, Vec4 uv = {0, 0, 1, 1});
    /// Draws what was added with a picture (null: a soft disc) and empties the batch.
    void flush(const PassState& pass, const Texture* texture, bool additive = false);
    bool empty() const { return vertices_.empty(); }

private:
    struct Vertex {
        float pos[3];
        uint8_t color[4];
        float uv[2];
    };
    GpuContext& gpu_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint viewProj_ = -1, camPos_ = -1, fog_ = -1, fogColor_ = -1, disc_ = -1, tex_ = -1, saturation_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace tov
