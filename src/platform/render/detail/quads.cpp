/*
 * Collects world-space quads as loose triangles and draws them in one call, blended over the scene
 * without writing depth. add only grows vertices_ in memory; flush uploads them, takes camera and
 * haze from the pass, and empties the list. One flush has one picture and one blend mode, so a
 * caller must flush before changing either. Nothing is sorted: quads blend in the order they were
 * added.
 */
#include "platform/render/detail/quads.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/detail/shaders.h"

namespace tov {

QuadBatch::QuadBatch(GpuContext& gpu) : gpu_(gpu) {
    program_ = gl::program("", shaders::kQuadVertex, shaders::kQuadFragment, "quad");
    auto at = [&](const char* n) { return glGetUniformLocation(program_, n); };
    viewProj_ = at("uViewProj"), camPos_ = at("uCamPos"), fog_ = at("uFog"), fogColor_ = at("uFogColor");
    disc_ = at("uDisc"), tex_ = at("uTex"), saturation_ = at("uSaturation");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kAttrColor);
    // GL_TRUE maps the bytes 0..255 back to 0..1, undoing the packing in add.
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteProgram(program_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::add(const Vec3 corners[4], Color color, Vec4 uv) {
    // Clamped before the cast, so 1.7 becomes 255 rather than wrapping; 0.5 becomes 128.
    auto b = [](float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); };
    Vertex v[4];
    // uv holds two corners, x y and z w. The top corners take uv.y and the bottom ones uv.w, so by
    // default v runs from 0 at the top to 1 at the bottom.
    for (int k = 0; k < 4; ++k)
        v[k] = {{corners[k].x, corners[k].y, corners[k].z},
                {b(color.r), b(color.g), b(color.b), b(color.a)},
                {(k & 1) ? uv.z : uv.x, (k & 2) ? uv.y : uv.w}};
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[2], v[1], v[3]});
}

void QuadBatch::flush(const PassState& pass, const Texture* texture, bool additive) {
    // Emptied even without a program, or the list would grow with every add.
    if (vertices_.empty() || !program_) {
        vertices_.clear();
        return;
    }
    glUseProgram(program_);
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
    glUniform3f(camPos_, pass.camPos.x, pass.camPos.y, pass.camPos.z);
    glUniform3f(fog_, pass.fog.x, pass.fog.y, pass.fog.z);
    glUniform3f(fogColor_, pass.fogColor.x, pass.fogColor.y, pass.fogColor.z);
    glUniform1f(saturation_, pass.saturation);
    // With 1 the shader shapes a disc from the uvs alone and skips the picture, so the quad's uvs
    // must span 0..1.
    glUniform1i(disc_, texture ? 0 : 1);
    glUniform1i(tex_, 0);
    glActiveTexture(GL_TEXTURE0);
    gpu_.texture(texture);
    glEnable(GL_BLEND);
    if (additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads still obey the caller's depth test but leave no depth, so a soft edge cannot hide a
    // quad drawn after it.
    glDepthMask(GL_FALSE);
    // Shows quads from both sides. Culling stays off afterwards, unlike blending and the depth
    // mask, which are set back below.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    gpu_.drawCalls++;
    gpu_.triangles += int(vertices_.size() / 3);
    vertices_.clear();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace tov
