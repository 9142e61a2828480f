#include "platform/render/detail/post_passes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/render/detail/shaders.h"

namespace tov {

namespace {
constexpr int kDiscSamples = 12;

// Points spread evenly over the unit disc, each turned by the golden angle from the last.
std::array<float, kDiscSamples * 2> discPoints() {
    std::array<float, kDiscSamples * 2> out{};
    for (int i = 0; i < kDiscSamples; ++i) {
        float r = std::sqrt((float(i) + 0.5f) / kDiscSamples), a = float(i) * 2.39996323f;
        out[size_t(i) * 2] = r * std::cos(a);
        out[size_t(i) * 2 + 1] = r * std::sin(a);
    }
    return out;
}

void bindTexture(int unit, GLuint texture, GLint location) {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(location, unit);
}
}  // namespace

PostPasses::~PostPasses() {
    for (Program* p : {&halve_, &blur_, &mix_, &mixSameSize_})
        if (p->id) glDeleteProgram(p->id);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    release(half_);
    release(blurred_);
}

float PostPasses::gatherRadius(const DepthOfField& lens, int height) {
    return std::min(3 * blurRadiusPixels(lens, 1e6f, height), kMaxBlurRadius720 * float(height) / 720);
}

bool PostPasses::blursAnything(const DepthOfField& lens, int height) {
    return lens.active && gatherRadius(lens, height) >= 0.5f;
}

PostPasses::Program PostPasses::link(const char* fragment, const char* defines, const char* name) {
    std::string body = std::string(shaders::kPostLens) + fragment;
    Program p;
    p.id = gl::program(defines, shaders::kPostVertex, body.c_str(), name);
    for (auto [slot, uniform] : {std::pair{&p.color, "uColor"},
                                 {&p.depth, "uDepth"},
                                 {&p.clip, "uClip"},
                                 {&p.lens, "uLens"},
                                 {&p.half, "uHalf"},
                                 {&p.texel, "uTexel"},
                                 {&p.radius, "uRadius"},
                                 {&p.disc, "uDisc"},
                                 {&p.blurred, "uBlurred"}})
        *slot = p.id ? gl::uniform(p.id, uniform) : -1;
    return p;
}

void PostPasses::build() {
    built_ = true;
    halve_ = link(shaders::kPostHalfFragment, "", "depth of field's half-size");
    blur_ = link(shaders::kPostBlurFragment, "", "depth of field's blur");
    mix_ = link(shaders::kPostFinalFragment, "", "depth of field's mix");
    mixSameSize_ = link(shaders::kPostFinalFragment, "#define SAME_SIZE", "depth of field's mix");
    glGenVertexArrays(1, &vao_);
    if (blur_.id) {
        auto disc = discPoints();
        glUseProgram(blur_.id);
        glUniform2fv(blur_.disc, kDiscSamples, disc.data());
    }
}

void PostPasses::release(Half& h) {
    if (h.fbo) glDeleteFramebuffers(1, &h.fbo);
    if (h.color) glDeleteTextures(1, &h.color);
    h = {};
}

void PostPasses::fit(Half& h, IVec2 size) {
    if (h.fbo && h.size == size) return;
    release(h);
    h.size = size;
    glGenTextures(1, &h.color);
    glBindTexture(GL_TEXTURE_2D, h.color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &h.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, h.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, h.color, 0);
}

void PostPasses::bindLens(const Program& p, GLuint depth, const Settings& s, float radius, float far) {
    bindTexture(1, depth, p.depth);
    glUniform2f(p.clip, s.nearClip, s.farClip);
    glUniform3f(p.lens, s.lens.focusDistance, far, radius);
}

void PostPasses::apply(const GpuContext::PictureTextures& picture, IVec2 window, const Settings& s) {
    if (!built_) build();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    int height = picture.size.y;
    float radius = std::max(gatherRadius(s.lens, height), 0.5f);
    float farBlur = blurRadiusPixels(s.lens, 1e6f, height);
    IVec2 halfSize = glm::max((picture.size + 1) / 2, IVec2{1});
    fit(half_, halfSize);
    fit(blurred_, halfSize);
    glViewport(0, 0, halfSize.x, halfSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, half_.fbo);
    glUseProgram(halve_.id);
    bindTexture(0, picture.color, halve_.color);
    bindLens(halve_, picture.depth, s, radius, farBlur);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glBindFramebuffer(GL_FRAMEBUFFER, blurred_.fbo);
    glUseProgram(blur_.id);
    bindTexture(0, half_.color, blur_.half);
    glUniform2f(blur_.texel, 1.0f / float(halfSize.x), 1.0f / float(halfSize.y));
    glUniform1f(blur_.radius, radius * 0.5f);  // in the half-size picture's pixels
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    const Program& last = picture.size == window ? mixSameSize_ : mix_;
    glUseProgram(last.id);
    bindTexture(0, picture.color, last.color);
    bindTexture(2, blurred_.color, last.blurred);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gpu_.drawCalls += 3;
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_TRUE);
    gl::check("depth of field");
}

}  // namespace tov
