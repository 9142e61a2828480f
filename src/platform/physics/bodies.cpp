// Which Bullet body each collider is part of, and keeping those bodies in the world.

#include <algorithm>

#include "platform/log/log.h"
#include "platform/physics/bullet_world.h"

namespace tov {

using PI = PhysicsInternals;

namespace {

// Makes a massless body without a motion state; callers set its transform, and insert its mass.
// The user pointer leads from Bullet back to the binding, which must stay at one address: bodies
// holds unique_ptrs, so growing the list does not move it.
std::unique_ptr<btRigidBody> makeBullet(BodyBinding& b, btCollisionShape* shape) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape, btVector3(0, 0, 0));
    auto rb = std::make_unique<btRigidBody>(info);
    rb->setUserPointer(&b);
    return rb;
}

}  // namespace

void PhysicsWorld::Impl::addCollider(Collider& c) {
    if (PI::of(c)) return;
    auto cb = std::make_unique<ColliderBinding>();
    cb->collider = &c;
    cb->id = nextId++;
    buildShape(*cb);
    PI::of(c) = cb.get();
    ColliderBinding& ref = *cb;
    colliders.push_back(std::move(cb));
    place(ref);
}

void PhysicsWorld::Impl::removeCollider(Collider& c) {
    ColliderBinding* cb = PI::of(c);
    if (!cb) return;
    // Copied because the binding is gone by the time exitPairsOf needs it.
    long long id = cb->id;
    unplace(*cb);
    PI::of(c) = nullptr;
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](auto& p) { return p.get() == cb; });
    if (it != colliders.end()) colliders.erase(it);
    exitPairsOf(id);
}

void PhysicsWorld::Impl::place(ColliderBinding& cb) {
    Collider& c = *cb.collider;
    Rigidbody* rb = c.attachedBody();
    BodyBinding* owner = rb ? PI::of(*rb) : nullptr;
    bool controller = dynamic_cast<CharacterController*>(&c) != nullptr;
    // Solid colliders other than meshes become parts of their Rigidbody's one body. A trigger, a
    // controller or a mesh gets a body of its own below.
    if (owner && !c.isTrigger && !controller && c.shape() != ColliderShape::Mesh) {
        owner->parts.push_back(&cb);
        cb.body = owner;
        rebuild(*owner);
        return;
    }
    auto b = std::make_unique<BodyBinding>();
    b->object = &c.object();
    // Lets removeRigidbody find the separate bodies it has to place again; a controller's body is
    // left out of that.
    b->owner = controller ? nullptr : rb;
    b->parts = {&cb};
    b->trigger = c.isTrigger;
    b->controller = controller;
    b->mover = controller || rb;
    b->id = nextId++;
    b->offset = relativePose(c.object(), c);
    b->rb = makeBullet(*b, cb.shape.get());
    btTransform t = objectPose(c.object()) * b->offset;
    b->rb->setWorldTransform(t);
    // Bullet works out a kinematic body's velocity from the difference between these two
    // transforms; left unequal, the body would seem to leap.
    b->rb->setInterpolationWorldTransform(t);
    b->version = c.object().poseVersion();
    b->poseTime = scene.time().now;
    cb.body = b.get();
    cb.child = -1;
    cb.local = btTransform::getIdentity();
    BodyBinding& ref = *b;
    bodies.push_back(std::move(b));
    insert(ref);
}

void PhysicsWorld::Impl::unplace(ColliderBinding& cb) {
    BodyBinding* b = cb.body;
    if (!b) return;
    cb.body = nullptr;
    // A Rigidbody's body outlives its parts and is rebuilt without this one; a body made for a
    // single collider goes with it.
    if (b->rigidbody) {
        b->parts.erase(std::remove(b->parts.begin(), b->parts.end(), &cb), b->parts.end());
        rebuild(*b);
    } else {
        destroyBody(b);
    }
}

void PhysicsWorld::Impl::rebuild(BodyBinding& b) {
    extract(b);
    // The object's pose, with the old offset taken out again; it must be read before the offset
    // changes.
    btTransform before = b.rb->getWorldTransform() * b.offset.inverse();
    b.compound.reset();
    btCollisionShape* shape = b.empty.get();
    // A single part is used without a compound, its pose held in offset: a box 1 m above its
    // object gives an offset of 1 m up. With a second part the offset is identity and each part's
    // pose moves into local.
    if (b.parts.size() == 1) {
        ColliderBinding& p = *b.parts[0];
        p.child = -1;
        p.local = btTransform::getIdentity();
        b.offset = relativePose(*b.object, *p.collider);
        shape = p.shape.get();
    } else if (!b.parts.empty()) {
        b.compound = std::make_unique<btCompoundShape>(false, int(b.parts.size()));
        for (size_t i = 0; i < b.parts.size(); ++i) {
            ColliderBinding& p = *b.parts[i];
            p.child = int(i);
            p.local = relativePose(*b.object, *p.collider);
            b.compound->addChildShape(p.local, p.shape.get());
        }
        b.offset = btTransform::getIdentity();
        shape = b.compound.get();
    }
    b.rb->setCollisionShape(shape);
    // Without parts the offset has not changed, so before * offset is the transform the body
    // already had.
    btTransform t = (b.parts.empty() ? before : objectPose(*b.object)) * b.offset;
    b.rb->setWorldTransform(t);
    b.rb->setInterpolationWorldTransform(t);
    b.version = b.object->poseVersion();
    if (!b.parts.empty()) insert(b);
}

bool PhysicsWorld::Impl::wantsDynamic(const BodyBinding& b) const {
    const Rigidbody* r = b.rigidbody;
    return r && !r->isKinematic && !b.object->poseDriver() && !b.parts.empty() && r->mass > 0;
}

void PhysicsWorld::Impl::insert(BodyBinding& b) {
    if (b.inWorld) return;
    btRigidBody& rb = *b.rb;
    b.dynamic = wantsDynamic(b);
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (b.dynamic) {
        float mass = b.rigidbody->mass;
        btVector3 inertia(0, 0, 0);
        rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
        rb.setMassProps(mass, inertia);
        rb.setCollisionFlags(flags);
        // Fast and small (a thrown knife, a ball): swept between steps so that it cannot skip a wall.
        btVector3 lo, hi;
        rb.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        // Half the thinnest side: a body of 0.4 x 0.1 x 0.6 m gets a threshold of 0.05 m per step
        // and a swept sphere of 0.04 m radius, which fits inside it.
        float thinnest = float(std::min({half.x(), half.y(), half.z()}));
        rb.setCcdMotionThreshold(thinnest);
        rb.setCcdSweptSphereRadius(thinnest * 0.8f);
    } else {
        rb.setMassProps(0, btVector3(0, 0, 0));
        // Comes after setMassProps, which marks a massless body static; the flags set here replace
        // that, so a mover is kinematic alone.
        rb.setCollisionFlags(
            flags | (b.mover ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
        if (!b.mover) {
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    rb.updateInertiaTensor();
    b.layer = b.object->layer();
    // The groups are explicit: Bullet's defaults would keep static and kinematic bodies from
    // pairing with each other, so a static trigger would miss a kinematic mover.
    world.addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (b.dynamic) {
        // Forced, since a plain state change does not lift DISABLE_DEACTIVATION from a body that
        // was kinematic before.
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    } else if (b.mover) {
        rb.forceActivationState(DISABLE_DEACTIVATION);
    }
    b.inWorld = true;
    if (b.rigidbody) applySettings(b);
}

void PhysicsWorld::Impl::extract(BodyBinding& b) {
    if (!b.inWorld) return;
    dropJointsOf(b);
    if (!b.dynamic) wakeAround(b);  // what rested on it must notice it has gone
    world.removeRigidBody(b.rb.get());
    b.inWorld = false;
}

// Frees the binding, so pointers to it must be cleared beforehand, as unplace and removeRigidbody
// do.
void PhysicsWorld::Impl::destroyBody(BodyBinding* b) {
    extract(*b);
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == b; });
    if (it != bodies.end()) bodies.erase(it);
}

// The body starts with an empty shape and outside the world; the first part that place adds makes
// rebuild insert it.
void PhysicsWorld::Impl::addRigidbody(Rigidbody& r) {
    if (PI::of(r)) return;
    auto b = std::make_unique<BodyBinding>();
    b->object = &r.object();
    b->rigidbody = &r;
    b->owner = &r;
    b->mover = true;
    b->id = nextId++;
    b->empty = std::make_unique<btEmptyShape>();
    b->rb = makeBullet(*b, b->empty.get());
    btTransform t = objectPose(r.object());
    b->rb->setWorldTransform(t);
    b->rb->setInterpolationWorldTransform(t);
    b->rb->setLinearVelocity(toBt(PI::pendingVelocity(r)));
    b->rb->setAngularVelocity(toBt(PI::pendingAngular(r)));
    b->version = r.object().poseVersion();
    b->poseTime = scene.time().now;
    // Set before the loop below, because place looks the body up through it.
    PI::of(r) = b.get();
    bodies.push_back(std::move(b));
    // Colliders already in the world that now move with this body.
    for (Collider* c : r.object().getAllInChildren<Collider>()) {
        ColliderBinding* cb = PI::of(*c);
        if (cb && c->attachedBody() == &r) {
            unplace(*cb);
            place(*cb);
        }
    }
}

void PhysicsWorld::Impl::removeRigidbody(Rigidbody& r) {
    BodyBinding* b = PI::of(r);
    if (!b) return;
    // Saved while the body still exists; addRigidbody starts the next one from them.
    PI::pendingVelocity(r) = r.velocity();
    PI::pendingAngular(r) = r.angularVelocity();
    std::vector<ColliderBinding*> moved;
    for (auto& cb : colliders)
        if (cb->body && (cb->body == b || cb->body->owner == &r)) moved.push_back(cb.get());
    for (ColliderBinding* cb : moved) {
        if (cb->body == b) {
            // Only unlinked: unplace would rebuild the shared body for each part, and it is
            // destroyed below anyway.
            cb->body = nullptr;
        } else {
            unplace(*cb);
        }
    }
    b->parts.clear();
    // Cleared before the colliders are placed, or place would add them to the body just destroyed.
    PI::of(r) = nullptr;
    destroyBody(b);
    for (ColliderBinding* cb : moved) place(*cb);
}

// Makes insert read kind, mass and layer again. Joints are dropped on the way, as extract does;
// bodies outside the world stay out.
void PhysicsWorld::Impl::reinsertAll() {
    for (auto& b : bodies)
        if (b->inWorld) {
            extract(*b);
            insert(*b);
        }
}

}  // namespace tov
