// Blended things in the world: soft discs under figures where real shadows are off or out of
// range, decals on floors and particles.
#include "platform/render/detail/frame_renderer.h"
#include "platform/render/effects.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"

namespace tov {

namespace {
// The corners of a flat quad centred on `c`, spanned by two half-axes.
void corners(Vec3 c, Vec3 halfX, Vec3 halfZ, Vec3 out[4]) {
    out[0] = c - halfX - halfZ;
    out[1] = c + halfX - halfZ;
    out[2] = c - halfX + halfZ;
    out[3] = c + halfX + halfZ;
}
}  // namespace

void FrameRenderer::drawEffects(const Camera& camera, const Environment& env, const QualityRanges& q) {
    Vec3 eye = camera.object().position();
    Frustum view = camera.frustum();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);  // over the floor beneath, without fighting it
    for (MeshRenderer* r : renderers_) {
        if (r->blobShadow <= 0 || !r->object().active() ||
            !((camera.cullingMask >> r->object().layer()) & 1u))
            continue;
        // Under the middle of what it draws, at its lowest point; a figure's at its object, the feet
        // (its bounds reach a little past the skin).
        Bounds b = r->worldBounds();
        bool figure = dynamic_cast<SkinnedMeshRenderer*>(r) != nullptr;
        Vec3 at{b.center().x, figure ? r->object().position().y : b.min.y, b.center().z};
        auto* lod = r->object().get<LodGroup>();
        bool realShadow = shadowsOn_ && r->castShadows && (!lod || lod->castsShadows()) &&
                          distance(at, eye) < q.shadow * 0.9f;
        if (realShadow || !view.contains(at, r->blobShadow)) continue;
        Vec3 c[4];
        corners(at + Vec3{0, 0.01f, 0}, Vec3{r->blobShadow, 0, 0}, Vec3{0, 0, r->blobShadow}, c);
        quads_.add(c, Color{0.22f, 0.16f, 0.34f, 0.42f});
    }
    quads_.flush(pass_, nullptr);
    for (Decal* d : scene_.findAll<Decal>()) {
        if (!d->enabled() || !((camera.cullingMask >> d->object().layer()) & 1u)) continue;
        const Object& o = d->object();
        Vec3 hx = o.right() * (d->size.x * 0.5f), hz = o.forward() * (d->size.y * 0.5f);
        if (!view.contains(o.position(), glm::length(hx + hz))) continue;
        Vec3 c[4];
        corners(o.position() + o.up() * 0.003f, hx, hz, c);
        quads_.add(c, d->color);
        quads_.flush(pass_, d->texture.get());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Particles and labels face the camera.
    Vec3 right = camera.object().right(), up = camera.object().up();
    for (TextMesh* t : scene_.findAll<TextMesh>()) {
        if (!t->enabled() || !((camera.cullingMask >> t->object().layer()) & 1u)) continue;
        ImagePtr img = t->picture();
        if (!img || img->width == 0 || img->height == 0) continue;
        const Object& o = t->object();
        float metres = t->height / std::max(t->style.size, 1.0f);
        // Seen from in front (looking back along its forward) its right is the object's left.
        Vec3 ax = (t->faceCamera ? right : -o.right()) * (float(img->width) * metres * 0.5f);
        Vec3 ay = (t->faceCamera ? up : o.up()) * (float(img->height) * metres * 0.5f);
        if (!view.contains(o.position(), glm::length(ax + ay))) continue;
        Vec3 c[4];
        corners(o.position(), ax, ay, c);
        quads_.add(c, t->tint);
        Texture picture(img, false, true);
        quads_.flush(pass_, &picture);
    }
    for (ParticleSystem* ps : scene_.findAll<ParticleSystem>()) {
        if (ps->particles().empty() || !((camera.cullingMask >> ps->object().layer()) & 1u)) continue;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            float t = p.age / p.lifetime, half = ps->sizeAt(t) * 0.5f;
            if (!view.contains(p.position, half)) continue;
            float a = p.spin * kDeg2Rad;
            Vec3 hx = (right * std::cos(a) + up * std::sin(a)) * half,
                 hz = (up * std::cos(a) - right * std::sin(a)) * half;
            Vec3 c[4];
            corners(p.position, hx, hz, c);
            quads_.add(c, ps->colorAt(t));
        }
        quads_.flush(pass_, ps->texture.get(), ps->additive);
    }
    (void)env;
    gl::check("effects");
}

}  // namespace tov
