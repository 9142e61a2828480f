// The walking capsule: lift by a step, slide along what it meets, then settle back onto the ground.

#include <algorithm>

#include "platform/physics/bullet_world.h"

namespace tov {

using PI = PhysicsInternals;

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrations = 4;

/// What the capsule walks into: solid, on a layer it meets, and not part of the walker itself (a
/// held prop, a hit box on a bone).
bool blocks(const PhysicsWorld::Impl& world, const BodyBinding* self, const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* b = static_cast<const BodyBinding*>(o->getUserPointer());
    if (!b || b == self || b->trigger) return false;
    for (const Object* p = b->object; p; p = p->parent())
        if (p == self->object) return false;
    if (!world.layersCollide(self->object->layer(), b->object->layer())) return false;
    return !world.ignored(*self, *b);
}

/// The nearest solid thing a swept capsule meets, ignoring surfaces it moves along or away from.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld::Impl& world;
    const BodyBinding* self;
    btVector3 dir;

    Sweep(const PhysicsWorld::Impl& w, const BodyBinding* s, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world(w), self(s), dir((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(world, self, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) > -1e-3f) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

}  // namespace

struct CharacterController::Motion {
    PhysicsWorld::Impl& world;
    BodyBinding& body;
    btConvexShape& shape;
    btQuaternion turn;
    float footStart = 0;  // height of the capsule's lowest point before the move
    unsigned flags = 0;
};

Vec3 CharacterController::slide(Motion& m, Vec3 from, Vec3 delta, bool flattenSteep, unsigned sideFlag) {
    Vec3 p = from, move = delta;
    for (int i = 0; i < kSlideIterations; ++i) {
        float len = length(move);
        if (len < 1e-6f) break;
        Vec3 dir = move / len;
        Sweep s(m.world, &m.body, toBt(p), toBt(p + move));
        m.world.world.convexSweepTest(&m.shape, btTransform(m.turn, toBt(p)),
                                      btTransform(m.turn, toBt(p + move)), s);
        if (!s.hasHit()) {
            p += move;
            break;
        }
        Vec3 n = normalized(toVec(s.m_hitNormalWorld));
        // Back off along the way so that a gap of skinWidth is left along the surface's normal.
        float facing = std::max(-glm::dot(dir, n), 0.1f);
        float travel = std::clamp(len * float(s.m_closestHitFraction) - skinWidth / facing, 0.0f, len);
        p += dir * travel;
        m.flags |= sideFlag;
        if (flattenSteep && angleBetween(n, kUp) > slopeLimit + 0.5f) {
            n = normalized(flat(n));  // too steep to climb: it is a wall
            if (n == Vec3{0}) break;
        }
        Vec3 rest = dir * (len - travel);
        move = rest - n * glm::dot(rest, n);
        if (glm::dot(move, delta) <= 0) break;
    }
    return p;
}

Vec3 CharacterController::settle(Motion& m, Vec3 at, float down, float snap, bool& landed, bool& steep) {
    landed = steep = false;
    if (down <= 0) return at;
    Vec3 to = at - kUp * down;
    Sweep s(m.world, &m.body, toBt(at), toBt(to));
    m.world.world.convexSweepTest(&m.shape, btTransform(m.turn, toBt(at)), btTransform(m.turn, toBt(to)), s);
    if (!s.hasHit()) return at - kUp * std::max(down - snap, 0.0f);
    Vec3 n = normalized(toVec(s.m_hitNormalWorld));
    Vec3 p = at - kUp * std::max(down * float(s.m_closestHitFraction) - skinWidth, 0.0f);
    // The capsule's round bottom meets step edges at a slant: the ground under its axis says more.
    auto* cap = static_cast<btCapsuleShape*>(&m.shape);
    Vec3 foot = p - kUp * float(cap->getHalfHeight());
    float below = float(cap->getRadius()) + stepOffset + skinWidth * 2;
    auto ray = physics().raycast(foot, -kUp, below, physics().collisionMask(object().layer()));
    // An edge no higher than a step, over level ground, can be stood on: that is how stairs are climbed.
    bool lowEdge = float(s.m_hitPointWorld.y()) - m.footStart <= stepOffset + 2 * skinWidth;
    bool walkable = angleBetween(n, kUp) <= slopeLimit + 0.5f ||
                    (lowEdge && ray && angleBetween(ray->normal, kUp) <= slopeLimit + 0.5f);
    landed = true;
    steep = !walkable;
    if (walkable) {
        m.flags |= CollidedBelow;
        return p;
    }
    // Too steep to stand on: slide the rest of the fall down along it.
    float rest = down * (1 - float(s.m_closestHitFraction));
    return slide(m, p, -kUp * std::max(rest - snap, 0.0f), false, CollidedSides);
}

Vec3 CharacterController::attempt(Motion& m, Vec3 start, Vec3 horizontal, float lift, float fall, float snap,
                                  bool& steep) {
    m.flags = 0;
    Vec3 p = start;
    float rise = lift + std::max(-fall, 0.0f);  // a negative fall is a jump
    if (rise > 0) p = slide(m, p, kUp * rise, false, CollidedAbove);
    float lifted = std::min(lift, p.y - start.y);
    p = slide(m, p, horizontal, true, CollidedSides);
    bool landed = false;
    p = settle(m, p, lifted + std::max(fall, 0.0f) + snap, snap, landed, steep);
    return p;
}

Vec3 CharacterController::depenetrate(Motion& m, Vec3 at) {
    struct Deepest : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld::Impl& world;
        const BodyBinding* self;
        const btCollisionObject* probe;
        btVector3 push{0, 0, 0};
        btScalar depth = 0;
        Deepest(const PhysicsWorld::Impl& w, const BodyBinding* s, const btCollisionObject* p)
            : world(w), self(s), probe(p) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* b = static_cast<const BodyBinding*>(
                static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
            if (b && b->dynamic) return false;  // bodies are pushed, not pushers
            return blocks(world, self, proxy);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            if (cp.getDistance() >= depth) return 0;
            depth = cp.getDistance();
            bool probeFirst = w0->getCollisionObject() == probe;
            push = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            return 0;
        }
    };
    Vec3 p = at;
    for (int i = 0; i < kDepenetrations; ++i) {
        btCollisionObject probe;
        probe.setCollisionShape(&m.shape);
        probe.setWorldTransform(btTransform(m.turn, toBt(p)));
        Deepest d(m.world, &m.body, &probe);
        m.world.world.contactTest(&probe, d);
        if (d.depth > -1e-4f) break;
        p += toVec(d.push) * float(-d.depth + skinWidth * 0.5f);
    }
    return p;
}

unsigned CharacterController::move(Vec3 displacement) {
    ColliderBinding* cb = PI::of(*this);
    Object& o = object();
    if (!cb || !cb->body) {
        o.translate(displacement);
        return flags_ = CollidedNone;
    }
    BodyBinding& body = *cb->body;
    btTransform pose = body.rb->getWorldTransform();
    Motion m{physics().impl(), body, *static_cast<btConvexShape*>(cb->shape.get()), pose.getRotation()};
    Vec3 start = toVec((physics().impl().objectPose(o) * body.offset).getOrigin());
    auto* cap = static_cast<btCapsuleShape*>(cb->shape.get());
    m.footStart = start.y - float(cap->getHalfHeight() + cap->getRadius());
    Vec3 horizontal = flat(displacement);
    bool walking = grounded_ && length(horizontal) > 1e-6f;
    float lift = walking ? stepOffset : 0;
    float fall = -displacement.y;  // negative: a rise
    // Only a walk keeps to the ground down steps; a move that goes nowhere moves nothing.
    float snap = walking && displacement.y <= 0 ? stepOffset : 0;
    bool steep = false;
    Vec3 end = attempt(m, start, horizontal, lift, fall, snap, steep);
    if (steep && lift > 0) end = attempt(m, start, horizontal, 0, fall, snap, steep);
    end = depenetrate(m, end);
    flags_ = m.flags;
    grounded_ = (flags_ & CollidedBelow) != 0;
    float dt = time().delta;
    velocity_ = dt > 0 ? (end - start) / dt : Vec3{0};
    o.translate(end - start);
    // The body follows at once, so that the next query sees it where it now stands.
    body.rb->setWorldTransform(physics().impl().objectPose(o) * body.offset);
    physics().impl().world.updateSingleAabb(body.rb.get());
    body.version = o.poseVersion();
    return flags_;
}

}  // namespace tov
