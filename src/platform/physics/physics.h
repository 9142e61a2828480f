#pragma once
// The scene's physics world: bodies, triggers, layers and queries. It steps in
// SystemPhase::PhysicsStep, after the components' onPhysicsStep: it takes the poses the game set
// (a changed pose of a simulated body is a teleport), simulates one step, writes the simulated
// bodies back to their objects and calls the trigger hooks.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"

namespace tov {

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vec3 point{0};
    /// The surface's outward normal at the point.
    Vec3 normal{0};
    /// Along the query's direction from its origin, metres; 0 for what overlapped at the start.
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const { return collider ? collider->attachedBody() : nullptr; }
    Object* object() const { return collider ? &collider->object() : nullptr; }
};

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void update(SystemPhase phase, float dt) override;
    void unload() override;

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    // Layers: which pairs of the 32 layers collide (all of them at first), and single pairs of
    // colliders that pass through each other.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool collisionIgnored(const Collider& a, const Collider& b) const;
    /// The layers that layer `layer` collides with, as a mask.
    uint32_t collisionMask(int layer) const;

    // Queries. Directions need not be unit length. Layer masks have bit n for layer n.
    /// The nearest hit, ignoring triggers (unless asked) and colliders that hold the origin.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = INFINITY,
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Every hit along the ray, one per collider, nearest first, with the same rules as raycast.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = INFINITY,
                                       uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Every collider a moving sphere touches, one hit each, in the order the broadphase finds them
    /// (not sorted). What overlaps the sphere at the start is included with distance 0.
    std::vector<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          uint32_t layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// As sphereCastAll, nearest first; what overlaps at the start comes first.
    std::vector<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Colliders that overlap a sphere, nearest surface first.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;
    bool checkSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// A capsule between the centres of its two caps.
    bool checkCapsule(Vec3 a, Vec3 b, float radius, uint32_t layerMask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore) const;

    /// Triangles of every enabled, non-trigger static collider on `layerMask`, in world space,
    /// appended to the lists: the ground a navigation mesh is baked from.
    void collectStaticTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices,
                                uint32_t layerMask = kAllLayers) const;

    /// Takes poses the game set since the last step now rather than at the next step, so that a
    /// query sees them. Queries otherwise see the world as the last step (and controllers) left it.
    void syncTransforms();

    /// Bodies in the simulation now, and how many of them it moves.
    int bodyCount() const;
    int simulatedCount() const;
    /// Steps taken since the scene opened.
    long long steps() const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tov
