/*
 * Builds and edits triangle meshes in memory. Each mesh, copies included, draws a fresh id from a
 * shared atomic counter, and together with the version counters this tells a renderer which copy
 * is stale. The shape builders fill the arrays directly and finish by computing the bounds, which
 * do not follow later edits of the positions by themselves. Triangles are wound so that the cross
 * product of their edges points outward.
 */
#include "platform/render/mesh.h"

#include <atomic>

namespace tov {

namespace {
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id(nextMeshId++) {}

// The version and layout counters are not copied and start at 0 again, which is enough because the
// new id has no history. The list is written by hand, so a new data member must be added here or
// copies lose it.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      positions(o.positions),
      normals(o.normals),
      colors(o.colors),
      uvs(o.uvs),
      indices(o.indices),
      boneIndices(o.boneIndices),
      boneWeights(o.boneWeights),
      blendShapes(o.blendShapes),
      submeshes(o.submeshes),
      bounds(o.bounds),
      id(nextMeshId++) {}

int Mesh::blendShapeIndex(const std::string& shape) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shape) return int(i);
    return -1;
}

void Mesh::recalculateBounds() {
    // Starts from an empty box, so the bounds can shrink as well as grow.
    bounds = Bounds{};
    for (Vec3 p : positions) bounds.add(p);
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3{0});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Clockwise from the front in a left-handed space: (b - a) x (c - a) points out.
        Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // large triangles weigh more in the sum. Vertices shared by faces come out smooth; a hard
        // edge needs separate vertices.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = normalized(n);
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    auto base = uint32_t(positions.size());
    // Normals need the inverse transpose to stay perpendicular under uneven scaling: stretching x
    // by 2 turns the direction (1, 1, 0) into (0.5, 1, 0) before it is normalised. The transform
    // must be invertible.
    Mat3 turn = glm::transpose(glm::inverse(Mat3(transform)));
    bool hadColors = !colors.empty() || !other.colors.empty();
    bool hadUvs = !uvs.empty() || !other.uvs.empty();
    // If either mesh has colours, the earlier vertices are filled with the default so that the
    // array stays as long as positions; uvs work the same way.
    if (hadColors) colors.resize(positions.size(), Color{});
    if (hadUvs) uvs.resize(positions.size(), Vec2{0});
    for (int i = 0; i < other.vertexCount(); ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[size_t(i)], 1)));
        normals.push_back(other.normals.empty() ? kUp : normalized(turn * other.normals[size_t(i)]));
        if (hadColors) colors.push_back(other.colors.empty() ? Color{} : other.colors[size_t(i)]);
        if (hadUvs) uvs.push_back(other.uvs.empty() ? Vec2{0} : other.uvs[size_t(i)]);
    }
    // Moves the indices past the vertices already there: with 4 present, index 2 of the other mesh
    // becomes 6.
    for (uint32_t idx : other.indices) indices.push_back(base + idx);
    bounds.add(other.bounds.transformed(transform));
    touch();
}

MeshPtr boxMesh(Vec3 size, Color color) {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    Vec3 h = size * 0.5f;
    // Faces come in pairs per axis, even ones positive: f = 3 gives axis 1 and s = -1, the bottom.
    // Each has four vertices of its own, since corners shared between faces could not carry flat
    // normals.
    for (int f = 0; f < 6; ++f) {
        int axis = f / 2;
        float s = (f & 1) ? -1.0f : 1.0f;
        Vec3 n{0}, u{0}, v{0};
        n[axis] = s;
        u[(axis + 1) % 3] = 1;
        v[(axis + 2) % 3] = 1;
        if (s < 0) std::swap(u, v);  // keep every face clockwise from outside
        auto i = uint32_t(m->positions.size());
        for (int k = 0; k < 4; ++k) {
            float a = (k & 1) ? 1.0f : -1.0f, b = (k & 2) ? 1.0f : -1.0f;
            m->positions.push_back(h * (n + u * a + v * b));
            m->normals.push_back(n);
            m->colors.push_back(color);
            m->uvs.push_back({(k & 1) ? 1.0f : 0.0f, (k & 2) ? 1.0f : 0.0f});
        }
        m->indices.insert(m->indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
    }
    m->recalculateBounds();
    return m;
}

MeshPtr planeMesh(float size, int divisions, float tiles) {
    auto m = std::make_shared<Mesh>();
    m->name = "plane";
    int n = std::max(1, divisions);
    // n divisions need n + 1 points a side, so 2 divisions make 9 vertices and 8 triangles.
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            float u = float(x) / float(n), v = float(z) / float(n);
            m->positions.push_back({(u - 0.5f) * size, 0, (v - 0.5f) * size});
            m->normals.push_back(kUp);
            m->uvs.push_back({u * tiles, v * tiles});
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            auto i = uint32_t(z * (n + 1) + x), r = uint32_t(n + 1);
            m->indices.insert(m->indices.end(), {i, i + r, i + 1, i + 1, i + r, i + r + 1});
        }
    m->recalculateBounds();
    return m;
}

MeshPtr sphereMesh(float radius, int segments, int rings, Color color) {
    auto m = std::make_shared<Mesh>();
    m->name = "sphere";
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            float lat = kPi * float(r) / float(rings), lon = 2 * kPi * float(s) / float(segments);
            Vec3 n{std::sin(lat) * std::cos(lon), -std::cos(lat), std::sin(lat) * std::sin(lon)};
            m->positions.push_back(n * radius);
            m->normals.push_back(n);
            m->colors.push_back(color);
            m->uvs.push_back({float(s) / float(segments), float(r) / float(rings)});
        }
    auto row = uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t i = uint32_t(r) * row + uint32_t(s);
            m->indices.insert(m->indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    m->recalculateBounds();
    return m;
}

}  // namespace tov
