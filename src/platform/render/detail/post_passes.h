#pragma once
// Internal to the renderer: the main camera's depth of field, run on the finished 3D picture on its
// way to the window. It works at half size (a filtered copy, a disc blur that follows each pixel's
// thin-lens blur) so that it costs little on a software driver; the last pass mixes the blur into
// the sharp picture and scales it to the window. (The colour grading is drawn with the surfaces.)

#include "platform/render/detail/gpu.h"
#include "platform/render/post_process.h"

namespace tov {

class PostPasses {
public:
    explicit PostPasses(GpuContext& gpu) : gpu_(gpu) {}
    ~PostPasses();
    PostPasses(const PostPasses&) = delete;
    PostPasses& operator=(const PostPasses&) = delete;

    /// What one frame asks of the passes.
    struct Settings {
        DepthOfField lens;
        float nearClip = 0.1f, farClip = 400;  ///< metres: how the depth buffer was written
    };
    /// The largest blur radius drawn, in pixels of a picture `height` tall: three times the lens's
    /// blur far beyond the focus (which covers down to a quarter of the focus distance), within
    /// kMaxBlurRadius720 at 720 lines. The disc's samples span it; each counts only where its own
    /// blur reaches, so a small blur stays small.
    static float gatherRadius(const DepthOfField& lens, int height);
    /// Whether the lens blurs anything by half a pixel or more: else the passes are skipped.
    static bool blursAnything(const DepthOfField& lens, int height);

    /// Draws the picture into the window's framebuffer at `window` size.
    void apply(const GpuContext::PictureTextures& picture, IVec2 window, const Settings& settings);

private:
    struct Half {
        GLuint fbo = 0, color = 0;
        IVec2 size{0};
    };
    struct Program {
        GLuint id = 0;
        GLint color, depth, clip, lens, half, texel, radius, disc, blurred;
    };
    void build();
    Program link(const char* fragment, const char* defines, const char* name);
    void fit(Half& h, IVec2 size);
    void release(Half& h);
    void bindLens(const Program& p, GLuint depth, const Settings& s, float radius, float far);

    GpuContext& gpu_;
    bool built_ = false;
    GLuint vao_ = 0;
    Program halve_, blur_, mix_, mixSameSize_;
    Half half_, blurred_;
};

}  // namespace tov
