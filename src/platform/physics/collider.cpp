// Colliders join the world while enabled on an active object.

#include "platform/physics/bullet_world.h"

namespace tov {

using PI = PhysicsInternals;

Collider::~Collider() = default;

void Collider::onEnable() { physics().impl().addCollider(*this); }

void Collider::onDisable() {
    // The world is looked up and null-checked, so disabling a collider in a scene without a
    // PhysicsWorld does nothing.
    if (auto* w = scene().findSystem<PhysicsWorld>()) w->impl().removeCollider(*this);
}

Rigidbody* Collider::attachedBody() const {
    Rigidbody* r = object().getInParent<Rigidbody>();
    // Only the nearest Rigidbody counts: if it has no binding the result is null, even if one
    // further up has.
    return r && PI::of(*r) ? r : nullptr;
}

int Collider::layer() const { return object().layer(); }

void Collider::refresh() {
    ColliderBinding* cb = binding_;
    if (!cb) return;
    auto& impl = physics().impl();
    // Bullet bodies hold plain pointers to their shapes, so the old shape leaves its body before
    // being rebuilt.
    impl.unplace(*cb);
    impl.buildShape(*cb);
    impl.place(*cb);
}

namespace {

// Dereferences `cb.body`, so callers check it first.
btTransform shapeWorld(const ColliderBinding& cb) { return cb.body->rb->getWorldTransform() * cb.local; }

}  // namespace

void Collider::bounds(Vec3& lo, Vec3& hi) const {
    lo = hi = Vec3{0};
    if (!binding_ || !binding_->body) return;
    btVector3 a, b;
    binding_->shape->getAabb(shapeWorld(*binding_), a, b);
    lo = toVec(a);
    hi = toVec(b);
}

bool Collider::contains(Vec3 point) const {
    const ColliderBinding* cb = binding_;
    if (!cb || !cb->body) return false;
    // In the shape's own frame the tests below are centred on the origin and axis-aligned.
    btVector3 p = shapeWorld(*cb).invXform(toBt(point));
    const btCollisionShape* s = cb->shape.get();
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            return std::abs(p.x()) <= h.x() && std::abs(p.y()) <= h.y() && std::abs(p.z()) <= h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return p.length() <= static_cast<const btSphereShape*>(s)->getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(s);
            int up = c->getUpAxis();
            btVector3 q = p;
            // Distance to the capsule's inner segment: with half height 0.5 and radius 0.3, a
            // point 0.7 along the axis leaves 0.2, inside; at 0.4 only the sideways distance
            // counts.
            q[up] = std::max(btScalar(0), std::abs(p[up]) - c->getHalfHeight());
            return q.length() <= c->getRadius();
        }
        default:
            return false;
    }
}

}  // namespace tov
