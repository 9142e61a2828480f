#pragma once
// Shapes that take part in collisions, queries and triggers. A collider on an object without a
// Rigidbody is static scenery; with one (on the object or a parent) it moves with that body.

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace tov {

class Rigidbody;
struct ColliderBinding;

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
public:
    ~Collider() override;

    /// Lets others pass through and reports them to onTrigger hooks instead.
    bool isTrigger = false;
    /// Offset of the shape's centre from the object's origin, in the object's local space, metres.
    Vec3 center{0};

    virtual ColliderShape shape() const = 0;
    /// The Rigidbody this collider moves with (on its object or a parent), or null.
    Rigidbody* attachedBody() const;
    /// The object's collision layer, 0..31.
    int layer() const;
    /// Whether the physics world holds this collider now (enabled on an active object).
    bool registered() const { return binding_ != nullptr; }
    /// Rebuilds the shape after its fields changed while it was in the world.
    void refresh();
    /// World-space bounds of the shape as the physics world sees it; zero when not registered.
    void bounds(Vec3& lo, Vec3& hi) const;
    /// Whether a world point lies inside the shape (never for meshes, which have no inside).
    bool contains(Vec3 point) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsInternals;
    ColliderBinding* binding_ = nullptr;
};

class BoxCollider : public Collider {
public:
    /// Full edge lengths along the object's local axes, metres.
    Vec3 size{1};
    ColliderShape shape() const override { return ColliderShape::Box; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< metres
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;  ///< metres
    /// End to end, caps included, metres.
    float height = 2;
    /// The local axis it lies along: 0 X, 1 Y, 2 Z.
    int direction = 1;
    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

/// A static soup of triangles in the object's local space (walls, floors, stairs of a room).
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    /// Three per triangle.
    std::vector<int> indices;
    ColliderShape shape() const override { return ColliderShape::Mesh; }

    /// Builds now, on the calling thread, the search tree a mesh collider of these triangles on an
    /// object of scale 1 needs, so that one enabled later finds it made. Trees are kept for the run
    /// by their triangles: a level built the same way again (the school, every morning) reuses them.
    static void prepare(const std::vector<Vec3>& vertices, const std::vector<int>& indices);
};

}  // namespace tov
