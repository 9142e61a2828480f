// The Rigidbody's view of its Bullet body.

#include "platform/physics/bullet_world.h"

namespace tov {

Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() { physics().impl().addRigidbody(*this); }

void Rigidbody::onDisable() {
    if (auto* w = scene().findSystem<PhysicsWorld>()) w->impl().removeRigidbody(*this);
}

namespace {

// The Bullet body only while it is in the world, otherwise null. Most methods below ask here first
// and fall back on the pending values or do nothing.
btRigidBody* live(const BodyBinding* b) { return b && b->inWorld ? b->rb.get() : nullptr; }

}  // namespace

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* rb = live(binding_)) return toVec(rb->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    // Stored even while the body is live, since velocity() answers with this value whenever there
    // is no live body.
    pendingVelocity_ = v;
    if (btRigidBody* rb = live(binding_)) {
        rb->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body even if its velocity is set, so it is woken. Bodies
        // that are not dynamic are left as they are.
        if (binding_->dynamic) rb->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* rb = live(binding_)) return toVec(rb->getAngularVelocity());
    return pendingAngular_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    pendingAngular_ = w;
    if (btRigidBody* rb = live(binding_)) {
        rb->setAngularVelocity(toBt(w));
        if (binding_->dynamic) rb->activate(true);
    }
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    btRigidBody* rb = live(binding_);
    if (!rb) {
        // Not simulating yet: what changes velocity at once is kept for when it starts.
        if (mode == ForceMode::Impulse && mass > 0) pendingVelocity_ += f / mass;
        if (mode == ForceMode::VelocityChange) pendingVelocity_ += f;
        return;
    }
    // A body that is in the world but not dynamic ignores forces, and nothing is kept for later.
    if (!binding_->dynamic) return;
    rb->activate(true);
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(toBt(f));
            break;
        case ForceMode::Acceleration:
            // Bullet divides forces by the mass, so multiplying by it first gives the same
            // acceleration to light and heavy bodies.
            rb->applyCentralForce(toBt(f * mass));
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(toBt(f));
            break;
        case ForceMode::VelocityChange:
            rb->setLinearVelocity(rb->getLinearVelocity() + toBt(f));
            break;
    }
}

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* rb = live(binding_);
    // Without a dynamic body there is nothing to spin, so addForce handles the call and the point
    // is ignored.
    if (!rb || !binding_->dynamic) return addForce(f, mode);
    rb->activate(true);
    // Bullet wants the point as an offset from the centre of mass, in world axes; a force off that
    // centre also turns the body.
    btVector3 rel = toBt(worldPoint) - rb->getCenterOfMassPosition();
    if (mode == ForceMode::Impulse) {
        rb->applyImpulse(toBt(f), rel);
    } else if (mode == ForceMode::Force) {
        rb->applyForce(toBt(f), rel);
    } else {
        // Acceleration and VelocityChange act through the centre of mass and cause no spin,
        // whatever the point.
        addForce(f, mode);
    }
}

bool Rigidbody::simulated() const { return live(binding_) && binding_->dynamic; }

bool Rigidbody::sleeping() const { return simulated() && !binding_->rb->isActive(); }

void Rigidbody::sleep() {
    if (!simulated()) return;
    btRigidBody& rb = *binding_->rb;
    // Both velocities are cleared first, so the body does not resume an old motion when it wakes.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (simulated()) binding_->rb->activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* rb = live(binding_)) return toVec(rb->getCenterOfMassPosition());
    // Without a live body the object's origin stands in for the centre of mass.
    return object().position();
}

}  // namespace tov
