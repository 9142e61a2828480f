#include "content/kit/effects.h"

#include <glm/gtx/quaternion.hpp>

#include "platform/render/effects.h"
#include "platform/scene/object.h"

namespace tov::kit {

namespace {

// Turns the object so that its up (the way particles leave) points along `direction`.
Quat upAlong(Vec3 direction) { return glm::rotation(kUp, normalized(direction)); }

Object& effectObject(Scene& scene, Object* parent, const std::string& name, Vec3 at) {
    Object& o = scene.create(name, parent);
    o.setPosition(at);
    return o;
}

// A system that throws `count` particles at once and then stops.
ParticleSystem& oneShot(Object& o, int count) {
    auto& p = o.add<ParticleSystem>();
    p.emitRate = 0;
    p.bursts = {{0, count}};
    p.duration = 0.1f;
    p.loop = false;
    return p;
}

}  // namespace

void EffectLifetime::onFrame() {
    age_ += time().delta;
    bool busy = false;
    for (ParticleSystem* p : object().getAllInChildren<ParticleSystem>(true))
        busy = busy || p->isPlaying() || p->particleCount() > 0;
    if ((age_ >= minimum && !busy) || age_ >= maximum) object().destroy();
}

void DecalSpread::onFrame() {
    auto* decal = object().get<Decal>();
    if (!decal) return;
    if (alpha_ < 0) alpha_ = decal->color.a;
    age_ += time().delta;
    float t = clamp01(age_ / std::max(seconds, 1e-3f));
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    float across = lerp(from, to, eased);
    decal->size = {across, across};
    if (fade) decal->color.a = alpha_ * (1 - t);
}

Object& petalDrift(Scene& scene, Object* parent, Vec3 at, float radius, float height, float perSecond) {
    Object& o = effectObject(scene, parent, "Falling petals", at + Vec3{0, height, 0});
    // Emitted from a wide disc facing down and a little downwind, they fall at an even, slow
    // pace and live as long as the quickest takes to reach the ground, fading as they land.
    Vec3 down = normalized(Vec3{0.35f, -1, 0.15f});
    o.setRotation(upAlong(down));
    auto& p = o.add<ParticleSystem>();
    p.emitRate = perSecond;
    p.shapeRadius = radius;
    p.speed = 0.5f, p.speedVariance = 0.08f;
    p.spread = 30;
    p.gravityScale = 0;
    p.lifetime = height / ((p.speed + p.speedVariance) * -down.y), p.lifetimeVariance = 0;
    p.startSize = 0.11f, p.endSize = 0.1f;
    p.startColor = {1, 1, 1, 1}, p.endColor = {1, 1, 1, 0.35f};
    p.texture = effectPicture("petal");
    p.maxParticles = int(perSecond * p.lifetime * 1.5f) + 10;
    return o;
}

Object& bloodBurst(Scene& scene, Object* parent, Vec3 at, Vec3 direction) {
    Object& o = effectObject(scene, parent, "Blood burst", at);
    o.add<BloodEffect>();
    o.setRotation(upAlong(direction));
    // Bigger shapes thrown fast and falling, then a few small ones.
    for (int size = 0; size < 2; ++size) {
        Object& part = size == 0 ? o : scene.create("Drops", &o);
        auto& p = oneShot(part, size == 0 ? 14 : 22);
        p.speed = size == 0 ? 2.6f : 3.4f, p.speedVariance = 1;
        p.spread = size == 0 ? 28 : 45;
        p.gravityScale = 1;
        p.lifetime = 0.55f, p.lifetimeVariance = 0.15f;
        p.startSize = size == 0 ? 0.13f : 0.06f, p.endSize = size == 0 ? 0.05f : 0.03f;
        // The pictures are crimson already; white keeps them so.
        p.startColor = {1, 1, 1, 1}, p.endColor = {1, 1, 1, 1};
        p.texture = effectPicture(size == 0 ? "splat" : "drop");
    }
    o.add<EffectLifetime>().maximum = 3;
    return o;
}

Object& bloodPool(Scene& scene, Object* parent, Vec3 at, float radius, float seconds, uint32_t seed) {
    Object& o = effectObject(scene, parent, "Blood pool", at);
    o.setRotation(euler(0, float(seed * 47 % 360), 0));
    auto& d = o.add<Decal>();
    d.color = {1, 1, 1, 0.96f};
    d.texture = effectPicture("pool", seed % 4);
    d.size = {0.1f, 0.1f};
    auto& grow = o.add<DecalSpread>();
    grow.from = 0.1f, grow.to = radius * 2, grow.seconds = seconds;
    return o;
}

Object& splash(Scene& scene, Object* parent, Vec3 at) {
    Object& o = effectObject(scene, parent, "Splash", at);
    auto& spray = oneShot(o, 40);
    spray.speed = 4.2f, spray.speedVariance = 1.4f, spray.spread = 22;
    spray.shapeRadius = 0.35f;
    spray.gravityScale = 1;
    spray.lifetime = 0.9f, spray.lifetimeVariance = 0.25f;
    spray.startSize = 0.16f, spray.endSize = 0.07f;
    spray.startColor = {1, 1, 1, 1}, spray.endColor = {0.85f, 0.95f, 1, 0.6f};
    spray.texture = effectPicture("water");
    // A wider, softer throw of spray low down, and a ring spreading on the water.
    Object& low = scene.create("Spray", &o);
    auto& mist = oneShot(low, 24);
    mist.speed = 1.6f, mist.spread = 75, mist.shapeRadius = 0.4f, mist.gravityScale = 0.6f;
    mist.lifetime = 0.8f, mist.startSize = 0.28f, mist.endSize = 0.4f;
    mist.startColor = {1, 1, 1, 0.85f}, mist.endColor = {1, 1, 1, 0};
    mist.texture = effectPicture("water");
    Object& ring = scene.create("Ripple", &o);
    ring.setLocalPosition({0, 0.06f, 0});
    auto& d = ring.add<Decal>();
    d.color = {1, 1, 1, 0.9f}, d.texture = effectPicture("ring"), d.size = {0.5f, 0.5f};
    auto& grow = ring.add<DecalSpread>();
    grow.from = 0.5f, grow.to = 3.2f, grow.seconds = 1.6f, grow.fade = true;
    auto& life = o.add<EffectLifetime>();
    life.minimum = 1.6f, life.maximum = 4;
    return o;
}

Object& sparkle(Scene& scene, Object* parent, Vec3 at, bool loop, float radius) {
    Object& o = effectObject(scene, parent, loop ? "Glint" : "Sparkle", at);
    auto& p = loop ? o.add<ParticleSystem>() : oneShot(o, 14);
    if (loop) p.emitRate = 7;
    p.shapeRadius = radius;
    p.speed = loop ? 0.12f : 0.9f, p.speedVariance = 0.08f, p.spread = 90;
    p.lifetime = 0.7f, p.lifetimeVariance = 0.2f;
    p.startSize = loop ? 0.22f : 0.16f, p.endSize = 0.01f;
    // Gold rather than added light, so that it shows on pale walls too.
    p.startColor = Color::hex("#FFE08A"), p.endColor = {1, 0.85f, 0.95f, 0};
    p.texture = effectPicture("star");
    if (!loop) o.add<EffectLifetime>().maximum = 3;
    return o;
}

}  // namespace tov::kit
