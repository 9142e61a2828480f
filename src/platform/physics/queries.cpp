// Rays, sphere casts and overlaps.

#include <algorithm>

#include "platform/physics/bullet_world.h"

namespace tov {

namespace {

constexpr float kFar = 10000;  // metres: how far an endless query reaches

// Decides what a query may report, in two stages: body() is the cheap test made before any shape
// work, and collider() is the final word on each contact, since one body can carry colliders of
// several layers.
struct Filter {
    const PhysicsWorld::Impl& world;
    uint32_t mask;
    QueryTriggers triggers;

    bool body(btBroadphaseProxy* proxy) const {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* b = static_cast<const BodyBinding*>(o->getUserPointer());
        // An object without a binding is never reported. When triggers are ignored, a body marked
        // as a trigger is refused before its parts are looked at.
        if (!b || (triggers == QueryTriggers::Ignore && b->trigger)) return false;
        // A body none of whose colliders the query could report is not tested at all: the scenery's
        // one great mesh would otherwise give a contact for every triangle in reach of a sight
        // sphere, only for all of them to be dropped for their layer.
        for (const ColliderBinding* part : b->parts)
            if (collider(part->collider)) return true;
        return false;
    }
    bool collider(const Collider* c) const {
        if (!c) return false;
        if (c->isTrigger && triggers == QueryTriggers::Ignore) return false;
        // Bit n of the mask stands for layer n. With mask 5, layer 2 passes (5 >> 2 is 1), while
        // layer 1 fails (5 >> 1 is 2, whose lowest bit is 0).
        return (mask >> c->layer()) & 1u;
    }
};

/// Keeps one hit per collider, the nearest, in the order colliders were first met.
void keepNearest(std::vector<RaycastHit>& hits, const RaycastHit& h) {
    for (auto& old : hits)
        if (old.collider == h.collider) {
            // Replacing in place keeps the collider's position in the list. A mesh met at 5 m and
            // then at 3 m stays in its slot with distance 3.
            if (h.distance < old.distance) old = h;
            return;
        }
    hits.push_back(h);
}

// Stable, so hits at equal distance keep the order in which they were met.
void sortNearest(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Gathers the hits of one Bullet ray test. Bullet calls needsCollision for a body before testing
// its shapes, then addSingleResult for each hit, and uses the fraction returned there as the new
// far limit of the ray.
struct RayHits : btCollisionWorld::RayResultCallback {
    Filter filter;
    Vec3 origin, dir;
    float length;
    // When set, each accepted hit shortens the ray, so anything farther is no longer tested. When
    // clear, the ray keeps its full length and every collider along it can be gathered.
    bool nearestOnly;
    std::vector<RaycastHit> hits;

    RayHits(Filter f, Vec3 o, Vec3 d, float len, bool nearest)
        : filter(f), origin(o), dir(d), length(len), nearestOnly(nearest) {}

    // The base class's test is not called, so Bullet's own collision groups and masks play no part
    // in queries; Filter alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.body(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet gives no shape info for a body that is a single plain shape; -1 then tells
        // colliderAt that there is no child or triangle index.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.world.colliderAt(r.m_collisionObject, child);
        // Colliders that contain the ray's start are passed over, so a ray cast from inside a
        // collider does not report it. Returning the fraction unchanged leaves the ray as long as
        // it was, so a rejected hit cannot hide one behind it.
        if (!filter.collider(c) || c->contains(origin)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction runs from 0 at the origin to 1 at the ray's end. With a length of 20 m, a
        // fraction of 0.25 puts the hit 5 m along dir.
        RaycastHit h{origin + dir * (length * float(r.m_hitFraction)), normalized(toVec(n)),
                     length * float(r.m_hitFraction), c};
        keepNearest(hits, h);
        if (nearestOnly) m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

// Gathers what a moving convex shape meets. The limit is never shortened, so the sweep runs its
// whole length and keeps one nearest hit for each collider.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    Vec3 origin, dir;
    float length;
    std::vector<RaycastHit> hits;
    // Colliders already reported as overlapping at the start. It must be set before the sweep,
    // because addSingleResult dereferences it without a check.
    const std::vector<RaycastHit>* skip = nullptr;

    SweepHits(Filter f, Vec3 o, Vec3 d, float len) : filter(f), origin(o), dir(d), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.body(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.world.colliderAt(r.m_hitCollisionObject, child);
        if (!filter.collider(c)) return m_closestHitFraction;
        // A collider the shape touched at the start already has an entry at distance 0; without
        // this test it could be listed twice.
        for (auto& s : *skip)
            if (s.collider == c) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        keepNearest(hits, RaycastHit{toVec(r.m_hitPointLocal), normalized(toVec(n)),
                                     length * float(r.m_hitFraction), c});
        return m_closestHitFraction;
    }
};

/// Every collider a shape placed in the world overlaps, with how deep (negative: inside).
struct Overlaps : btCollisionWorld::ContactResultCallback {
    Filter filter;
    const btCollisionObject* probe;
    struct Found {
        Collider* collider;
        float distance;
        Vec3 point, normal;
    };
    std::vector<Found> found;
    // For yes-or-no queries: once something is found, needsCollision refuses every further body.
    // The list may still hold more than one entry, as a single body can bring several colliders.
    bool stopAtFirst = false;

    Overlaps(Filter f, const btCollisionObject* p) : filter(f), probe(p) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (stopAtFirst && !found.empty()) return false;
        return proxy->m_clientObject != probe && filter.body(proxy);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may hand over the pair in either order, so the probe's side is worked out for
        // each contact, and the index, point and normal are taken to match.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        Collider* c = filter.world.colliderAt(other->getCollisionObject(), probeFirst ? index1 : index0);
        // Bullet can report points that are close but still apart, with a positive distance. Only
        // touching (0) or penetrating (negative) points count as an overlap.
        if (!filter.collider(c) || cp.getDistance() > 0) return 0;
        Vec3 point = toVec(probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
        // Bullet's normal points from B toward A. Negating it when the probe is B makes it point
        // from the collider toward the probe in both cases.
        Vec3 normal = toVec(probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        for (auto& f : found)
            if (f.collider == c) {
                // Of several contacts with one collider the deepest is kept: -0.2 replaces -0.05,
                // along with its point and normal.
                if (cp.getDistance() < f.distance) f = {c, float(cp.getDistance()), point, normal};
                return 0;
            }
        found.push_back({c, float(cp.getDistance()), point, normal});
        return 0;
    }
};

std::vector<Overlaps::Found> overlapShape(const PhysicsWorld::Impl& w, btCollisionShape& shape,
                                          const btTransform& at, Filter f, bool first) {
    // The probe lives only for this call and is never added to the world, so it affects no
    // simulation. It refers to the caller's shape without owning it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    Overlaps cb(f, &probe);
    cb.stopAtFirst = first;
    // Bullet declares contactTest as non-const, hence the cast in a query that is const for its
    // callers.
    const_cast<btDiscreteDynamicsWorld&>(w.world).contactTest(&probe, cb);
    return cb.found;
}

// Infinity and NaN both become kFar, so that Bullet is given a finite end point. Negative
// distances become 0, which the casts treat as having no length.
float reach(float maxDistance) { return std::isfinite(maxDistance) ? std::max(maxDistance, 0.0f) : kFar; }

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                                                QueryTriggers triggers) const {
    Vec3 d = normalized(direction);
    float len = reach(maxDistance);
    // Without a direction or a length there is no ray to test, so the answer is no hit.
    if (d == Vec3{0} || len <= 0) return std::nullopt;
    RayHits cb(Filter{*impl_, mask, triggers}, origin, d, len, true);
    impl_->world.rayTest(toBt(origin), toBt(origin + d * len), cb);
    if (cb.hits.empty()) return std::nullopt;
    // Shortening the ray does not remove hits recorded earlier. If a wall at 8 m is met before a
    // crate at 3 m, both are in the list and the sort brings the crate to the front.
    sortNearest(cb.hits);
    return cb.hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t mask, QueryTriggers triggers) const {
    Vec3 d = normalized(direction);
    float len = reach(maxDistance);
    if (d == Vec3{0} || len <= 0) return {};
    RayHits cb(Filter{*impl_, mask, triggers}, origin, d, len, false);
    impl_->world.rayTest(toBt(origin), toBt(origin + d * len), cb);
    sortNearest(cb.hits);
    return cb.hits;
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t mask,
                                                    QueryTriggers triggers) const {
    Filter f{*impl_, mask, triggers};
    btSphereShape sphere(std::max(radius, 0.001f));
    std::vector<RaycastHit> hits;
    // What the sphere touches before it moves comes first, at distance 0 and with the point and
    // normal of the deepest contact.
    for (auto& o :
         overlapShape(*impl_, sphere, btTransform(btQuaternion::getIdentity(), toBt(origin)), f, false))
        hits.push_back(RaycastHit{o.point, o.normal, 0, o.collider});
    Vec3 d = normalized(direction);
    float len = reach(maxDistance);
    // A cast that goes nowhere still returns the overlaps at its start.
    if (d == Vec3{0} || len <= 0) return hits;
    SweepHits cb(f, origin, d, len);
    // The sweep writes to cb.hits, so the list that skip points to stays unchanged until both are
    // joined below. The result is not sorted by distance; sphereCast does that.
    cb.skip = &hits;
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform to(btQuaternion::getIdentity(), toBt(origin + d * len));
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    hits.insert(hits.end(), cb.hits.begin(), cb.hits.end());
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                 uint32_t mask, QueryTriggers triggers) const {
    auto hits = sphereCastAll(origin, radius, direction, maxDistance, mask, triggers);
    sortNearest(hits);
    return hits;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, uint32_t mask,
                                                   QueryTriggers triggers) const {
    btSphereShape sphere(std::max(radius, 0.001f));
    auto found = overlapShape(*impl_, sphere, btTransform(btQuaternion::getIdentity(), toBt(center)),
                              Filter{*impl_, mask, triggers}, false);
    // The surface nearest the centre first: a sphere's contact depth says how far inside it lies.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    std::vector<Collider*> out;
    for (auto& f : found) out.push_back(f.collider);
    return out;
}

// Passes true for first, so the search ends early; a radius of zero or less is tested as a sphere
// of one millimetre.
bool PhysicsWorld::checkSphere(Vec3 center, float radius, uint32_t mask, QueryTriggers triggers) const {
    btSphereShape sphere(std::max(radius, 0.001f));
    return !overlapShape(*impl_, sphere, btTransform(btQuaternion::getIdentity(), toBt(center)),
                         Filter{*impl_, mask, triggers}, true)
                .empty();
}

bool PhysicsWorld::checkCapsule(Vec3 a, Vec3 b, float radius, uint32_t mask, QueryTriggers triggers) const {
    Vec3 axis = b - a;
    float len = length(axis);
    // Bullet's capsule height is the distance between the cap centres, which is exactly the
    // distance from a to b. With a at height 0.5, b at 1.5 and radius 0.5, the capsule spans
    // heights 0 to 2.
    btCapsuleShape capsule(std::max(radius, 0.001f), len);
    // The capsule is built along Y and turned onto the axis. When a and b coincide there is no
    // axis to divide by, and the shape is a sphere that needs no turn.
    btQuaternion turn =
        len > kEpsilon ? shortestArcQuat(btVector3(0, 1, 0), toBt(axis / len)) : btQuaternion::getIdentity();
    return !overlapShape(*impl_, capsule, btTransform(turn, toBt((a + b) * 0.5f)),
                         Filter{*impl_, mask, triggers}, true)
                .empty();
}

}  // namespace tov
