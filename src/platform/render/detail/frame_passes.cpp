// The passes of one camera: sky, opaque surfaces, scenery, outlines, ground shadows, decals,
// transparent surfaces and particles.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/detail/frame_renderer.h"
#include "platform/render/effects.h"
#include "platform/render/post_process.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov {

namespace {
constexpr float kSunTintShare = 0.45f;
// The share of the details' range within which they cast shadows.
constexpr float kDetailShadowShare = 0.5f;
// How much further than the shadows' range the scenery's kept shadow map reaches.
constexpr float kStillShadowReach = 1.2f;
}  // namespace

namespace {
// Not a shader variant: asks drawItems for the transparent ranges.
constexpr int kTransparentPass = 0x100;

bool seesLayer(const Camera& c, int layer) { return (c.cullingMask >> (layer & 31)) & 1u; }

float nearestDistance(const Bounds& b, Vec3 p) { return distance(glm::clamp(p, b.min, b.max), p); }

Vec3 sunDirection(const Light* light) {
    return light ? normalized(light->direction()) : normalized({0.4f, -0.8f, 0.45f});
}

void drawRanges(Painter& painter, DrawItem item, const Mesh& mesh, const MeshRenderer& r, int variant,
                bool outlines, bool transparentPass) {
    std::vector<Mesh::SubMesh> one{{0, uint32_t(mesh.indices.size())}};
    const auto& ranges = mesh.submeshes.empty() ? one : mesh.submeshes;
    for (size_t s = 0; s < ranges.size(); ++s) {
        const Material* m = r.material(int(s));
        if (!m || (outlines && !m->outline) || (!outlines && m->transparent != transparentPass)) continue;
        item.material = m, item.start = ranges[s].start, item.count = ranges[s].count;
        glDisable(GL_CULL_FACE);
        if (outlines || !m->doubleSided) glEnable(GL_CULL_FACE);
        painter.draw(item, variant);
    }
}
}  // namespace

void FrameRenderer::shadowPass(const Camera& camera, const Light& light, const QualityRanges& q,
                               RenderSystem::Stats& stats) {
    shadow_.fit(camera, sunDirection(&light), q.shadow, q.shadowSize);
    PassState pass;
    pass.viewProj = shadow_.viewProj();
    pass.serial = ++pass_.serial;
    painter_.beginPass(pass);
    Vec3 eye = camera.object().position();
    // What lies outside the map's box casts nothing into it (the box reaches back to the sun).
    Frustum map(shadow_.viewProj());
    // The kept map's casters reach this much further than the range, and are chosen again once
    // the eye has gone as far.
    float drift = q.shadow * (kStillShadowReach - 1);
    if (shadow_.needsStill(eye, drift)) {
        // The scenery's shadows, kept while the map stays put. Small things' shadows are as small:
        // they are cast only as near as their details are drawn.
        shadow_.beginStill();
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        float detailShadow = q.detail > 0 ? std::min(q.shadow, q.detail * kDetailShadowShare) : q.shadow;
        for (const StaticBatches::Group& group : statics_.groups()) {
            if (!group.castShadows) continue;
            // A two-sided surface casts from either side, as it is seen from either.
            glDisable(GL_CULL_FACE);
            if (!group.material->doubleSided) glEnable(GL_CULL_FACE);
            float range = (group.fine ? detailShadow : q.shadow) + drift;
            drawCells(group, kDepth,
                      [&](const Bounds& b) { return nearestDistance(b, eye) <= range && map.contains(b); });
        }
        shadow_.endStill(eye);
    }
    shadow_.begin();
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A shadow falls along the sun from its caster to the lowest ground at the latest: when all of
    // that stretch is hidden from the camera, so is the shadow. (The occlusion picture is the main
    // camera's, drawn before this pass, or empty.)
    Vec3 sun = sunDirection(&light);
    float ground = 0;
    for (const StaticBatches::Group& g : statics_.groups()) ground = std::min(ground, g.bounds.min.y);
    auto shadowSeen = [&](const Bounds& b) {
        if (sun.y > -0.1f) return true;  // a low sun: the shadows reach too far to tell
        Bounds swept = b;
        swept.add(b.transformed(glm::translate(Mat4{1}, sun * ((b.max.y - ground) / -sun.y))));
        return occlusion_.seen(swept);
    };
    for (MeshRenderer* r : renderers_) {
        if (!r->castShadows || !r->object().active() || statics_.merged(r)) continue;
        Bounds b = r->worldBounds();
        if (distance(b.center(), eye) > q.shadow + glm::length(b.extents()) || !map.contains(b) ||
            !shadowSeen(b))
            continue;
        const Mesh* mesh = meshFor(*r, &camera, true);
        if (!mesh) continue;
        auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r);
        bool twoBones = false;
        GLuint vao = vaoFor(*r, mesh, &twoBones);
        DrawItem item{
            vao, 0, 0, nullptr, sk ? Mat4{1} : r->object().worldMatrix(), sk ? &skins_[sk].rows : nullptr};
        item.twoBones = twoBones;
        drawRanges(painter_, item, *mesh, *r, kDepth, false, false);
        stats.shadowCasters++;
    }
    shadow_.end();
    gl::check("shadow map");
}

void FrameRenderer::drawItems(const std::vector<Visible>& list, int variant, bool outlines,
                              float outlineRange) {
    bool transparentPass = (variant & kTransparentPass) != 0;
    variant &= ~kTransparentPass;
    for (const Visible& v : list) {
        if (outlines && v.distance > outlineRange) continue;
        bool skinned = v.bones != nullptr;
        DrawItem item{v.vao,
                      0,
                      0,
                      nullptr,
                      skinned ? Mat4{1} : v.renderer->object().worldMatrix(),
                      v.bones,
                      v.renderer->receiveShadows,
                      v.distance,
                      v.twoBones};
        drawRanges(painter_, item, *v.mesh, *v.renderer, variant, outlines, transparentPass);
    }
}

Mat4 FrameRenderer::viewProjection(const Camera& camera, float far) {
    return glm::perspective(camera.fieldOfView * kDeg2Rad, camera.aspect(), camera.nearClip, far) *
           camera.view();
}

Mat4 FrameRenderer::beginView(const Camera& camera, Rect px, float outlineScale, const Environment& env,
                              float far) {
    glViewport(GLint(px.x), GLint(px.y), GLsizei(px.w), GLsizei(px.h));
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(px.x), GLint(px.y), GLsizei(px.w), GLsizei(px.h));
    glDepthMask(GL_TRUE);
    // The camera's colour grading, drawn into every layer as it is drawn (see the shaders).
    const PostProcessVolume* volume = PostProcessVolume::of(camera);
    float saturation = volume && volume->colorGrading.active ? volume->colorGrading.saturation : 0;
    Color bg = saturate(camera.clear == Camera::Clear::Color ? camera.clearColor : env.fogColor, saturation);
    // Under a depth of field alpha holds the blur: what is cleared lies far beyond everything.
    pass_.focus = focusFor(camera);
    float farAlpha =
        pass_.focus.w == 0 ? 1 : std::clamp(pass_.focus.y / pass_.focus.z, -1.0f, 1.0f) * 0.5f + 0.5f;
    glClearColor(bg.r, bg.g, bg.b, farAlpha);
    if (camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color)
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    else if (camera.clear == Camera::Clear::DepthOnly)
        glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    Mat4 proj = glm::perspective(camera.fieldOfView * kDeg2Rad, camera.aspect(), camera.nearClip, far);
    pass_.viewProj = viewProjection(camera, far);
    pass_.camPos = camera.object().position();
    pass_.sunDir = sunDirection(light_);
    Color sun = light_ ? light_->color : Color{1, 0.985f, 0.96f};
    // The light tints the lit tone only part of the way, so the palette stays pastel: a warm morning
    // sun warms the pinks without turning them salmon.
    Vec3 tint = glm::mix(Vec3{1}, sun.rgb() * env.sunTint.rgb(), kSunTintShare);
    pass_.sunColor = tint * (light_ ? light_->intensity : 1.0f);
    pass_.ambient = env.ambient.rgb();
    pass_.fogColor = env.fogColor.rgb();
    pass_.fog = {std::min(env.fogStart, far * 0.6f), std::min(env.fogEnd, far), env.fogAmount};
    pass_.viewport = {px.w, px.h};
    pass_.outlineScale = outlineScale;
    pass_.saturation = 1 + std::clamp(saturation, -100.0f, 100.0f) / 100;
    pass_.clip = {camera.nearClip, far};
    pass_.shadowVP = shadow_.viewProj();
    pass_.shadowMap = shadow_.texture();
    pass_.serial++;
    painter_.beginPass(pass_);
    return proj;
}

void FrameRenderer::collect(const Camera& camera, float far, const QualityRanges& q,
                            std::vector<Visible>& opaque, std::vector<Visible>& clear,
                            RenderSystem::Stats& stats) {
    Camera* lodCamera = Camera::main(scene_);
    Vec3 eye = camera.object().position();
    Frustum view = camera.frustum();
    for (MeshRenderer* r : renderers_) {
        if (statics_.merged(r)) continue;  // drawn in its cell's buffer
        Bounds b = r->worldBounds();
        float d = distance(b.center(), eye);
        bool inRange = r->object().active() && seesLayer(camera, r->object().layer()) &&
                       d - glm::length(b.extents()) <= far;
        const Mesh* mesh = inRange ? meshFor(*r, lodCamera ? lodCamera : &camera) : nullptr;
        bool inView = mesh && view.contains(b), hidden = inView && !occlusion_.seen(b);
        if (!inView || hidden) {
            stats.culled++;
            stats.hidden += hidden;
            continue;
        }
        auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r);
        bool twoBones = false;
        GLuint vao = vaoFor(*r, mesh, &twoBones);
        Visible v{r, mesh, vao, sk ? &skins_[sk].rows : nullptr, d, twoBones};
        opaque.push_back(v);
        stats.drawn++;
        bool anyClear = false, anyOutline = false;
        for (const auto& m : r->materials) {
            anyClear = anyClear || (m && m->transparent);
            anyOutline = anyOutline || (m && m->outline);
        }
        if (anyClear) clear.push_back(v);
        if (anyOutline && d <= q.outline) stats.outlined++;
    }
    // Nearest first, so that the depth test spares the shading of what they hide; the transparent
    // ones farthest first, so that they blend over one another in order.
    std::sort(opaque.begin(), opaque.end(),
              [](const Visible& a, const Visible& b) { return a.distance < b.distance; });
    std::sort(clear.begin(), clear.end(),
              [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
}

int FrameRenderer::drawCells(const StaticBatches::Group& group, int variant,
                             const std::function<bool(const Bounds&)>& shows) {
    const GpuMesh* g = gpu_.mesh(group.mesh);
    if (!g) return 0;
    int draws = 0;
    uint32_t start = 0, count = 0;
    auto flush = [&] {
        if (count == 0) return;
        painter_.draw({g->vao, start, count, group.material.get(), Mat4{1}, nullptr, group.receiveShadows},
                      variant);
        ++draws;
        count = 0;
    };
    // Cells in view one after another in the buffer are drawn as one.
    for (const StaticBatches::Cell& c : group.cells) {
        if (!shows(c.bounds)) {
            flush();
            continue;
        }
        if (count == 0) start = c.start;
        count = c.start + c.count - start;
    }
    flush();
    return draws;
}

void FrameRenderer::drawStatics(const Camera& camera, int variant, float detailRange,
                                RenderSystem::Stats& stats) {
    Vec3 eye = camera.object().position();
    Frustum view = camera.frustum();
    for (const StaticBatches::Group& group : statics_.groups()) {
        if (!seesLayer(camera, group.layer) || !view.contains(group.bounds)) continue;
        bool limited = group.fine && detailRange > 0;
        glDisable(GL_CULL_FACE);
        if (!group.material->doubleSided) glEnable(GL_CULL_FACE);
        stats.staticBatches += drawCells(group, variant, [&](const Bounds& b) {
            if (!view.contains(b) || (limited && nearestDistance(b, eye) > detailRange)) return false;
            bool seen = occlusion_.seen(b);
            stats.hidden += !seen;
            return seen;
        });
    }
}

void FrameRenderer::drawCamera(Camera& camera, Rect px, float outlineScale, const Environment& env,
                               const QualityRanges& q, RenderSystem::Stats& stats) {
    float far = std::min(camera.farClip, q.draw);
    Mat4 proj = beginView(camera, px, outlineScale, env, far);
    if (!cullHidden)
        occlusion_.clear();
    else if (!occlusion_.builtFor(pass_.viewProj, camera.cullingMask))
        occlusion_.build(pass_.viewProj, camera.aspect(), camera.cullingMask, statics_.occluders());
    std::vector<Visible> opaque, clear;
    collect(camera, far, q, opaque, clear, stats);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // meshes wind clockwise seen from the front, in a left-handed space
    glCullFace(GL_BACK);
    int lit = shadowsOn_ ? kShadow : 0;
    drawItems(opaque, lit, false, 0);
    drawStatics(camera, lit, q.detail, stats);
    gl::check("surfaces");
    // Outlines: the back faces of a hull a little larger, so only its rim shows around the figure.
    glCullFace(GL_FRONT);
    drawItems(opaque, kHull, true, q.outline);
    glCullFace(GL_BACK);
    gl::check("outlines");
    // The sky last of the opaque things, at the far plane: only where nothing stands in front. It,
    // and what is blended, leave alpha as it is: the blur of what lies behind, cleared or drawn.
    bool keepAlpha = pass_.focus.w != 0;
    if (keepAlpha) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    if (camera.clear == Camera::Clear::Sky)
        sky_.draw(env, proj * Mat4(Mat3(camera.view())), Vec3{0}, scene_.time().now, pass_.saturation);
    drawEffects(camera, env, q);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (keepAlpha) {
        // Blended surfaces blend by their own alpha, not a blur.
        pass_.focus.w = 0;
        pass_.serial++;
        painter_.beginPass(pass_);
    }
    drawItems(clear, lit | kTransparentPass, false, 0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (keepAlpha) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::check("transparent surfaces");
}

}  // namespace tov
