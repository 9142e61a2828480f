// Joints between bodies. Each is remade whenever one of its bodies is rebuilt or re-enters the world,
// and exists only while both bodies are in the world and at least one of them simulates.
//
// Both kinds are six-axis joints with the three linear axes locked: hauled by the hands up stairs, a
// figure held by them came apart at the wrists by about 4 cm, where the cone-twist and hinge joints
// stretched by 16 cm. Swings and twist are limits on each axis of the frame (X twist, Y and Z swing);
// a hinge turns about Z alone.

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/bullet_world.h"

namespace tov {

using PI = PhysicsInternals;

JointBinding* PhysicsWorld::Impl::addJoint(Rigidbody& a, Rigidbody& b, const btTransform& frameA,
                                           const btTransform& frameB) {
    auto j = std::make_unique<JointBinding>();
    j->a = &a;
    j->b = &b;
    j->frameA = frameA;
    j->frameB = frameB;
    JointBinding* ref = j.get();
    joints.push_back(std::move(j));
    return ref;
}

void PhysicsWorld::Impl::removeJoint(JointBinding* j) {
    if (j->constraint) world.removeConstraint(j->constraint.get());
    auto it = std::find_if(joints.begin(), joints.end(), [&](auto& p) { return p.get() == j; });
    if (it != joints.end()) joints.erase(it);
}

namespace {

/// The middle of three Euler axes cannot pass a right angle: swings are kept just short of it.
constexpr float kMaxSwing = 85 * kDeg2Rad;

std::unique_ptr<btTypedConstraint> makeConstraint(const JointBinding& j, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& fa, const btTransform& fb) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, fa, fb, RO_XYZ);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    if (j.type == RagdollJoint::Hinge) {
        c->setAngularLowerLimit(btVector3(0, 0, j.low));
        c->setAngularUpperLimit(btVector3(0, 0, j.high));
    } else {
        float s1 = std::min(j.swing1, kMaxSwing);
        c->setAngularLowerLimit(btVector3(-j.twist, -s1, -j.swing2));
        c->setAngularUpperLimit(btVector3(j.twist, s1, j.swing2));
    }
    return c;
}

}  // namespace

void PhysicsWorld::Impl::refreshJoints() {
    for (auto& p : joints) {
        JointBinding& j = *p;
        BodyBinding* ba = j.a ? PI::of(*j.a) : nullptr;
        BodyBinding* bb = j.b ? PI::of(*j.b) : nullptr;
        bool want = j.on && ba && bb && ba->inWorld && bb->inWorld && (ba->dynamic || bb->dynamic);
        btRigidBody* ra = want ? ba->rb.get() : nullptr;
        btRigidBody* rb = want ? bb->rb.get() : nullptr;
        if (j.constraint && (!want || j.madeA != ra || j.madeB != rb)) {
            world.removeConstraint(j.constraint.get());
            j.constraint.reset();
        }
        if (!want || j.constraint) continue;
        btTransform fa = ba->offset.inverse() * j.frameA;
        btTransform fb = bb->offset.inverse() * j.frameB;
        j.constraint = makeConstraint(j, *ra, *rb, fa, fb);
        j.madeA = ra;
        j.madeB = rb;
        world.addConstraint(j.constraint.get(), true);
    }
}

void PhysicsWorld::Impl::dropJointsOf(const BodyBinding& b) {
    for (auto& p : joints) {
        JointBinding& j = *p;
        if (j.constraint && (j.madeA == b.rb.get() || j.madeB == b.rb.get())) {
            world.removeConstraint(j.constraint.get());
            j.constraint.reset();
        }
    }
}

}  // namespace tov
