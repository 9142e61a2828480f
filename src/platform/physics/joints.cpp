// Joints between bodies. Each is remade whenever one of its bodies is rebuilt or re-enters the world,
// and exists only while both bodies are in the world and at least one of them simulates.

#include <algorithm>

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

std::unique_ptr<btTypedConstraint> makeConstraint(const JointBinding& j, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& fa, const btTransform& fb) {
    if (j.type == RagdollJoint::Hinge) {
        auto h = std::make_unique<btHingeConstraint>(a, b, fa, fb, false);
        h->setLimit(j.low, j.high);
        return h;
    }
    auto c = std::make_unique<btConeTwistConstraint>(a, b, fa, fb);
    c->setLimit(j.swing1, j.swing2, j.twist);
    return c;
}

}  // namespace

void PhysicsWorld::Impl::refreshJoints() {
    for (auto& p : joints) {
        JointBinding& j = *p;
        BodyBinding* ba = j.a ? PI::of(*j.a) : nullptr;
        BodyBinding* bb = j.b ? PI::of(*j.b) : nullptr;
        bool want = ba && bb && ba->inWorld && bb->inWorld && (ba->dynamic || bb->dynamic);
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
