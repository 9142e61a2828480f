// Trigger calls: after each step, the pairs of a trigger and something that touches it are compared
// with the step before. Both sides' enabled components hear of it, as do those on the Rigidbody's
// object when a collider moves with a body on another object.

#include <algorithm>

#include "platform/physics/bullet_world.h"

namespace tov {

using PI = PhysicsInternals;

namespace {

enum Call { Enter, Stay, Exit };

// Calls the enabled components on `self`'s object, then those on its Rigidbody's object if that is
// a different one; without that test they would hear the same call twice.
void tell(Collider& self, Collider& other, int which) {
    auto callOn = [&](Object& o) {
        // The pointers are copied first because a call may add components, which would upset a
        // loop over the object's own list. Whether a component is enabled is checked at its turn,
        // so one disabled by an earlier call is skipped.
        std::vector<Component*> list;
        for (auto& c : o.components()) list.push_back(c.get());
        for (Component* c : list) {
            if (!c->created() || !c->activeAndEnabled()) continue;
            if (which == Enter) ComponentCalls::triggerEnter(*c, other);
            if (which == Stay) ComponentCalls::triggerStay(*c, other);
            if (which == Exit) ComponentCalls::triggerExit(*c, other);
        }
    };
    callOn(self.object());
    if (Rigidbody* r = self.attachedBody(); r && &r->object() != &self.object()) callOn(r->object());
}

// Puts the lower id first, so colliders met as 7, 3 and as 3, 7 give the same pair. The duplicate
// removal and the comparison between steps rely on this.
TriggerPair makePair(Collider* x, Collider* y) {
    long long ix = PI::of(*x)->id, iy = PI::of(*y)->id;
    if (ix > iy) {
        std::swap(ix, iy);
        std::swap(x, y);
    }
    return TriggerPair{ix, iy, Ref<Collider>(x), Ref<Collider>(y)};
}

}  // namespace

void PhysicsWorld::Impl::updateTriggers() {
    std::vector<TriggerPair> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        auto* b0 = static_cast<BodyBinding*>(m->getBody0()->getUserPointer());
        auto* b1 = static_cast<BodyBinding*>(m->getBody1()->getUserPointer());
        if (!b0 || !b1 || (!b0->trigger && !b1->trigger)) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Bullet keeps contact points for shapes that are near but still apart; only a
            // distance of zero or less counts as touching.
            if (pt.getDistance() > 0) continue;
            Collider* c0 = colliderAt(m->getBody0(), pt.m_index0);
            Collider* c1 = colliderAt(m->getBody1(), pt.m_index1);
            if (c0 && c1 && c0 != c1) now.push_back(makePair(c0, c1));
        }
    }
    // Several contact points can yield the same pair. Sorting brings the copies together for
    // `unique`, and the set operations below need sorted lists too.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(),
                          [](auto& a, auto& b) { return a.first == b.first && a.second == b.second; }),
              now.end());
    // If the last step had pairs A and B and this one has B and C, then A is gone, B is kept and C
    // is fresh.
    std::vector<TriggerPair> gone, fresh, kept;
    std::set_difference(pairs.begin(), pairs.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), pairs.begin(), pairs.end(), std::back_inserter(fresh));
    std::set_intersection(now.begin(), now.end(), pairs.begin(), pairs.end(), std::back_inserter(kept));
    // Stored before any call goes out, because exitPairsOf may change `pairs` during the calls.
    // The loops run over the local lists, which such a change leaves alone.
    pairs = now;
    // A call may switch colliders off, which ends their pairs at once: check before each call.
    auto present = [&](const TriggerPair& p) { return std::binary_search(pairs.begin(), pairs.end(), p); };
    for (auto& p : gone) call(p, Exit);
    for (auto& p : kept)
        if (present(p)) call(p, Stay);
    for (auto& p : fresh)
        if (present(p)) call(p, Enter);
}

void PhysicsWorld::Impl::exitPairsOf(long long id) {
    std::vector<TriggerPair> ended;
    // The predicate also copies each match into `ended`, since remove_if leaves unspecified values
    // in the tail.
    auto keep = std::remove_if(pairs.begin(), pairs.end(), [&](const TriggerPair& p) {
        if (p.first != id && p.second != id) return false;
        ended.push_back(p);
        return true;
    });
    pairs.erase(keep, pairs.end());
    // The pairs are already erased, so a call that leads back here for the same id does not send
    // their Exit again.
    for (auto& p : ended) call(p, Exit);
}

// Sends nothing once the world or scene is closing, or when either collider's reference is null.
void PhysicsWorld::Impl::call(const TriggerPair& p, int which) {
    if (closing || scene.closing()) return;
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return;
    tell(*a, *b, which);
    tell(*b, *a, which);
}

// In a compound body the contact's index is the child's number, so `parts` must keep the order of
// the compound's children. For a single shape the index is ignored: it may be a mesh triangle or
// -1.
Collider* PhysicsWorld::Impl::colliderAt(const btCollisionObject* o, int child) const {
    auto* b = static_cast<BodyBinding*>(o->getUserPointer());
    if (!b || b->parts.empty()) return nullptr;
    if (b->compound)
        return child >= 0 && child < int(b->parts.size()) ? b->parts[size_t(child)]->collider : nullptr;
    return b->parts[0]->collider;
}

}  // namespace tov
