#include "platform/render/detail/shadow_map.h"

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace tov {

ShadowMap::~ShadowMap() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
}

void ShadowMap::allocate(int size) {
    if (size == size_ && fbo_) return;
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Comparing with linear filtering softens the edge over a texel for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("the shadow map of {} texels cannot be drawn into", size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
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
    float texel = 2 * radius / float(size);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    float depth = radius + 60;  // room for casters between the sun and the view
    Mat4 proj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - depth, c.z + radius);
    viewProj_ = proj * view;
}

void ShadowMap::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
}

void ShadowMap::end() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tov
