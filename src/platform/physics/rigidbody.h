#pragma once
// A body the simulation moves. Its colliders are those on its object and on children without a
// Rigidbody of their own. It simulates only while it has an enabled collider, is not kinematic and
// nothing (an animator, a clip player) drives its object's pose; otherwise it follows the object.

#include "platform/scene/component.h"

namespace tov {

struct BodyBinding;

enum class ForceMode {
    Force,           ///< newtons, over one physics step
    Impulse,         ///< newton seconds, at once
    Acceleration,    ///< m/s², over one physics step, whatever the mass
    VelocityChange,  ///< m/s, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1;  ///< kg
    /// Follows its object instead of simulating; moving the object pushes what it touches.
    bool isKinematic = false;
    bool useGravity = true;
    /// Fraction of velocity lost per second (0..1).
    float drag = 0;
    float angularDrag = 0.05f;
    /// Keeps the body upright: no collision or force turns it.
    bool freezeRotation = false;
    /// Sliding friction of its surfaces, 0 (ice) to about 1 (rubber).
    float friction = 0.5f;
    /// Resistance to rolling and spinning in place: stops balls and round limbs turning forever.
    float rollingFriction = 0;
    /// Below both of these for a while (m/s, radians a second) the body falls asleep until touched.
    float sleepSpeed = 0.8f;
    float sleepSpin = 1.0f;

    /// Metres a second. Before the body exists, what it will start with.
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    /// Radians a second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// An impulse in newton seconds through the centre of mass (a knock back).
    void addImpulse(Vec3 impulse) { addForce(impulse, ForceMode::Impulse); }
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    /// True while the simulation moves this body (see the class comment).
    bool simulated() const;
    bool sleeping() const;
    void sleep();
    void wakeUp();
    /// The centre of mass in world space.
    Vec3 worldCenterOfMass() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsInternals;
    BodyBinding* binding_ = nullptr;
    Vec3 pendingVelocity_{0}, pendingAngular_{0};
};

}  // namespace tov
