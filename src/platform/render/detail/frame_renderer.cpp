/*
 * Directs the drawing of one scene's frame. draw() rebuilds the renderer list, refreshes the
 * merged scenery and the skins, picks the light and the cameras, draws the shadow map, then runs
 * the cameras that fill textures and after them those that share the picture. This order matters,
 * because the passes read the skins, light, shadow map and focus from members set earlier in the
 * same call. Both the shadow pass and the camera passes choose meshes through meshFor() and vertex
 * arrays through vaoFor(), so a shadow bends with the same bones and expression as its figure.
 */
#include "platform/render/detail/frame_renderer.h"

#include <algorithm>

#include "platform/render/effects.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov {

namespace {
// Static, rigid, of one level and opaque: transparent things must sort one by one.
bool mergeable(const MeshRenderer& r) {
    if (!r.isStatic || dynamic_cast<const SkinnedMeshRenderer*>(&r) || r.object().get<LodGroup>())
        return false;
    for (const auto& m : r.materials)
        if (m && m->transparent) return false;
    return true;
}
}  // namespace

// Values stand in field order: draw, outline, shadow, detail, shadowSize, samples. Low has no
// shadow range or map size, which fits draw() turning shadows on only from medium up. A quality
// not named here gets the highest ranges.
QualityRanges QualityRanges::of(int quality) {
    switch (quality) {
        case kQualityLow:
            return {160, 12, 0, 30, 0, 0};
        case kQualityMedium:
            return {220, 18, 30, 40, 1024, 0};
        default:
            return {320, 35, 45, 0, 2048, 4};
    }
}

FrameRenderer::FrameRenderer(Scene& scene, GpuContext& gpu)
    : scene_(scene), gpu_(gpu), painter_(gpu), sky_(gpu), quads_(gpu), post_(gpu) {}

// Deletes GL objects, so the context must still be current.
FrameRenderer::~FrameRenderer() {
    for (auto& [r, s] : skins_) {
        if (s.vao) glDeleteVertexArrays(1, &s.vao);
        if (s.stream0) glDeleteBuffers(1, &s.stream0);
    }
}

void FrameRenderer::gather() {
    renderers_.clear();
    for (MeshRenderer* r : scene_.findAll<MeshRenderer>())
        if (r->enabled() && r->mesh) renderers_.push_back(r);
    for (SkinnedMeshRenderer* r : scene_.findAll<SkinnedMeshRenderer>())
        if (r->enabled() && r->mesh) renderers_.push_back(r);
    // Skins whose renderer is gone give their buffers back.
    for (auto it = skins_.begin(); it != skins_.end();) {
        // The key is a bare address that may dangle; only the owner reference can tell whether the
        // renderer still lives.
        if (it->second.owner) {
            ++it;
            continue;
        }
        if (it->second.vao) glDeleteVertexArrays(1, &it->second.vao);
        if (it->second.stream0) glDeleteBuffers(1, &it->second.stream0);
        it = skins_.erase(it);
    }
}

void FrameRenderer::mixBlendShapes(SkinnedMeshRenderer& r, Skin& s, const GpuMesh& g) {
    const Mesh& m = *r.mesh;
    const std::vector<float>& w = r.blendWeights();
    bool any = std::any_of(w.begin(), w.end(), [](float x) { return x != 0; });
    // With all weights zero, vaoFor() goes back to the mesh's own vertex array, and a buffer made
    // earlier is kept for the next expression.
    s.blended = any;
    s.blendVersion = r.blendVersion(), s.meshVersion = m.version;
    if (!any) return;
    // Six floats a vertex, position then normal: vertex 2 has its position at 12 and its normal at
    // 15.
    std::vector<float> data(m.positions.size() * 6);
    for (size_t v = 0; v < m.positions.size(); ++v) {
        Vec3 p = m.positions[v], n = v < m.normals.size() ? m.normals[v] : kUp;
        // Weights without a shape, and shapes without a weight, are ignored; a shape shorter than
        // the mesh moves only the vertices it covers.
        for (size_t k = 0; k < w.size() && k < m.blendShapes.size(); ++k) {
            if (w[k] == 0) continue;
            const BlendShape& b = m.blendShapes[k];
            if (v < b.positions.size()) p += b.positions[v] * w[k];
            if (v < b.normals.size()) n += b.normals[v] * w[k];
        }
        n = normalized(n);
        std::copy_n(&p.x, 3, &data[v * 6]);
        std::copy_n(&n.x, 3, &data[v * 6 + 3]);
    }
    // The vertex array refers to the other streams of one mesh, so another mesh needs a new one,
    // while the buffer is kept and refilled. It is built last, once the buffer exists.
    if (!s.stream0 || s.meshId != m.id) {
        if (s.vao) glDeleteVertexArrays(1, &s.vao);
        if (!s.stream0) glGenBuffers(1, &s.stream0);
        s.meshId = m.id;
        s.vao = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, s.stream0);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * 4), data.data(), GL_DYNAMIC_DRAW);
    if (!s.vao) s.vao = gpu_.vaoWithPositions(g, s.stream0);
}

// Must run before the passes: bone rows are renewed at every call, the costlier mixing only when
// weights or mesh changed.
void FrameRenderer::prepareSkin(SkinnedMeshRenderer& r) {
    // Draw items keep pointers to these rows; an unordered_map leaves its elements in place when
    // it grows, so adding skins does not break them.
    Skin& s = skins_[&r];
    s.owner = &r;
    std::vector<Mat4> matrices;
    r.skinMatrices(matrices);
    packBones(matrices, s.rows);
    const GpuMesh* g = gpu_.mesh(r.mesh);
    if (g &&
        (s.blendVersion != r.blendVersion() || s.meshVersion != r.mesh->version || s.meshId != r.mesh->id))
        mixBlendShapes(r, s, *g);
}

const Mesh* FrameRenderer::meshFor(MeshRenderer& r, const Camera* lodCamera, bool forShadow) const {
    auto* lod = r.object().get<LodGroup>();
    if (!lod || lod->levels.empty() || !lodCamera) return r.mesh.get();
    Bounds b = r.worldBounds();
    // A group without a size of its own is measured by the height of its bounds.
    float height = lod->size > 0 ? lod->size : b.size().y;
    int level = lod->levelFor(lodCamera->screenHeightOf(b.center(), height));
    lod->setCurrentLevel(level);
    if (level < 0) return nullptr;
    if (forShadow) {
        if (level >= lod->shadowlessFrom) return nullptr;
        // Shadows may use a coarser level than the surface, never a finer one, unless the clamp
        // lowers it: with three levels, level 0 and shadowLevel 1 give 1, and shadowLevel 5 gives
        // 2.
        level = std::clamp(std::max(level, lod->shadowLevel), 0, int(lod->levels.size()) - 1);
    }
    const MeshPtr& m = lod->levels[size_t(level)].mesh;
    return m ? m.get() : r.mesh.get();
}

GLuint FrameRenderer::vaoFor(MeshRenderer& r, const Mesh* mesh, bool* twoBones) {
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r);
    // The card's copy is keyed by the shared pointer the level or the renderer holds.
    const GpuMesh* g = nullptr;
    if (mesh == r.mesh.get())
        g = gpu_.mesh(r.mesh);
    else if (auto* lod = r.object().get<LodGroup>())
        for (auto& l : lod->levels)
            if (l.mesh.get() == mesh) {
                g = gpu_.mesh(l.mesh);
                break;
            }
    if (twoBones) *twoBones = g && g->twoBones;
    // A face mixing its expressions draws from its own positions, with the mesh's other streams.
    if (skinned && mesh == r.mesh.get()) {
        // The mixed positions belong to the renderer's own mesh, so another level of detail cannot
        // use them.
        auto it = skins_.find(skinned);
        if (it != skins_.end() && it->second.blended && it->second.vao) return it->second.vao;
    }
    return g ? g->vao : 0;
}

const DepthOfField* FrameRenderer::depthOfField(const Camera* main, IVec2 picture) const {
    // Low quality leaves out the blur; the colour grading is drawn with the surfaces at every level.
    const PostProcessVolume* v = main && main->targetTexture < 0 ? PostProcessVolume::of(*main) : nullptr;
    if (quality_ < kQualityMedium || !v || !PostPasses::blursAnything(v->depthOfField, picture.y))
        return nullptr;
    return &v->depthOfField;
}

Vec4 FrameRenderer::focusFor(const Camera& camera) const {
    // A zero w also tells drawCamera() to leave alpha writing on throughout.
    if (!focusCamera_ || camera.targetTexture >= 0) return Vec4{0};
    // Other cameras get a blur of 0 / z = 0, which beginView() clears to alpha 0.5, the middle of
    // its range.
    return &camera == focusCamera_ ? focus_ : Vec4{1, 0, focus_.z, 1};
}

void FrameRenderer::draw(Display& display, const Environment& env, Vec2 staticCell,
                         RenderSystem::Stats& stats) {
    stats = {};
    display.markDrawStart();
    quality_ = display.quality();
    QualityRanges q = QualityRanges::of(quality_);
    gather();
    // refresh() stands first in the condition below so that it runs even when the quality changed
    // too.
    std::vector<MeshRenderer*> statics;
    for (MeshRenderer* r : renderers_)
        if (mergeable(*r)) statics.push_back(r);
    // The scenery's kept shadows are drawn again when it changed, or the quality did.
    if (statics_.refresh(statics, staticCell, gpu_) || quality_ != shadowQuality_) shadow_.invalidateStill();
    shadowQuality_ = quality_;
    stats.staticMerged = statics_.memberCount();
    for (MeshRenderer* r : renderers_)
        if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r); s && r->object().active()) prepareSkin(*s);

    // The first enabled light found is the sun; with none, the passes use a default direction and
    // colour, and there are no shadows.
    light_ = nullptr;
    for (Light* l : scene_.findAll<Light>())
        if (l->enabled()) {
            light_ = l;
            break;
        }
    std::vector<Camera*> cameras;
    for (Camera* c : scene_.findAll<Camera>())
        if (c->enabled()) cameras.push_back(c);
    // Lower depths draw first and later cameras over them; equal depths keep the order they were
    // found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Camera* main = Camera::main(scene_);
    if (!main)
        for (Camera* c : cameras)
            if (c->targetTexture < 0) {
                main = c;
                break;
            }

    shadowsOn_ = quality_ >= kQualityMedium && light_ && light_->shadows && main;
    occlusion_.clear();
    // What the main camera will not see casts no shadow it could see: its picture of what the
    // scenery hides is drawn first, for the shadow map and then for the camera itself. Only when it
    // is the one camera drawing: another (a reaction shot) may see shadows it does not.
    if (shadowsOn_ && cullHidden && main->targetTexture < 0 && cameras.size() == 1)
        occlusion_.build(viewProjection(*main, std::min(main->farClip, q.draw)), main->aspect(),
                         main->cullingMask, statics_.occluders());
    // Drawn once, fitted to the main camera, and read by every camera after it.
    if (shadowsOn_) shadowPass(*main, *light_, q, stats);

    IVec2 window = display.windowSize(), picture = display.pictureSize();
    const DepthOfField* lens = depthOfField(main, picture);
    focusCamera_ = lens ? main : nullptr;
    focus_ = lens ? PostPasses::focusOf(*lens, picture.y) : Vec4{0};
    for (Camera* c : cameras) {
        if (c->targetTexture < 0) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, gpu_.renderTarget(c->targetTexture, c->targetSize));
        drawCamera(*c, c->pixelRect(), 1, env, q, stats);
    }
    gpu_.beginPicture(picture, window, q.samples, lens != nullptr);
    // Outlines scale with the picture: 540 rows in a window of 1080 give 0.5. The max avoids
    // dividing by a window of no height.
    float scale = float(picture.y) / float(std::max(window.y, 1));
    for (Camera* c : cameras) {
        if (c->targetTexture >= 0) continue;
        // The viewport is in shares of the picture: a width of 0.5 in 1920 pixels is 960.
        Rect r = c->viewport;
        drawCamera(*c, {r.x * picture.x, r.y * picture.y, r.w * picture.x, r.h * picture.y}, scale, env, q,
                   stats);
    }
    painter_.reset();
    occlusion_.clear();
    if (lens)
        post_.apply(gpu_.resolvePicture(), window, *lens);
    else
        gpu_.endPicture(window);
    focusCamera_ = nullptr;
    display.markPictureDrawn();
    gl::check("scene");
}

}  // namespace tov
