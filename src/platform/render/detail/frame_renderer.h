#pragma once
// Internal to the renderer: one scene's drawing on the card — what RenderSystem runs each frame.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/detail/occlusion.h"
#include "platform/render/detail/painter.h"
#include "platform/render/detail/post_passes.h"
#include "platform/render/detail/quads.h"
#include "platform/render/detail/shadow_map.h"
#include "platform/render/detail/sky.h"
#include "platform/render/detail/static_batch.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers.h"

namespace tov {

/// How far things are drawn, outlined and shadowed at each quality level (metres).
struct QualityRanges {
    float draw, outline, shadow;
    float detail;  ///< scenery's details (small triangles) are drawn this near (0: at any distance)
    int shadowSize, samples;
    static QualityRanges of(int quality);
};

class FrameRenderer {
public:
    FrameRenderer(Scene& scene, GpuContext& gpu);
    ~FrameRenderer();
    void draw(Display& display, const Environment& env, Vec2 staticCell, RenderSystem::Stats& stats);
    void invalidateStatic() { statics_.invalidate(); }
    GpuContext& gpu() const { return gpu_; }
    bool cullHidden = true;  ///< see RenderSystem::cullHidden

private:
    struct Skin {
        std::vector<Vec4> rows;
        GLuint stream0 = 0, vao = 0;
        uint32_t blendVersion = ~0u, meshVersion = ~0u;
        uint64_t meshId = 0;
        bool blended = false;
        Ref<SkinnedMeshRenderer> owner;
    };
    struct Visible {
        MeshRenderer* renderer;
        const Mesh* mesh;
        GLuint vao;
        const std::vector<Vec4>* bones;
        float distance;
        bool twoBones;
    };
    void gather();
    void prepareSkin(SkinnedMeshRenderer& r);
    void mixBlendShapes(SkinnedMeshRenderer& r, Skin& s, const GpuMesh& g);
    /// The level of detail to draw, or null for none; `forShadow` asks for the shadow map's.
    const Mesh* meshFor(MeshRenderer& r, const Camera* lodCamera, bool forShadow = false) const;
    /// The vertex array to draw a level of a renderer with; `twoBones` says whether its skin needs
    /// no more than two bones a vertex.
    GLuint vaoFor(MeshRenderer& r, const Mesh* mesh, bool* twoBones = nullptr);
    void shadowPass(const Camera& camera, const Light& light, const QualityRanges& q,
                    RenderSystem::Stats& stats);
    /// A camera's projection times its view, drawn as far as `far`.
    static Mat4 viewProjection(const Camera& camera, float far);
    /// Viewport, clearing and the pass's uniforms; gives the projection.
    Mat4 beginView(const Camera& camera, Rect pixels, float outlineScale, const Environment& env, float far);
    void collect(const Camera& camera, float far, const QualityRanges& q, std::vector<Visible>& opaque,
                 std::vector<Visible>& clear, RenderSystem::Stats& stats);
    /// Draws the cells of a group of merged scenery that `shows` lets through; gives the draws made.
    int drawCells(const StaticBatches::Group& group, int variant,
                  const std::function<bool(const Bounds&)>& shows);
    /// Draws the merged scenery in view, its details only within `detailRange` (0: any distance).
    void drawStatics(const Camera& camera, int variant, float detailRange, RenderSystem::Stats& stats);
    void drawCamera(Camera& camera, Rect pixels, float outlineScale, const Environment& env,
                    const QualityRanges& q, RenderSystem::Stats& stats);
    void drawItems(const std::vector<Visible>& list, int variant, bool outlineOnly, float outlineRange);
    void drawEffects(const Camera& camera, const Environment& env, const QualityRanges& q);
    /// The depth of field the main camera's post-processing volume asks of this frame, or null for
    /// none (the colour grading needs no pass of its own).
    const DepthOfField* depthOfField(const Camera* main, IVec2 picture) const;
    /// The lens the surfaces of a camera's pass write their blur with (w 0: they do not).
    Vec4 focusFor(const Camera& camera) const;

    Scene& scene_;
    GpuContext& gpu_;
    Painter painter_;
    Sky sky_;
    ShadowMap shadow_;
    QuadBatch quads_;
    PostPasses post_;
    StaticBatches statics_;
    /// What the scenery hides from the camera being drawn; clear outside its pass.
    OcclusionBuffer occlusion_;
    std::unordered_map<const SkinnedMeshRenderer*, Skin> skins_;
    std::vector<MeshRenderer*> renderers_;
    const Light* light_ = nullptr;
    bool shadowsOn_ = false;
    PassState pass_;
    int quality_ = 0;
    int shadowQuality_ = -1;  ///< the quality the scenery's kept shadows were drawn at
    /// This frame's depth of field: for the camera `focusCamera_`; other cameras drawn into the
    /// same picture write "sharp".
    const Camera* focusCamera_ = nullptr;
    Vec4 focus_{0};
};

}  // namespace tov
