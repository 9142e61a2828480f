#include "platform/render/detail/shadow_map.h"

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace tov {

ShadowMap::~ShadowMap() {
    GLuint fbos[] = {fbo_, stillFbo_}, textures[] = {depth_, stillDepth_};
    glDeleteFramebuffers(2, fbos);
    glDeleteTextures(2, textures);
}

namespace {
// A depth texture of `size` texels a side, compared as a shadow map, and a framebuffer drawing into it.
void makeDepthTarget(int size, GLuint& fbo, GLuint& depth) {
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Comparing with linear filtering softens the edge over a texel for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("the shadow map of {} texels cannot be drawn into", size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
}  // namespace

void ShadowMap::allocate(int size) {
    if (size == size_ && fbo_) return;
    GLuint fbos[] = {fbo_, stillFbo_}, textures[] = {depth_, stillDepth_};
    glDeleteFramebuffers(2, fbos);
    glDeleteTextures(2, textures);
    size_ = size;
    makeDepthTarget(size, fbo_, depth_);
    makeDepthTarget(size, stillFbo_, stillDepth_);
    stillValid_ = false;
}

void ShadowMap::fit(const Camera& camera, Vec3 sunDir, float range, int size) {
    allocate(size);
    // A sphere around the view's slice up to `range`: its size does not change as the camera
    // turns, so texels keep their size and the snapping below holds them still.
    float far = std::min(range, camera.farClip);
    float tanY = std::tan(camera.fieldOfView * kDeg2Rad * 0.5f), tanX = tanY * camera.aspect();
    float cornerSq = 1 + tanX * tanX + tanY * tanY;
    float ahead = std::min(far, far * 0.5f * cornerSq);
    float radius = std::sqrt(std::pow(far - ahead, 2.0f) + far * far * (tanX * tanX + tanY * tanY));
    radius = std::max(radius, 1.0f);
    Vec3 center = camera.object().position() + camera.object().forward() * ahead;
    Vec3 dir = normalized(sunDir);
    Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
    Mat4 view = glm::lookAt(Vec3{0}, dir, up);
    Vec3 c = Vec3(view * Vec4(center, 1));
    // The map moves in steps of an eighth of the sphere, in every direction, so that the
    // scenery's map is kept while the camera walks a few metres; it reaches an eighth further
    // round, to hold the sphere wherever within a step its centre lies.
    // The steps are a whole, even number of texels, so each step still lands on texels.
    float wide = radius * 9 / 8, texel = 2 * wide / float(size);
    float step = std::max(2.0f, 2 * std::round(radius / 16 / texel)) * texel;
    c = glm::floor(c / step) * step + step * 0.5f;
    radius = wide;
    float depth = radius + 60;  // room for casters between the sun and the view
    Mat4 proj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - depth, c.z + radius);
    viewProj_ = proj * view;
}

void ShadowMap::bindForDepth(GLuint fbo) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
}

void ShadowMap::beginStill() {
    bindForDepth(stillFbo_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::endStill(Vec3 eye) {
    stillFor_ = viewProj_;
    stillEye_ = eye;
    stillValid_ = true;
}

void ShadowMap::begin() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    bindForDepth(fbo_);
}

void ShadowMap::end() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tov
