#pragma once
// A figure that can go limp: a body and collider on each listed bone, joined by limited joints.
// Each bone simulates while its collider is on, its body is not kinematic and nothing drives its
// pose; otherwise it follows the bone. Going limp takes the bones' pose and velocity as they are.

#include <vector>

#include "platform/scene/component.h"

namespace tov {

class Rigidbody;
class Collider;
struct RagdollJoints;

enum class RagdollShape { Capsule, Box, Sphere };
enum class RagdollJoint {
    None,       ///< the root (the hips)
    ConeTwist,  ///< shoulders, hips, neck, spine: swings within a cone and twists a little
    Hinge,      ///< elbows, knees: turns about one axis
};

/// One bone of the ragdoll. Sizes in metres, angles in degrees, vectors in the bone's local space.
struct RagdollBone {
    Ref<Object> bone;
    /// Index of the parent bone in the ragdoll's list; -1 for the root.
    int parent = -1;
    RagdollShape shape = RagdollShape::Capsule;
    float radius = 0.06f;  ///< capsule and sphere
    float length = 0.3f;   ///< capsule, caps included
    int direction = 1;     ///< capsule's local axis: 0 X, 1 Y, 2 Z
    Vec3 size{0.2f};       ///< box, full edge lengths
    Vec3 center{0};        ///< the shape's centre
    /// This bone's share of the whole figure's mass; shares need not add up to anything.
    float massShare = 1;
    RagdollJoint joint = RagdollJoint::ConeTwist;
    /// The joint sits at this bone's origin. Cone: the twist axis. Hinge: the axis it turns about.
    Vec3 axis{0, 1, 0};
    /// Cone limits each way: twist about the axis, and swings about two axes across it (the first
    /// at most 85 degrees).
    float swing1 = 30, swing2 = 30, twist = 15;
    float hingeLow = -120, hingeHigh = 0;  ///< hinge limits, about the axis
};

class Ragdoll : public Component {
public:
    ~Ragdoll() override;

    std::vector<RagdollBone> bones;
    /// The whole figure, kg.
    float mass = 65;

    /// The body of bone `index`, made when the ragdoll woke; null before or out of range.
    Rigidbody* body(int index) const;
    Collider* collider(int index) const;
    /// Index of the bone whose object is `bone`, or -1.
    int indexOf(const Object& bone) const;

    /// Switches every bone between simulated and following its animation.
    void setSimulated(bool on);
    /// True when any bone simulates.
    bool simulated() const;
    /// Turns gravity on or off for every bone.
    void setGravity(bool on);
    bool gravityOn() const { return gravity_; }

    /// Drags bone `index` toward `anchor` (a world point): sets the velocity that would reach it in
    /// one physics step, capped at `maxSpeed` so the joints hold. Call on every physics step.
    void pull(int index, Vec3 anchor, float maxSpeed = kPullSpeedLimit);
    static constexpr float kPullSpeedLimit = 8;  ///< m/s

    /// The greatest gap, in metres, between a joint's two halves: how far the figure has come apart.
    float worstJointGap() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void build();
    void addParts();
    Collider& addShape(Object& bone, const RagdollBone& b);

    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    RagdollJoints* joints_ = nullptr;
    bool built_ = false;
    bool gravity_ = true;
};

}  // namespace tov
