/*
 * Simulates particles on the processor. play() opens a cycle, onFrame() turns bursts and the
 * steady rate into calls of emit(), which spawns up to the limit, and then the living particles
 * are moved and the expired ones removed. Stopping ends only the emission; the simulation goes on.
 */
#include "platform/render/effects.h"

#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"

namespace tov {

void Decal::onEnable() { scene().system<RenderSystem>(); }

void ParticleSystem::onEnable() {
    scene().system<RenderSystem>();
    if (playOnEnable) play();
}

void ParticleSystem::play() {
    // Calling play() on a running system does not restart its cycle.
    if (!playing_) cycle_ = 0, owed_ = 0;
    playing_ = true;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) spawn();
}

void ParticleSystem::spawn() {
    Random& rng = engine().random();
    Particle p;
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the area.
    float a = rng.range(0.0f, 2 * kPi), r = shapeRadius * std::sqrt(rng.value());
    p.position = object().transformPoint(Vec3{std::cos(a) * r, 0, std::sin(a) * r});
    // A direction within the cone around the object's up.
    float tilt = rng.range(0.0f, spread) * kDeg2Rad, turn = rng.range(0.0f, 2 * kPi);
    Vec3 local{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
    p.velocity = object().transformDirection(local) * (speed + rng.range(-speedVariance, speedVariance));
    p.lifetime = std::max(0.05f, lifetime + rng.range(-lifetimeVariance, lifetimeVariance));
    p.spin = rng.range(0.0f, 360.0f);
    particles_.push_back(p);
}

void ParticleSystem::onFrame() {
    float dt = time().delta;
    if (playing_) {
        float before = cycle_;
        cycle_ += dt;
        for (const Burst& b : bursts)
            if (b.time >= before && b.time < cycle_) emit(b.count);
        owed_ += emitRate * dt;
        // The fraction is carried over: 10 a second at 60 frames a second owes about 0.17 a frame,
        // so one particle appears roughly every sixth frame.
        int whole = int(owed_);
        owed_ -= float(whole);
        emit(whole);
        if (cycle_ >= duration) {
            if (loop)
                cycle_ -= duration;
            else
                playing_ = false;
        }
    }
    // Held at zero because a long frame would otherwise reverse the motion: drag 2 over 0.6 s
    // gives -0.2.
    float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + gravity * gravityScale * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace tov
