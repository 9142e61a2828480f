// The pictures drawn off screen: the 3D view at its own resolution (multisampled at High quality),
// kept as a texture when the depth of field reads it, and the pictures of second cameras that the
// interface shows.
#include "platform/log/log.h"
#include "platform/render/detail/gpu.h"

namespace tov {

// Textures and renderbuffers have separate names, so `texture` must still describe the old colour
// when this runs. Clearing the target afterwards makes a second release harmless.
void GpuContext::release(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color && t.texture) glDeleteTextures(1, &t.color);
    if (t.color && !t.texture) glDeleteRenderbuffers(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = {};
}

// Leaves the target's framebuffer bound when it rebuilds, but the binding untouched when the
// target already fits, so callers bind what they need themselves.
void GpuContext::fit(Target& t, IVec2 size, int samples, bool texture) {
    // A multisampled colour is a renderbuffer here, whatever was asked. Settling this before the
    // comparison keeps a request for 4 samples and a texture from rebuilding the target every
    // frame.
    texture = texture && samples == 0;
    if (t.fbo && t.size == size && t.samples == samples && t.texture == texture) return;
    release(t);
    t.size = size, t.samples = samples, t.texture = texture;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (!texture) {
        glGenRenderbuffers(1, &t.color);
        glBindRenderbuffer(GL_RENDERBUFFER, t.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    } else {
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        // This storage cannot be resized, which is why a new size goes through release() and fresh
        // names.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    }
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // Depth takes the same sample count as the colour; a framebuffer with differing counts is
    // incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::max(samples, 0), GL_DEPTH_COMPONENT24, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("an off-screen picture of {}x{} ({} samples) cannot be drawn into", size.x, size.y,
                   samples);
}

void GpuContext::beginPicture(IVec2 size, IVec2 window, int samples, bool sampled) {
    // The choice is remembered for resolvePicture() and endPicture(), which must follow this call.
    // A 1280x720 picture for a 1920x1080 window goes off screen even without multisampling.
    direct_ = size == window && samples == 0 && !sampled;
    if (direct_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    fit(picture_, size, samples, sampled);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.fbo);
}

GpuContext::PictureTexture GpuContext::resolvePicture() {
    if (direct_) return {};
    IVec2 s = picture_.size;
    // A single-sampled picture is read directly; one not begun `sampled` has no texture and gives
    // 0.
    if (picture_.samples == 0) return {picture_.texture ? picture_.color : 0, s};
    fit(sampled_, s, 0, true);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sampled_.fbo);
    glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, s.x, s.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The window is bound from here on, not the picture: drawing more into the picture needs it
    // bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return {sampled_.color, s};
}

void GpuContext::endPicture(IVec2 window) {
    if (direct_) return;
    IVec2 s = picture_.size;
    if (picture_.samples > 0) fit(resolved_, s, 0, false);  // binds it: before the blit's bindings
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    bool same = s == window;
    if (picture_.samples > 0) {
        // A multisampled picture resolves only into one of its own size and format: resolve, then
        // copy to the window.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.fbo);
        glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, s.x, s.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    }
    // Reads whichever framebuffer was left bound for reading: the resolved copy, or the picture
    // itself. Only colour is copied, and the picture is stretched to fill the window, filtered
    // only if the sizes differ.
    glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint GpuContext::renderTarget(int id, IVec2 size) {
    Target& t = targets_[id];
    // A size of 0x0 becomes 1x1, since an attachment without area cannot be drawn into. A new size
    // also brings new framebuffer and texture names, so neither should be kept across calls.
    fit(t, glm::max(size, IVec2{1}), 0, true);
    return t.fbo;
}

GLuint GpuContext::renderTargetTexture(int id) const {
    // find() rather than [], so that asking for an unknown id adds no empty target.
    auto it = targets_.find(id);
    return it == targets_.end() ? 0 : it->second.color;
}

}  // namespace tov
