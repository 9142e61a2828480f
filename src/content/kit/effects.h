#pragma once
// Effects in the world, made from particles, decals and small meshes: drifting cherry petals,
// stylised blood (a burst of flat crimson shapes and a pool that spreads), a broken heart over
// a student's head, a splash where something goes into the water, and sparkles (a glint on
// something to pick up, the locker's magic). The one-shot ones remove themselves when done.

#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov::kit {

/// Removes its object once every particle system on and under it has stopped and emptied, and at
/// least `minimum` seconds have passed; or at `maximum` whatever remains.
class EffectLifetime : public Component {
public:
    float minimum = 0, maximum = 10;  ///< seconds
    float age() const { return age_; }

private:
    void onFrame() override;
    float age_ = 0;
};

/// Grows a decal on its object from `from` to `to` metres across over `seconds`, fast at first
/// and slowing as a pool does; with `fade`, it thins out as it grows (a ripple).
class DecalSpread : public Component {
public:
    float from = 0.1f, to = 1, seconds = 6;
    bool fade = false;

private:
    void onFrame() override;
    float age_ = 0;
    float alpha_ = -1;
};

/// The two halves of a heart over a head: it pops up, hangs a moment, cracks and the halves fall
/// apart, then it is gone. It turns to face the main camera.
class HeartBreak : public Component {
public:
    float crackAt = 0.9f, gone = 2.2f;  ///< seconds
    float age() const { return age_; }

private:
    void onLateFrame() override;
    float age_ = 0;
};

/// Petals falling and drifting over a circle `radius` wide, `height` above `at`, for as long
/// as the object lives.
Object& petalDrift(Scene& scene, Object* parent, Vec3 at, float radius, float height = 5,
                   float perSecond = 6);
/// A spurt of crimson shapes from `at` along `direction`, as a blow lands.
Object& bloodBurst(Scene& scene, Object* parent, Vec3 at, Vec3 direction);
/// A pool on the floor at `at` that spreads to `radius` over `seconds`; it stays.
Object& bloodPool(Scene& scene, Object* parent, Vec3 at, float radius, float seconds = 6, uint32_t seed = 1);
/// A pink heart that cracks in two and falls, `above` metres over the object `head`.
Object& brokenHeart(Scene& scene, Object& head, float above = 0.45f);
/// Water thrown up where something falls into it at `at` (the surface), and a spreading ring.
Object& splash(Scene& scene, Object* parent, Vec3 at);
/// Twinkling stars round `at`: a steady glint when `loop`, else one flash.
Object& sparkle(Scene& scene, Object* parent, Vec3 at, bool loop = true, float radius = 0.2f);

/// The pictures the effects are drawn with, made once: "petal", "drop", "splat", "pool", "star",
/// "ring", "water". An unknown name logs an error and gives null.
TexturePtr effectPicture(const std::string& name, uint32_t variant = 0);
/// The two halves of the heart, split along a jagged crack; `half` 0 is the left one.
MeshPtr heartHalf(int half);

}  // namespace tov::kit
