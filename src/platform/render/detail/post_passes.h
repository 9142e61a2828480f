#pragma once
// Internal to the renderer: the main camera's depth of field, drawn as the finished 3D picture goes
// to the window. Opaque surfaces wrote each pixel's thin-lens blur into the picture's alpha as they
// were drawn; one pass then copies sharp pixels and gathers a small disc for soft ones. One pass
// and no depth picture: on a software driver each pass that reads what the last one drew costs a
// wait for all of it, more than the pixels it saves by working at a smaller size. (The colour
// grading is drawn with the surfaces.)

#include "platform/render/detail/gpu.h"
#include "platform/render/post_process.h"

namespace tov {

class PostPasses {
public:
    explicit PostPasses(GpuContext& gpu) : gpu_(gpu) {}
    ~PostPasses();
    PostPasses(const PostPasses&) = delete;
    PostPasses& operator=(const PostPasses&) = delete;

    /// The largest blur radius drawn, in pixels of a picture `height` tall: three times the lens's
    /// blur far beyond the focus (which covers down to a quarter of the focus distance), within
    /// kMaxBlurRadius720 at 720 lines.
    static float largestRadius(const DepthOfField& lens, int height);
    /// Whether the lens blurs anything by half a pixel or more: else the pass is skipped.
    static bool blursAnything(const DepthOfField& lens, int height);
    /// What the surface shaders take to write a pixel's blur: focus distance (metres), the blur far
    /// beyond the focus and the largest drawn (pixels), and 1 for on.
    static Vec4 focusOf(const DepthOfField& lens, int height);

    /// Draws the picture, blurred, into the window's framebuffer at `window` size.
    void apply(const GpuContext::PictureTexture& picture, IVec2 window, const DepthOfField& lens);

private:
    struct Program {
        GLuint id = 0;
        GLint color = -1, texel = -1, radius = -1;
    };
    void build();
    Program link(const char* defines);

    GpuContext& gpu_;
    bool built_ = false;
    GLuint vao_ = 0;
    Program scaled_, sameSize_;
};

}  // namespace tov
