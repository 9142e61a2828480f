#pragma once
// A mesh as the processor holds it: the shapes that content builds in code. The renderer copies
// it to the graphics card the first time it is drawn, and again after touch().

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/bounds.h"

namespace tov {

/// Offsets of positions and normals that a weight mixes into the mesh (a face's expression).
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;  ///< per vertex, metres; empty or the vertex count
    std::vector<Vec3> normals;    ///< per vertex; may be empty
};

class Mesh {
public:
    Mesh();
    /// A copy is a new mesh with an id of its own.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    std::string name;
    std::vector<Vec3> positions;  ///< metres, in the object's space
    std::vector<Vec3> normals;
    /// Multiply the surface colour; scenery bakes its darkening where surfaces meet into them.
    /// Empty means white.
    std::vector<Color> colors;
    std::vector<Vec2> uvs;          ///< empty means 0, 0
    std::vector<uint32_t> indices;  ///< triangles, clockwise seen from the front
    /// Skinning: up to four bones per vertex and their weights (summing to 1). Empty when rigid.
    std::vector<std::array<uint8_t, 4>> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<BlendShape> blendShapes;
    /// Ranges of `indices` drawn each with its own material; empty means one range of all.
    struct SubMesh {
        uint32_t start = 0, count = 0;
    };
    std::vector<SubMesh> submeshes;
    Bounds bounds;

    int vertexCount() const { return int(positions.size()); }
    int triangleCount() const { return int(indices.size() / 3); }
    bool skinned() const { return !boneIndices.empty(); }
    /// The index of the blend shape with this name, or -1.
    int blendShapeIndex(const std::string& shape) const;

    void recalculateBounds();
    /// Area-weighted normals from the triangles.
    void recalculateNormals();
    /// Appends another mesh carried by a transform (colours and uvs kept, skinning dropped).
    void append(const Mesh& other, const Mat4& transform);
    /// Marks the data changed, so that the graphics card's copy is refreshed.
    void touch() {
        ++version;
        ++layout;
    }
    /// Marks only the vertices' values changed (their count, the triangles and which vertices lie
    /// together are as before): the card's copy is refreshed in place, much more cheaply. A mesh
    /// reshaped every frame, such as the sea, says this.
    void touchVertices() { ++version; }

    /// Unique among meshes; the renderer keys its copies by it.
    const uint64_t id;
    uint32_t version = 0;
    uint32_t layout = 0;  ///< counts the changes beyond the vertices' values
};
using MeshPtr = std::shared_ptr<Mesh>;

/// A box of the given size centred on the origin, with flat normals and the colour in its vertices.
MeshPtr boxMesh(Vec3 size, Color color = {1, 1, 1, 1});
/// A flat square on the XZ plane facing up, `size` metres a side, uvs 0..1 (times `tiles`).
MeshPtr planeMesh(float size, int divisions = 1, float tiles = 1);
/// A UV sphere, `radius` metres, with smooth normals.
MeshPtr sphereMesh(float radius, int segments = 16, int rings = 12, Color color = {1, 1, 1, 1});

}  // namespace tov
