// Bullet shapes from the colliders' fields, sized for their objects' scale.

#include <algorithm>
#include <deque>
#include <future>
#include <mutex>

#include "platform/log/log.h"
#include "platform/physics/bullet_world.h"

namespace tov {

namespace {

constexpr float kMinSize = 0.001f;  // metres: no shape thinner than a millimetre

// ---- Search trees of triangle meshes, kept by their triangles ----------------------------------
// A tree costs a tenth of a second for the school's floors and walls, and the school is built again,
// the same, every morning: trees are kept for the run, and may be built ahead on another thread.

using TreePtr = std::shared_ptr<btOptimizedBvh>;

// One remembered mesh. The vertices and indices are kept whole so that a match can be confirmed
// exactly; the hash only rules out most others quickly. The future lets an entry be listed while
// its tree is still being built.
struct KeptTree {
    std::vector<float> vertices;
    std::vector<int> indices;
    uint64_t hash = 0;
    std::shared_future<TreePtr> tree;
};
constexpr size_t kKeptTrees = 32;
// Guards the list below, which several threads may search. It is not held while a tree is built or
// waited for.
std::mutex treeLock;
std::deque<KeptTree> trees;  // the latest first

uint64_t hashOf(const std::vector<float>& vertices, const std::vector<int>& indices) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, size_t bytes) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(vertices.data(), vertices.size() * sizeof(float));
    mix(indices.data(), indices.size() * sizeof(int));
    return h;
}

/// The tree Bullet would build for a mesh shape of these triangles, over the same bounds.
TreePtr buildTree(const std::vector<float>& vertices, const std::vector<int>& indices) {
    btTriangleIndexVertexArray mesh(int(indices.size() / 3), const_cast<int*>(indices.data()),
                                    int(3 * sizeof(int)), int(vertices.size() / 3),
                                    const_cast<float*>(vertices.data()), int(3 * sizeof(float)));
    // Told not to build a tree of its own; it is here only to work out the bounds that the tree is
    // built over.
    btBvhTriangleMeshShape bounds(&mesh, true, false);
    void* memory = btAlignedAlloc(sizeof(btOptimizedBvh), 16);
    auto* tree = new (memory) btOptimizedBvh();
    tree->build(&mesh, true, bounds.getLocalAabbMin(), bounds.getLocalAabbMax());
    // Memory from Bullet's aligned allocator with an object constructed in place cannot go through
    // plain delete, so the destructor and the matching free are called by hand.
    return TreePtr(tree, [](btOptimizedBvh* t) {
        t->~btOptimizedBvh();
        btAlignedFree(t);
    });
}

/// The kept tree of these triangles, waiting for it if another thread is building it, or built now.
TreePtr treeFor(const std::vector<float>& vertices, const std::vector<int>& indices) {
    uint64_t hash = hashOf(vertices, indices);
    std::promise<TreePtr> building;
    std::shared_future<TreePtr> tree;
    bool mine = false;
    {
        std::lock_guard<std::mutex> hold(treeLock);
        for (auto it = trees.begin(); it != trees.end(); ++it)
            if (it->hash == hash && it->indices == indices && it->vertices == vertices) {
                // Copied before the rotation, after which the iterator refers to a different
                // entry. The rotation moves the match to the front: from A, B, C a match on C
                // gives C, A, B.
                tree = it->tree;
                std::rotate(trees.begin(), it, it + 1);
                break;
            }
        if (!tree.valid()) {
            mine = true;
            tree = building.get_future().share();
            // Listed before it is built, so a second thread asking for the same triangles finds
            // this entry and waits instead of building the tree again.
            trees.push_front({vertices, indices, hash, tree});
            // The entry unused for longest is dropped. Its tree lives on while a collider still
            // holds the shared pointer, and threads waiting for it have their own copy of the
            // future.
            if (trees.size() > kKeptTrees) trees.pop_back();
        }
    }
    // Built after the lock is released, so lookups of other meshes need not wait. The thread that
    // added the entry must fulfil the promise, as others may be blocked on it.
    if (mine) building.set_value(buildTree(vertices, indices));
    return tree.get();
}
constexpr float kMeshMargin = 0.01f;

float maxOf(float a, float b) { return std::max(std::max(a, b), kMinSize); }

std::unique_ptr<btCollisionShape> capsule(float radius, float height, int direction) {
    // Height includes both caps, while Bullet wants only the part between their centres. A radius
    // of 0.3 and a height of 1.8 leave 1.2; a height below twice the radius gives 0, a sphere.
    float cylinder = std::max(height - 2 * radius, 0.0f);
    switch (direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

std::unique_ptr<btCollisionShape> capsuleFor(const Collider& c, Vec3 s) {
    // Both kinds of collider arrive here as capsules. The controller must be singled out first,
    // because the cast further down takes whatever remains for a CapsuleCollider. A controller
    // always stands along Y.
    if (auto* cc = dynamic_cast<const CharacterController*>(&c)) {
        float r = maxOf(cc->radius * std::max(s.x, s.z), kMinSize);
        return capsule(r, std::max(cc->height * s.y, 2 * r), 1);
    }
    auto& cap = static_cast<const CapsuleCollider&>(c);
    // Clamped because the direction also picks a component of the scale, which has only the
    // indices 0 to 2.
    int d = std::clamp(cap.direction, 0, 2);
    float along = s[d];
    // The larger of the two scales across the axis keeps the section round. At scale (1, 2, 1.5)
    // along Y, a radius of 0.3 becomes 0.45 and a height of 1 becomes 2.
    float across = d == 1 ? std::max(s.x, s.z) : d == 0 ? std::max(s.y, s.z) : std::max(s.x, s.y);
    float r = maxOf(cap.radius * across, kMinSize);
    return capsule(r, std::max(cap.height * along, 2 * r), d);
}

}  // namespace

// Makes the shape for one collider with the object's scale worked into its measurements, and
// records that scale in the binding. The collider's offset is not included; relativePose supplies
// it.
void PhysicsWorld::Impl::buildShape(ColliderBinding& cb) {
    const Collider& c = *cb.collider;
    // Mirrored objects have negative scales, which would give negative sizes, so only the
    // magnitudes are used.
    Vec3 s = glm::abs(c.object().lossyScale());
    cb.scale = s;
    cb.mesh.reset();
    switch (c.shape()) {
        case ColliderShape::Box: {
            // Bullet takes half extents, hence the 0.5. Each is kept at kMinSize or more, so a
            // flat box still has some thickness.
            Vec3 half = glm::max(static_cast<const BoxCollider&>(c).size * s * 0.5f, Vec3{kMinSize});
            cb.shape = std::make_unique<btBoxShape>(toBt(half));
            break;
        }
        case ColliderShape::Sphere: {
            // A sphere cannot be stretched, so the largest of the three scales sets its radius.
            float r = static_cast<const SphereCollider&>(c).radius * std::max({s.x, s.y, s.z});
            cb.shape = std::make_unique<btSphereShape>(std::max(r, kMinSize));
            break;
        }
        case ColliderShape::Capsule:
            cb.shape = capsuleFor(c, s);
            break;
        case ColliderShape::Mesh: {
            auto& m = static_cast<const MeshCollider&>(c);
            cb.meshVertices.clear();
            for (Vec3 v : m.vertices) {
                Vec3 p = v * s;
                cb.meshVertices.insert(cb.meshVertices.end(), {p.x, p.y, p.z});
            }
            cb.meshIndices = m.indices;
            // Drops an incomplete last triangle: 8 indices become 6.
            cb.meshIndices.resize(cb.meshIndices.size() / 3 * 3);
            bool valid = !cb.meshIndices.empty();
            // A single index outside the vertices rejects the whole mesh, since Bullet would read
            // beyond the array.
            for (int i : cb.meshIndices) valid = valid && i >= 0 && i < int(m.vertices.size());
            if (!valid) {
                log::error("mesh collider on '{}' has no valid triangles", c.object().name());
                // One triangle with all corners at the origin stands in, so the collider still
                // gets a shape and the code below needs no special case.
                cb.meshVertices = {0, 0, 0, 0, 0, 0, 0, 0, 0};
                cb.meshIndices = {0, 1, 2};
            }
            // Bullet keeps pointers into these two vectors and copies nothing, so they must not be
            // resized or refilled while the shape is in use.
            cb.mesh = std::make_unique<btTriangleIndexVertexArray>(
                int(cb.meshIndices.size() / 3), cb.meshIndices.data(), int(3 * sizeof(int)),
                int(cb.meshVertices.size() / 3), cb.meshVertices.data(), int(3 * sizeof(float)));
            auto tri = std::make_unique<btBvhTriangleMeshShape>(cb.mesh.get(), true, false);
            cb.meshTree = treeFor(cb.meshVertices, cb.meshIndices);
            // The shape uses the tree without owning it; cb.meshTree keeps it alive. The tree
            // refers to triangles by index, so one tree can serve several colliders with identical
            // triangles.
            tri->setOptimizedBvh(cb.meshTree.get());
            tri->setMargin(kMeshMargin);
            cb.shape = std::move(tri);
            break;
        }
    }
}

btTransform PhysicsWorld::Impl::objectPose(const Object& o) const { return toBt(o.position(), o.rotation()); }

btTransform PhysicsWorld::Impl::relativePose(const Object& body, const Collider& c) const {
    const Object& o = c.object();
    // transformPoint applies the object's scale to the centre, as buildShape does to the sizes.
    // The result is then expressed in the body's frame, so a collider on a child object moves
    // rigidly with the body.
    btTransform shapeWorld = toBt(o.transformPoint(c.center), o.rotation());
    return objectPose(body).inverse() * shapeWorld;
}

// Fills the kept trees ahead of time. A later buildShape with the same data finds the tree by
// content, so no handle is returned.
void MeshCollider::prepare(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
    // The same floats and triangles a collider on an object of scale 1 hands to its shape.
    std::vector<float> floats;
    floats.reserve(vertices.size() * 3);
    for (Vec3 v : vertices) floats.insert(floats.end(), {v.x, v.y, v.z});
    // Trimmed to whole triangles just as buildShape does; otherwise the lists would differ and the
    // prepared tree would not be found.
    std::vector<int> whole(indices.begin(), indices.begin() + ptrdiff_t(indices.size() / 3 * 3));
    if (whole.empty()) return;
    for (int i : whole)
        if (i < 0 || i >= int(vertices.size())) return;
    treeFor(floats, whole);
}

}  // namespace tov
