// One physics step: the game's poses in, the simulation, the simulated poses out.

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "platform/physics/bullet_world.h"

namespace tov {

namespace {

/// Faster than this (m/s) a kinematic body is taken to have jumped, not moved: it pushes nothing.
constexpr float kTeleportSpeed = 50;

int depthOf(const Object& o) {
    int d = 0;
    for (const Object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

void PhysicsWorld::Impl::step(float dt) {
    lastStep = dt;
    syncRigidbodies();
    refreshJoints();
    pushPoses(dt);
    world.stepSimulation(dt, 0, dt);
    ++steps;
    writeBack();
    updateTriggers();
}

void PhysicsWorld::Impl::syncRigidbodies() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyBinding& b = *bodies[i];
        if (!b.rigidbody || !b.inWorld) continue;
        if (wantsDynamic(b) != b.dynamic) setMode(b, !b.dynamic);
        applySettings(b);
    }
}

void PhysicsWorld::Impl::setMode(BodyBinding& b, bool dynamic) {
    extract(b);
    insert(b);
    b.switched = dynamic && b.dynamic;
}

void PhysicsWorld::Impl::applySettings(BodyBinding& b) {
    const Rigidbody& r = *b.rigidbody;
    btRigidBody& rb = *b.rb;
    rb.setDamping(std::clamp(r.drag, 0.0f, 1.0f), std::clamp(r.angularDrag, 0.0f, 1.0f));
    rb.setAngularFactor(r.freezeRotation ? 0 : 1);
    if (!b.dynamic) return;
    if (r.useGravity) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(toBt(gravity));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    if (std::abs(rb.getInvMass() * r.mass - 1) > 1e-4f) {
        btVector3 inertia(0, 0, 0);
        rb.getCollisionShape()->calculateLocalInertia(r.mass, inertia);
        rb.setMassProps(r.mass, inertia);
        rb.updateInertiaTensor();
    }
}

void PhysicsWorld::Impl::pushPoses(float dt) {
    std::vector<Collider*> rescaled;
    for (auto& p : bodies) {
        BodyBinding& b = *p;
        if (b.inWorld && b.object->poseVersion() != b.version) {
            if (!b.dynamic && !b.rigidbody && b.parts[0]->scale != glm::abs(b.object->lossyScale()))
                rescaled.push_back(b.parts[0]->collider);
            else
                pushPose(b, dt);
        }
        b.switched = false;
    }
    for (Collider* c : rescaled) c->refresh();
}

void PhysicsWorld::Impl::pushPose(BodyBinding& b, float dt) {
    btRigidBody& rb = *b.rb;
    btTransform t = objectPose(*b.object) * b.offset;
    if (b.dynamic) {
        if (b.switched) {
            // Going limp: take the velocity the animation gave the bone since the last step.
            btVector3 lin, ang;
            btTransformUtil::calculateVelocity(rb.getWorldTransform(), t, dt, lin, ang);
            if (lin.length() < kTeleportSpeed) {
                rb.setLinearVelocity(lin);
                rb.setAngularVelocity(ang);
            }
        }
        rb.setWorldTransform(t);
        rb.setInterpolationWorldTransform(t);
        rb.activate(true);
    } else {
        float moved = (t.getOrigin() - rb.getWorldTransform().getOrigin()).length();
        rb.setWorldTransform(t);
        // A kinematic body moving by steps pushes what it meets; a jump or a static collider does not.
        if (!b.mover || moved > kTeleportSpeed * dt) rb.setInterpolationWorldTransform(t);
    }
    world.updateSingleAabb(&rb);
    b.version = b.object->poseVersion();
}

void PhysicsWorld::Impl::writeBack() {
    struct Item {
        int depth;
        long long id;
        BodyBinding* body;
    };
    std::vector<Item> order;
    for (auto& p : bodies)
        if (p->inWorld && p->dynamic) order.push_back({depthOf(*p->object), p->id, p.get()});
    std::sort(order.begin(), order.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.id < b.id;
    });
    // Parents first, so that a child written later keeps its own simulated pose.
    for (Item& it : order) {
        BodyBinding& b = *it.body;
        if (!b.rb->isActive() && b.object->poseVersion() == b.version) continue;
        btTransform t = b.rb->getWorldTransform() * b.offset.inverse();
        b.object->setPositionAndRotation(toVec(t.getOrigin()), toQuat(t.getRotation()));
    }
    for (Item& it : order) it.body->version = it.body->object->poseVersion();
    // What rides on the simulated bodies (triggers, children) follows them now.
    for (auto& p : bodies)
        if (p->inWorld && !p->dynamic && p->object->poseVersion() != p->version) pushPose(*p, lastStep);
}

}  // namespace tov
