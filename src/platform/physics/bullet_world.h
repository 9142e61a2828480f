#pragma once
// Inside the physics folder only: the Bullet objects behind the public components.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/physics.h"

namespace tov {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) {
    return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}
inline btTransform toBt(Vec3 p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

struct BodyBinding;

/// A registered collider: its shape, built for the scale its object had, and the body it is part of.
struct ColliderBinding {
    Collider* collider = nullptr;
    long long id = 0;  // registration order: a stable order for trigger calls
    /// A mesh's search tree, shared with every other mesh collider of the same triangles.
    std::shared_ptr<btOptimizedBvh> meshTree;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    Vec3 scale{1};
    /// Pose of the shape relative to its body's Bullet transform.
    btTransform local = btTransform::getIdentity();
    BodyBinding* body = nullptr;
    int child = -1;  // index in the body's compound, -1 when the body holds only this one
};

/// One Bullet body: a lone collider's, or a Rigidbody's holding all its solid colliders.
struct BodyBinding {
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    Object* object = nullptr;
    Rigidbody* rigidbody = nullptr;  // the owner when this is a Rigidbody's body
    Rigidbody* owner = nullptr;      // the Rigidbody it moves with (its own, or a trigger's)
    std::vector<ColliderBinding*> parts;
    /// The Bullet transform relative to the object's unscaled pose.
    btTransform offset = btTransform::getIdentity();
    unsigned long long version = 0;
    /// When the game last moved it (game seconds), and how fast that move went: a body going limp
    /// carries on at the speed its animation gave it.
    double poseTime = 0;
    btVector3 movedLinear{0, 0, 0}, movedAngular{0, 0, 0};
    long long id = 0;
    int layer = 0;  // the object's layer when it entered the world
    bool inWorld = false;
    bool dynamic = false;
    bool switched = false;  // became simulated this step: takes the bone's velocity
    bool trigger = false;
    bool mover = false;  // moved by the game or the simulation: triggers notice it
    bool controller = false;
};

/// A joint between two Rigidbodies, kept as frames in their objects so that it can be remade
/// whenever either body is rebuilt.
struct JointBinding {
    Ref<Rigidbody> a, b;
    RagdollJoint type = RagdollJoint::ConeTwist;
    btTransform frameA, frameB;                                  // in each object's unscaled space
    float swing1 = 0, swing2 = 0, twist = 0, low = 0, high = 0;  // radians
    bool on = true;                                              // off while its ragdoll is disabled
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* madeA = nullptr;
    btRigidBody* madeB = nullptr;
};

struct RagdollJoints {
    std::vector<JointBinding*> list;
};

/// The pair filter: layers, ignored pairs and what may meet what.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld::Impl* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct TriggerPair {
    long long first, second;  // binding ids, first < second
    Ref<Collider> a, b;
    bool operator<(const TriggerPair& o) const {
        return first != o.first ? first < o.first : second < o.second;
    }
};

/// Access to the private parts of the components, for this folder's code.
struct PhysicsInternals {
    static ColliderBinding*& of(Collider& c) { return c.binding_; }
    static ColliderBinding* of(const Collider& c) { return c.binding_; }
    static BodyBinding*& of(Rigidbody& r) { return r.binding_; }
    static BodyBinding* of(const Rigidbody& r) { return r.binding_; }
    static Vec3& pendingVelocity(Rigidbody& r) { return r.pendingVelocity_; }
    static Vec3& pendingAngular(Rigidbody& r) { return r.pendingAngular_; }
};

struct PhysicsWorld::Impl {
    explicit Impl(Scene& s);
    ~Impl();

    // Registration (bodies.cpp).
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addRigidbody(Rigidbody& r);
    void removeRigidbody(Rigidbody& r);
    void place(ColliderBinding& cb);
    void unplace(ColliderBinding& cb);
    void rebuild(BodyBinding& b);
    void insert(BodyBinding& b);
    void extract(BodyBinding& b);
    void destroyBody(BodyBinding* b);
    bool wantsDynamic(const BodyBinding& b) const;
    void reinsertAll();

    // Shapes (shapes.cpp).
    void buildShape(ColliderBinding& cb);
    btTransform objectPose(const Object& o) const;
    btTransform relativePose(const Object& body, const Collider& c) const;

    // Stepping (step.cpp).
    void step(float dt);
    void syncRigidbodies();
    /// Rebuilds what the game changed under the world: triggers made solid or back, layers.
    void refreshChanged();
    void setMode(BodyBinding& b, bool dynamic);
    void applySettings(BodyBinding& b);
    void pushPoses(float dt);
    void pushPose(BodyBinding& b, float dt);
    void letGo(BodyBinding& b);
    /// Wakes sleeping bodies in a world box, or around a body that is about to move or go.
    void wakeIn(btVector3 lo, btVector3 hi);
    void wakeAround(const BodyBinding& b);
    void writeBack();

    // Joints (joints.cpp).
    JointBinding* addJoint(Rigidbody& a, Rigidbody& b, const btTransform& frameA, const btTransform& frameB);
    void removeJoint(JointBinding* j);
    void refreshJoints();
    void dropJointsOf(const BodyBinding& b);

    // Triggers (triggers.cpp).
    void updateTriggers();
    void exitPairsOf(long long id);
    void call(const TriggerPair& p, int which);

    // Look-ups.
    Collider* colliderAt(const btCollisionObject* o, int child) const;
    bool layersCollide(int a, int b) const { return (layerMasks[a] >> b) & 1u; }
    bool ignored(const BodyBinding& a, const BodyBinding& b) const;
    bool ignoredPair(const Collider* a, const Collider* b) const;

    Scene& scene;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    Vec3 gravity{0, -9.81f, 0};

    std::vector<std::unique_ptr<BodyBinding>> bodies;  // in the order they were made
    std::vector<std::unique_ptr<ColliderBinding>> colliders;
    std::vector<std::unique_ptr<JointBinding>> joints;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignoredPairs;
    std::vector<TriggerPair> pairs;  // sorted
    uint32_t layerMasks[kLayerCount];
    long long nextId = 1;
    long long steps = 0;
    float lastStep = 0.02f;
    bool closing = false;
};

}  // namespace tov
