// A ragdoll: the bones' bodies and colliders, and the joints between them.

#include <numeric>

#include "platform/log/log.h"
#include "platform/physics/bullet_world.h"

namespace tov {

namespace {

constexpr float kBoneDrag = 0.05f;         // fraction of speed lost per second
constexpr float kBoneAngularDrag = 0.85f;  // keeps limbs from spinning on
constexpr float kBoneRolling = 0.05f;      // round hands and heads do not roll about once down
constexpr float kBoneFriction = 0.8f;      // cloth on floors
// Joints hold a body that lies still with a tremble too small to see; below this it sleeps.
constexpr float kBoneSleepSpeed = 0.3f;  // m/s
constexpr float kBoneSleepSpin = 1.5f;   // radians a second

/// A frame at the bone's origin whose X (cone) or Z (hinge) axis is the joint's axis.
btTransform jointFrame(const RagdollBone& b) {
    // A zero axis cannot be aimed at, so the bone's Y takes its place.
    btVector3 axis = toBt(normalized(b.axis) == Vec3{0} ? Vec3{0, 1, 0} : normalized(b.axis));
    // Bullet's cone twist joint twists about its frame's X and its hinge turns about its frame's
    // Z, so a different axis is turned onto the joint's for each kind.
    btVector3 from = b.joint == RagdollJoint::Hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
    return btTransform(shortestArcQuat(from, axis), btVector3(0, 0, 0));
}

}  // namespace

// onDestroy clears joints_, so this frees the list only where onDestroy has not done so; deleting
// null does nothing.
Ragdoll::~Ragdoll() { delete joints_; }

void Ragdoll::onEnable() {
    build();
    // Enabling again reuses the joints. Making them afresh would take the current pose, perhaps a
    // fallen one, as the rest pose from which the limits are measured.
    if (joints_) {
        for (JointBinding* j : joints_->list) j->on = true;
        return;
    }
    // The joints' frames are taken once, from the pose the bones have now: their rest pose.
    joints_ = new RagdollJoints();
    auto& impl = physics().impl();
    for (size_t i = 0; i < bones.size(); ++i) {
        const RagdollBone& b = bones[i];
        // The root, a parent index outside the list and a bone marked None get no joint, nor does
        // a pair in which either body is missing.
        if (b.parent < 0 || b.parent >= int(bones.size()) || b.joint == RagdollJoint::None) continue;
        Rigidbody* child = body(int(i));
        Rigidbody* parent = body(b.parent);
        if (!child || !parent) continue;
        btTransform frameB = jointFrame(b);
        // The child's joint frame as seen from the parent, so both halves coincide in the world at
        // this moment. With unturned bones and the child 0.3 m above its parent, frameA's origin
        // is (0, 0.3, 0) while frameB's stays at zero.
        btTransform frameA =
            impl.objectPose(parent->object()).inverse() * impl.objectPose(child->object()) * frameB;
        JointBinding* j = impl.addJoint(*parent, *child, frameA, frameB);
        j->type = b.joint;
        // The bones give their limits in degrees and the joint takes radians: 30 becomes about
        // 0.52.
        j->swing1 = b.swing1 * kDeg2Rad;
        j->swing2 = b.swing2 * kDeg2Rad;
        j->twist = b.twist * kDeg2Rad;
        j->low = b.hingeLow * kDeg2Rad;
        j->high = b.hingeHigh * kDeg2Rad;
        joints_->list.push_back(j);
    }
}

void Ragdoll::onDisable() {
    if (!joints_) return;
    // All flags are cleared before the world refreshes its joints, so one refresh sees the whole
    // change. The bindings stay in the list for the next onEnable.
    for (JointBinding* j : joints_->list) j->on = false;
    if (auto* w = scene().findSystem<PhysicsWorld>()) w->impl().refreshJoints();
}

void Ragdoll::onDestroy() {
    if (!joints_) return;
    // The world may already be gone, so it is looked up and tested. The joints are removed from it
    // before the list that names them is deleted.
    if (auto* w = scene().findSystem<PhysicsWorld>())
        for (JointBinding* j : joints_->list) w->impl().removeJoint(j);
    delete joints_;
    joints_ = nullptr;
}

void Ragdoll::build() {
    if (built_) return;
    // Bodies and colliders are added once in the ragdoll's life; later enabling must not put a
    // second set on the bones.
    built_ = true;
    // Held back so that the parts wake with their sizes and masses set.
    scene().batch([this] { addParts(); });
}

void Ragdoll::addParts() {
    float shares = 0;
    for (auto& b : bones) shares += std::max(b.massShare, 0.0f);
    for (size_t i = 0; i < bones.size(); ++i) {
        const RagdollBone& b = bones[i];
        Object* o = b.bone.get();
        if (!o) {
            log::error("ragdoll on '{}': bone {} has no object", object().name(), i);
            // Empty entries keep bodies_ and colliders_ in step with bones, so one index serves
            // all three lists.
            bodies_.emplace_back();
            colliders_.emplace_back();
            continue;
        }
        Rigidbody& r = o->add<Rigidbody>();
        // Shares are relative and negative ones count as 0. With a mass of 60 and shares 1, 1 and
        // 2, the bones weigh 15, 15 and 30. If the shares add up to 0, the mass is split evenly.
        r.mass = shares > 0 ? mass * std::max(b.massShare, 0.0f) / shares : mass / float(bones.size());
        r.drag = kBoneDrag;
        r.angularDrag = kBoneAngularDrag;
        r.useGravity = gravity_;
        r.friction = kBoneFriction;
        r.rollingFriction = kBoneRolling;
        r.sleepSpeed = kBoneSleepSpeed;
        r.sleepSpin = kBoneSleepSpin;
        bodies_.emplace_back(&r);
        colliders_.emplace_back(&addShape(*o, b));
    }
}

Collider& Ragdoll::addShape(Object& bone, const RagdollBone& b) {
    switch (b.shape) {
        case RagdollShape::Box: {
            auto& c = bone.add<BoxCollider>();
            c.size = b.size;
            c.center = b.center;
            return c;
        }
        case RagdollShape::Sphere: {
            auto& c = bone.add<SphereCollider>();
            c.radius = b.radius;
            c.center = b.center;
            return c;
        }
        // The capsule also serves any value not listed above, so a collider is returned on every
        // path.
        default: {
            auto& c = bone.add<CapsuleCollider>();
            c.radius = b.radius;
            c.height = b.length;
            c.direction = b.direction;
            c.center = b.center;
            return c;
        }
    }
}

// The range is that of the bodies made, not of the bones listed: before build() every index gives
// null, as does a bone without an object.
Rigidbody* Ragdoll::body(int index) const {
    return index >= 0 && index < int(bodies_.size()) ? bodies_[size_t(index)].get() : nullptr;
}

Collider* Ragdoll::collider(int index) const {
    return index >= 0 && index < int(colliders_.size()) ? colliders_[size_t(index)].get() : nullptr;
}

int Ragdoll::indexOf(const Object& bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].bone.get() == &bone) return int(i);
    return -1;
}

// Only the kinematic flag is switched. A body also needs its other conditions met before
// simulated() turns true.
void Ragdoll::setSimulated(bool on) {
    for (auto& r : bodies_)
        if (r) r->isKinematic = !on;
}

bool Ragdoll::simulated() const {
    for (auto& r : bodies_)
        if (r && r->simulated()) return true;
    return false;
}

void Ragdoll::setGravity(bool on) {
    // Remembered so that bodies made later by addParts start with the same setting.
    gravity_ = on;
    for (auto& r : bodies_)
        if (r) {
            r->useGravity = on;
            // A sleeping body is not moved by the solver, so without waking it the change would
            // not show until something touched it.
            r->wakeUp();
        }
}

void Ragdoll::pull(int index, Vec3 anchor, float maxSpeed) {
    Rigidbody* r = body(index);
    if (!r) return;
    // With a step of 0.02 s, a gap of 0.1 m asks for 5 m/s, which is under the default limit. A
    // gap of 0.5 m asks for 25 m/s and is scaled to 8 with its direction kept.
    Vec3 v = (anchor - r->object().position()) / time().physicsStep;
    float speed = length(v);
    if (speed > maxSpeed) v *= maxSpeed / speed;
    r->setVelocity(v);
}

float Ragdoll::worstJointGap() const {
    if (!joints_) return 0;
    auto& impl = physics().impl();
    float worst = 0;
    for (JointBinding* j : joints_->list) {
        if (!j->a || !j->b) continue;
        // The joint's point is placed in the world twice, through each body's object. The two
        // agree when the joint is made, so any distance between them is drift.
        btVector3 pa = impl.objectPose(j->a->object()) * j->frameA.getOrigin();
        btVector3 pb = impl.objectPose(j->b->object()) * j->frameB.getOrigin();
        worst = std::max(worst, float((pa - pb).length()));
    }
    return worst;
}

}  // namespace tov
