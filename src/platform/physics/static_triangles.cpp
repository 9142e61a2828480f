// The ground a navigation mesh is baked from: the static colliders as triangles in world space.

#include "platform/physics/bullet_world.h"

namespace tov {

namespace {

// Both lists are references, so points and triangles are appended to the caller's vectors. `add`
// carries a point through `at` and returns its index, which also counts vertices that were there
// before.
struct Sink {
    std::vector<Vec3>& vertices;
    std::vector<int>& indices;
    btTransform at;

    int add(btVector3 local) {
        vertices.push_back(toVec(at * local));
        return int(vertices.size()) - 1;
    }
    void tri(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void quad(int a, int b, int c, int d) {
        tri(a, b, c);
        tri(a, c, d);
    }
};

void box(Sink& s, btVector3 h) {
    int base = int(s.vertices.size());
    // Bits 0, 1 and 2 of the corner number choose the positive side in x, y and z: corner 5
    // (binary 101) is +x, -y, +z.
    for (int k = 0; k < 8; ++k)
        s.add(btVector3(k & 1 ? h.x() : -h.x(), k & 2 ? h.y() : -h.y(), k & 4 ? h.z() : -h.z()));
    // Faces run counter-clockwise seen from outside: 4, 5, 7 goes along +x, then +y, so its normal
    // points to +z. Another order would turn the face over.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (auto& f : faces) s.quad(base + f[0], base + f[1], base + f[2], base + f[3]);
}

/// An eight-sided prism around a capsule or sphere: close enough for walkable ground.
void prism(Sink& s, float radius, float halfHeight, int up) {
    constexpr int kSides = 8;
    // Taken in cyclic order, a cross b points along `up`, so the windings below face outward
    // whichever axis is up.
    int a = (up + 1) % 3, b = (up + 2) % 3;
    int base = int(s.vertices.size());
    for (int i = 0; i < kSides; ++i) {
        float t = 2 * kPi * float(i) / kSides;
        for (float end : {-1.0f, 1.0f}) {
            btVector3 p(0, 0, 0);
            p[a] = radius * std::cos(t);
            p[b] = radius * std::sin(t);
            // Round ends become flat caps at full height: half height 0.5 and radius 0.3 reach 0.8
            // each way.
            p[up] = end * (halfHeight + radius);
            s.add(p);
        }
    }
    for (int i = 0; i < kSides; ++i) {
        int j = (i + 1) % kSides;
        s.quad(base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
        // Each cap is a fan from corner 0. The two sides touching that corner would give empty
        // triangles, so i runs from 1 to 6.
        if (i > 0 && j > 0) {
            s.tri(base, base + 2 * j, base + 2 * i);
            s.tri(base + 1, base + 2 * i + 1, base + 2 * j + 1);
        }
    }
}

void mesh(Sink& s, const ColliderBinding& cb) {
    int base = int(s.vertices.size());
    for (size_t i = 0; i + 2 < cb.meshVertices.size(); i += 3)
        s.add(btVector3(cb.meshVertices[i], cb.meshVertices[i + 1], cb.meshVertices[i + 2]));
    // The mesh counts its vertices from 0; with 8 already in the list, its index 2 becomes 10.
    for (int i : cb.meshIndices) s.indices.push_back(base + i);
}

}  // namespace

void PhysicsWorld::collectStaticTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices,
                                          uint32_t layerMask) const {
    for (auto& b : impl_->bodies) {
        // pushPose turns solid scenery that the game moves into a mover, so from then on it is
        // left out here.
        if (!b->inWorld || b->rigidbody || b->mover || b->trigger || b->parts.empty()) continue;
        const ColliderBinding& cb = *b->parts[0];
        if (!((layerMask >> cb.collider->layer()) & 1u)) continue;
        Sink s{vertices, indices, b->rb->getWorldTransform() * cb.local};
        const btCollisionShape* shape = cb.shape.get();
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                box(s, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                prism(s, static_cast<const btSphereShape*>(shape)->getRadius(), 0, 1);
                break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* c = static_cast<const btCapsuleShape*>(shape);
                prism(s, c->getRadius(), c->getHalfHeight(), c->getUpAxis());
                break;
            }
            case TRIANGLE_MESH_SHAPE_PROXYTYPE:
                mesh(s, cb);
                break;
            // Other shapes add no triangles and give no message.
            default:
                break;
        }
    }
}

}  // namespace tov
