// The physics world as the scene sees it: stepping, gravity, layers and ignored pairs.

#include <algorithm>

#include "platform/log/log.h"
#include "platform/physics/bullet_world.h"

namespace tov {

using PI = PhysicsInternals;

PhysicsWorld& Component::physics() const { return scene().system<PhysicsWorld>(); }

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
    std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayers);
    filter.world = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(toBt(gravity));
    // Bullet then refreshes the boxes of active bodies only, which is why pushPose updates the box
    // of each body it moves itself.
    world.setForceUpdateAllAabbs(false);
    // Twice Bullet's default of 10: contacts and joints hold more firmly, at more cost per step.
    world.getSolverInfo().m_numIterations = 20;
}

// Bullet's world holds bare pointers, so constraints and bodies are taken out while they still
// exist. Constraints go first because removing one also touches the bodies it joins.
PhysicsWorld::Impl::~Impl() {
    for (auto& j : joints)
        if (j->constraint) world.removeConstraint(j->constraint.get());
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(b->rb.get());
}

// Bullet asks this when two boxes begin to overlap and keeps an accepted pair while they do. A
// change to the rules therefore takes effect on such pairs only after a body is extracted and
// inserted again.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* a = static_cast<const BodyBinding*>(o0->getUserPointer());
    auto* b = static_cast<const BodyBinding*>(o1->getUserPointer());
    if (!a || !b || a == b) return false;
    // This also holds for triggers: one that is not a mover does not notice static colliders.
    if (!a->mover && !b->mover) return false;  // scenery never meets scenery
    // Two bodies the game moves push nothing; only a trigger among them wants to know they meet.
    if (!a->dynamic && !b->dynamic && !a->trigger && !b->trigger) return false;
    // The null test matters: without it, all bodies that have no owner would count as having the
    // same one and pass through each other.
    if (a->owner && a->owner == b->owner) return false;
    if (!world->layersCollide(a->object->layer(), b->object->layer())) return false;
    return !world->ignored(*a, *b);
}

bool PhysicsWorld::Impl::ignoredPair(const Collider* a, const Collider* b) const {
    for (auto& [x, y] : ignoredPairs)
        if ((x.get() == a && y.get() == b) || (x.get() == b && y.get() == a)) return true;
    return false;
}

// If one body has two colliders and the other has one, both pairs must be listed. With just one
// listed, the bodies still meet, the listed pair included.
bool PhysicsWorld::Impl::ignored(const BodyBinding& a, const BodyBinding& b) const {
    if (ignoredPairs.empty()) return false;
    // Bodies pass through each other only when every pair of their colliders does.
    for (ColliderBinding* x : a.parts)
        for (ColliderBinding* y : b.parts)
            if (!ignoredPair(x->collider, y->collider)) return false;
    // With no colliders on one side the loops find nothing to object to, so that case must be
    // refused here.
    return !a.parts.empty() && !b.parts.empty();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::update(SystemPhase phase, float dt) {
    // A step of zero length does nothing at all, so touching triggers get no Stay call for it
    // either.
    if (phase == SystemPhase::PhysicsStep && dt > 0) impl_->step(dt);
}

// From here on `call` returns early, so colliders taken down during unloading cause no Exit calls.
void PhysicsWorld::unload() { impl_->closing = true; }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(Vec3 g) {
    // Stored first because applySettings reads it.
    impl_->gravity = g;
    impl_->world.setGravity(toBt(g));
    for (auto& b : impl_->bodies)
        if (b->inWorld && b->dynamic) {
            // Restores zero gravity for bodies with `useGravity` off and sets the new value on the
            // others. Sleeping bodies must also be woken, or they would stay where they rest.
            impl_->applySettings(*b);
            b->rb->activate(true);
        }
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        log::error("physics: layer pair {}, {} is outside 0..31", a, b);
        return;
    }
    // Leaving early spares reinserting all bodies when nothing changes.
    if (layersCollide(a, b) == collide) return;
    // Both masks change, so the table gives the same answer in either order: parting layers 3 and
    // 5 clears bit 5 in mask 3 and bit 3 in mask 5.
    auto set = [&](int x, int y) {
        impl_->layerMasks[x] = collide ? impl_->layerMasks[x] | (1u << y) : impl_->layerMasks[x] & ~(1u << y);
    };
    set(a, b);
    set(b, a);
    impl_->reinsertAll();  // pairs already found were found under the old rule
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return impl_->layersCollide(a, b);
}

uint32_t PhysicsWorld::collisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? impl_->layerMasks[layer] : 0;
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    auto& list = impl_->ignoredPairs;
    // Drops the pair in either order, so ignoring it twice leaves one entry, and clears out
    // entries whose colliders are gone.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](auto& p) {
                                  if (!p.first || !p.second) return true;
                                  return (p.first.get() == &a && p.second.get() == &b) ||
                                         (p.first.get() == &b && p.second.get() == &a);
                              }),
               list.end());
    if (ignore) list.emplace_back(Ref<Collider>(&a), Ref<Collider>(&b));
    // Reinserting makes the broadphase ask the filter again; a body outside the world is asked
    // about when it is inserted.
    for (Collider* c : {&a, &b})
        if (ColliderBinding* cb = PI::of(*c); cb && cb->body && cb->body->inWorld) {
            impl_->extract(*cb->body);
            impl_->insert(*cb->body);
        }
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
    return impl_->ignoredPair(&a, &b);
}

int PhysicsWorld::bodyCount() const {
    return int(std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](auto& b) { return b->inWorld; }));
}

int PhysicsWorld::simulatedCount() const {
    return int(std::count_if(impl_->bodies.begin(), impl_->bodies.end(),
                             [](auto& b) { return b->inWorld && b->dynamic; }));
}

// Brings Bullet up to date with the game's poses without simulating. Rigidbodies come first:
// setMode marks a body as switched, and pushPoses uses that mark to hand over its velocity and
// then clears it.
void PhysicsWorld::syncTransforms() {
    impl_->syncRigidbodies();
    impl_->pushPoses(impl_->lastStep);
}

long long PhysicsWorld::steps() const { return impl_->steps; }

}  // namespace tov
