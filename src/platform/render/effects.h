#pragma once
// Effects in the world: particles (petals, dust, sparks) and decals (pools and stains on floors).

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace tov {

/// Marks a splash of blood made by an effect of blood: what is removed once a kill is over, while
/// other effects on the same body (the broken heart, a glint) stay.
class BloodEffect : public Component {};

/// Billboards emitted from the object, simulated on the processor with the engine's random
/// numbers, so that a run repeats exactly.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0;  ///< seconds into the cycle
        int count = 10;
    };
    struct Particle {
        Vec3 position{0}, velocity{0};
        float age = 0, lifetime = 1, spin = 0;
    };

    float emitRate = 10;  ///< particles a second while playing
    std::vector<Burst> bursts;
    float duration = 5;  ///< seconds of one cycle
    bool loop = true;
    bool playOnEnable = true;
    float lifetime = 1.5f, lifetimeVariance = 0.3f;  ///< seconds
    float speed = 1, speedVariance = 0.3f;           ///< metres a second
    float spread = 25;                               ///< degrees around the object's up
    float shapeRadius = 0;                           ///< metres: emitted from a disc this wide
    Vec3 gravity{0, -9.81f, 0};
    float gravityScale = 0;
    float drag = 0;  ///< fraction of speed lost a second
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float startSize = 0.1f, endSize = 0.05f;  ///< metres
    TexturePtr texture;                       ///< null: a soft round dot
    bool additive = false;
    int maxParticles = 1000;

    void play();
    void stop();  ///< stops emitting; what is alive lives out its time
    bool isPlaying() const { return playing_; }
    void clear();
    void emit(int count);
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    Color colorAt(float life01) const { return lerp(startColor, endColor, life01); }
    float sizeAt(float life01) const { return lerp(startSize, endSize, life01); }

private:
    void onEnable() override;
    void onFrame() override;
    void spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycle_ = 0, owed_ = 0;
};

/// A flat picture laid on a floor: in the object's XZ plane, facing its up, drawn over the
/// surface beneath without fighting it.
class Decal : public Component {
public:
    Color color{0.7f, 0.07f, 0.18f, 0.92f};
    TexturePtr texture;  ///< null: a soft round shape
    Vec2 size{1, 1};     ///< metres along the object's X and Z

private:
    void onEnable() override;
};

}  // namespace tov
