/*
 * Copies the finished 3D picture to the window, blurring each pixel by the amount held in its
 * alpha. The static functions turn a lens into pixel radii, which focusOf packs for the surface
 * shaders. apply takes its radius from focusOf too, so lens and picture height must match those
 * the surfaces were drawn with, or alpha is decoded at the wrong scale.
 */
#include "platform/render/detail/post_passes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/detail/shaders.h"

namespace tov {

namespace {
// Must equal the length of uDisc and the loop count in the focus shader.
constexpr int kDiscSamples = 8;

// Points spread evenly over the unit disc, each turned by the golden angle from the last.
std::array<float, kDiscSamples * 2> discPoints() {
    std::array<float, kDiscSamples * 2> out{};
    for (int i = 0; i < kDiscSamples; ++i) {
        // The square root gives each sample an equal share of the area: radii run from 0.25 to
        // about 0.97. Without it they would crowd the centre.
        float r = std::sqrt((float(i) + 0.5f) / kDiscSamples), a = float(i) * 2.39996323f;
        out[size_t(i) * 2] = r * std::cos(a);
        out[size_t(i) * 2 + 1] = r * std::sin(a);
    }
    return out;
}
}  // namespace

PostPasses::~PostPasses() {
    for (Program* p : {&scaled_, &sameSize_})
        if (p->id) glDeleteProgram(p->id);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

float PostPasses::largestRadius(const DepthOfField& lens, int height) {
    return std::min(3 * blurRadiusPixels(lens, 1e6f, height), kMaxBlurRadius720 * float(height) / 720);
}

bool PostPasses::blursAnything(const DepthOfField& lens, int height) {
    return lens.active && largestRadius(lens, height) >= 0.5f;
}

// The shader divides by the largest radius, so it is kept at 0.5 or more even for a lens that
// blurs nothing.
Vec4 PostPasses::focusOf(const DepthOfField& lens, int height) {
    return {lens.focusDistance, blurRadiusPixels(lens, 1e6f, height),
            std::max(largestRadius(lens, height), 0.5f), 1};
}

PostPasses::Program PostPasses::link(const char* defines) {
    Program p;
    p.id = gl::program(defines, shaders::kPostVertex, shaders::kPostFocusFragment, "depth of field");
    if (!p.id) return p;
    p.color = gl::uniform(p.id, "uColor");
    p.texel = gl::uniform(p.id, "uTexel");
    p.radius = gl::uniform(p.id, "uRadius");
    auto disc = discPoints();
    glUseProgram(p.id);
    glUniform2fv(gl::uniform(p.id, "uDisc"), kDiscSamples, disc.data());
    glUniform1i(p.color, 0);
    return p;
}

void PostPasses::build() {
    // Set before linking, so a failed link is not tried again each frame.
    built_ = true;
    scaled_ = link("");
    sameSize_ = link("#define SAME_SIZE");
    // Holds no attributes: the vertex shader works from gl_VertexID, but a core profile still
    // needs a vertex array bound to draw.
    glGenVertexArrays(1, &vao_);
}

void PostPasses::apply(const GpuContext::PictureTexture& picture, IVec2 window, const DepthOfField& lens) {
    if (!built_) build();
    const Program& p = picture.size == window ? sameSize_ : scaled_;
    if (!p.id) return;  // the compiler's words are logged
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glUseProgram(p.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.color);
    glUniform2f(p.texel, 1.0f / float(picture.size.x), 1.0f / float(picture.size.y));
    glUniform1f(p.radius, focusOf(lens, picture.size.y).z);
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), one triangle covering the whole
    // window.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gpu_.drawCalls++;
    glBindVertexArray(0);
    glUseProgram(0);
    // The mask also governs glClear, so leaving it off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    gl::check("depth of field");
}

}  // namespace tov
