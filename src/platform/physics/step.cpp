// One physics step: the game's poses in, the simulation, the simulated poses out.

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "platform/physics/bullet_world.h"

namespace tov {

namespace {

/// Faster than this (m/s) a kinematic body is taken to have jumped, not moved: it pushes nothing.
constexpr float kTeleportSpeed = 50;
/// A pose unchanged for longer than this (s) has stopped moving.
constexpr float kStillAfter = 0.1f;

/// Wakes the sleeping bodies in a box, so that nothing hangs in the air where scenery was.
struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
        return true;
    }
};

}  // namespace

void PhysicsWorld::Impl::wakeIn(btVector3 lo, btVector3 hi) {
    Waker waker;
    btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase.aabbTest(lo - pad, hi + pad, waker);
}

void PhysicsWorld::Impl::wakeAround(const BodyBinding& b) {
    btVector3 lo, hi;
    b.rb->getAabb(lo, hi);
    wakeIn(lo, hi);
}

namespace {

int depthOf(const Object& o) {
    int d = 0;
    for (const Object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

void PhysicsWorld::Impl::step(float dt) {
    lastStep = dt;
    refreshChanged();
    syncRigidbodies();
    refreshJoints();
    pushPoses(dt);
    world.stepSimulation(dt, 0, dt);
    ++steps;
    writeBack();
    updateTriggers();
}

void PhysicsWorld::Impl::refreshChanged() {
    // A collider made a trigger (or solid) since the last step is rebuilt as one.
    std::vector<Collider*> changed;
    for (auto& cb : colliders) {
        if (!cb->body) continue;
        bool placedAsTrigger = !cb->body->rigidbody && cb->body->trigger;
        if (cb->collider->isTrigger != placedAsTrigger) changed.push_back(cb->collider);
    }
    for (Collider* c : changed) c->refresh();
    // A body moved to another layer meets what that layer meets from now on.
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyBinding& b = *bodies[i];
        if (!b.inWorld || b.layer == b.object->layer()) continue;
        extract(b);
        insert(b);
    }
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
    rb.setFriction(std::max(r.friction, 0.0f));
    rb.setRollingFriction(std::max(r.rollingFriction, 0.0f));
    rb.setSpinningFriction(std::max(r.rollingFriction, 0.0f));
    rb.setSleepingThresholds(std::max(r.sleepSpeed, 0.0f), std::max(r.sleepSpin, 0.0f));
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
        } else if (b.switched) {
            letGo(b);
        }
        b.switched = false;
    }
    for (Collider* c : rescaled) c->refresh();
}

void PhysicsWorld::Impl::pushPose(BodyBinding& b, float dt) {
    btRigidBody& rb = *b.rb;
    btTransform t = objectPose(*b.object) * b.offset;
    double now = scene.time().now;
    // Frames and steps do not line up, so a move's speed is taken over the game time it took.
    float took = float(now - b.poseTime);
    btVector3 lin(0, 0, 0), ang(0, 0, 0);
    if (took > 0) btTransformUtil::calculateVelocity(rb.getWorldTransform(), t, took, lin, ang);
    bool jumped = lin.length() > kTeleportSpeed;
    bool fresh = !jumped && took > 0 && took <= kStillAfter;  // a move the animation made just now
    if (b.dynamic) {
        if (b.switched && fresh) {
            rb.setLinearVelocity(lin);
            rb.setAngularVelocity(ang);
        }
        rb.setWorldTransform(t);
        rb.setInterpolationWorldTransform(t);
        rb.activate(true);
    } else {
        if (!b.mover) {
            // Scenery does not wake what rests on it by itself: wake what lay by it before and after.
            wakeAround(b);
            btVector3 lo, hi;
            rb.getCollisionShape()->getAabb(t, lo, hi);
            wakeIn(lo, hi);
            if (!b.trigger) {
                // A collider the game moves (a walker's, steered by its agent) is scenery no more:
                // from now on it moves as a kinematic body, so triggers notice it.
                b.mover = true;
                extract(b);
                insert(b);
            }
        }
        rb.setWorldTransform(t);
        // A kinematic body moving by steps pushes what it meets; a jump or a static collider does not.
        if (!b.mover || jumped) rb.setInterpolationWorldTransform(t);
    }
    b.movedLinear = fresh ? lin : btVector3(0, 0, 0);
    b.movedAngular = fresh ? ang : btVector3(0, 0, 0);
    b.poseTime = now;
    world.updateSingleAabb(&rb);
    b.version = b.object->poseVersion();
}

void PhysicsWorld::Impl::letGo(BodyBinding& b) {
    // Not moved since it was last taken: it goes on as its animation last moved it, if lately.
    bool lately = scene.time().now - b.poseTime <= kStillAfter;
    b.rb->setLinearVelocity(lately ? b.movedLinear : btVector3(0, 0, 0));
    b.rb->setAngularVelocity(lately ? b.movedAngular : btVector3(0, 0, 0));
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
    for (Item& it : order) {
        it.body->version = it.body->object->poseVersion();
        it.body->poseTime = scene.time().now;
    }
    // What rides on the simulated bodies (triggers, children) follows them now.
    for (auto& p : bodies)
        if (p->inWorld && !p->dynamic && p->object->poseVersion() != p->version) pushPose(*p, lastStep);
}

}  // namespace tov
