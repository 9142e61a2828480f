#pragma once
// A walking capsule that is moved, not simulated: collide and slide, up stairs and walkable slopes,
// never through walls. Its position is its object's, so setting that teleports it. Triggers notice it.

#include "platform/physics/collider.h"

namespace tov {

/// What a move touched.
enum CollisionFlags : unsigned {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

class CharacterController : public Collider {
public:
    float height = 1.7f;  ///< metres, caps included
    float radius = 0.3f;  ///< metres
    /// The tallest step it walks up, metres.
    float stepOffset = 0.3f;
    /// The steepest slope it walks up, degrees.
    float slopeLimit = 45;
    /// The gap it keeps from what it touches, metres.
    float skinWidth = 0.02f;

    ColliderShape shape() const override { return ColliderShape::Capsule; }

    /// Moves by `displacement` (metres, world space) as far as the world allows.
    unsigned move(Vec3 displacement);
    /// Standing on walkable ground after the last move.
    bool isGrounded() const { return grounded_; }
    unsigned collisionFlags() const { return flags_; }
    /// The last move's displacement over the frame's game time, m/s.
    Vec3 velocity() const { return velocity_; }

private:
    struct Motion;
    Vec3 slide(Motion& m, Vec3 from, Vec3 delta, bool flattenSteep, unsigned sideFlag);
    Vec3 settle(Motion& m, Vec3 at, float down, float snap, bool& landed, bool& steep);
    Vec3 attempt(Motion& m, Vec3 start, Vec3 horizontal, float lift, float fall, float snap, bool& steep);
    Vec3 depenetrate(Motion& m, Vec3 at);

    bool grounded_ = false;
    unsigned flags_ = 0;
    Vec3 velocity_{0};
};

}  // namespace tov
