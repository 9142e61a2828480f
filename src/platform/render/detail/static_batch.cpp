#include "platform/render/detail/static_batch.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/scene/object.h"

namespace tov {

namespace {
enum Kind { kFine, kNormal, kLarge };
// A piece no larger than this (metres) is a detail: a handle, a book, a pencil.
constexpr float kFineSize = 0.5f;
// A triangle at least this large (square metres) of an opaque surface hides what is behind it.
constexpr float kOccluderArea = 0.3f;

bool canOcclude(const Material& m) {
    return !m.transparent && !(m.hasFloat("alphaCutoff") && m.getFloat("alphaCutoff") > 0);
}

// One mesh's vertices carried into the world once, shared by every cell its triangles fall in.
struct WorldVertices {
    std::vector<Vec3> positions, normals;
    WorldVertices(const Mesh& in, const Mat4& world) {
        Mat3 turn = glm::transpose(glm::inverse(Mat3(world)));
        positions.reserve(in.positions.size());
        normals.reserve(in.positions.size());
        for (size_t v = 0; v < in.positions.size(); ++v) {
            positions.push_back(Vec3(world * Vec4(in.positions[v], 1)));
            normals.push_back(v < in.normals.size() ? normalized(turn * in.normals[v]) : kUp);
        }
    }
};

// The size of the piece each vertex belongs to: the triangles joined by shared corners, or by
// corners at the same place, as a builder leaves a box or a disc. A small piece is a detail however
// the builder merged it with the rest.
std::vector<float> pieceSizes(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices) {
    std::vector<uint32_t> parent(positions.size());
    for (uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
    auto root = [&](uint32_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    auto join = [&](uint32_t a, uint32_t b) {
        a = root(a), b = root(b);
        if (a != b) parent[std::max(a, b)] = std::min(a, b);
    };
    std::unordered_map<uint64_t, uint32_t> at;  // a millimetre grid: corners that coincide
    at.reserve(positions.size());
    for (uint32_t v = 0; v < positions.size(); ++v) {
        glm::i64vec3 q = glm::i64vec3(glm::round(positions[v] * 1000.0f)) & int64_t(0x1fffff);
        uint64_t key = uint64_t(q.x) | uint64_t(q.y) << 21 | uint64_t(q.z) << 42;
        auto [it, fresh] = at.emplace(key, v);
        if (!fresh) join(v, it->second);
    }
    for (size_t k = 0; k + 3 <= indices.size(); k += 3) {
        if (indices[k] >= positions.size() || indices[k + 1] >= positions.size() ||
            indices[k + 2] >= positions.size())
            continue;
        join(indices[k], indices[k + 1]);
        join(indices[k], indices[k + 2]);
    }
    std::vector<Bounds> boxes(positions.size());
    for (uint32_t v = 0; v < positions.size(); ++v) boxes[root(v)].add(positions[v]);
    std::vector<float> sizes(positions.size());
    for (uint32_t v = 0; v < positions.size(); ++v) {
        Vec3 s = boxes[root(v)].size();
        sizes[v] = std::max({s.x, s.y, s.z});
    }
    return sizes;
}
}  // namespace

bool StaticBatches::refresh(const std::vector<MeshRenderer*>& statics, Vec2 cell, GpuContext& gpu) {
    std::vector<const void*> sig;
    sig.reserve(statics.size() * 2);
    for (MeshRenderer* r : statics) {
        sig.push_back(r);
        sig.push_back(r->mesh.get());
    }
    if (sig == signature_) return false;
    signature_ = std::move(sig);
    rebuild(statics, cell);
    for (Group& g : groups_) {
        if (!gpu.mesh(g.mesh)) continue;
        Mesh& m = *g.mesh;
        gpu.letGo(m.positions.capacity() * sizeof(Vec3) + m.normals.capacity() * sizeof(Vec3) +
                  m.colors.capacity() * sizeof(Color) + m.uvs.capacity() * sizeof(Vec2) +
                  m.indices.capacity() * sizeof(uint32_t));
        // Swapped with empty ones: assigning `{}` would keep their memory.
        std::vector<Vec3>().swap(m.positions);
        std::vector<Vec3>().swap(m.normals);
        std::vector<Color>().swap(m.colors);
        std::vector<Vec2>().swap(m.uvs);
        std::vector<uint32_t>().swap(m.indices);
    }
    return true;
}

namespace {
// Spreads a cell's column and row over alternate bits, so that sorting by it keeps neighbours close.
uint64_t interleaved(int x, int z) {
    uint64_t out = 0, ux = uint32_t(x + (1 << 15)), uz = uint32_t(z + (1 << 15));
    for (int bit = 0; bit < 16; ++bit)
        out |= ((ux >> bit) & 1u) << (2 * bit) | ((uz >> bit) & 1u) << (2 * bit + 1);
    return out;
}

void append(Mesh& out, const Mesh& in) {
    auto base = uint32_t(out.positions.size());
    out.positions.insert(out.positions.end(), in.positions.begin(), in.positions.end());
    out.normals.insert(out.normals.end(), in.normals.begin(), in.normals.end());
    out.colors.insert(out.colors.end(), in.colors.begin(), in.colors.end());
    out.uvs.insert(out.uvs.end(), in.uvs.begin(), in.uvs.end());
    for (uint32_t i : in.indices) out.indices.push_back(base + i);
}
}  // namespace

void StaticBatches::rebuild(const std::vector<MeshRenderer*>& statics, Vec2 cellSize) {
    groups_.clear();
    occluders_.clear();
    members_.clear();
    // A building is often one mesh; its triangles go to the cell their middle lies in, so that the
    // cells out of view drop out however the scenery was put together. Triangles larger than a cell
    // (floors, long walls) go to a cell of their own kind, so that the box around the many small
    // things of a room stays the size of the room.
    struct Piece {
        size_t group;
        std::tuple<int, uint64_t, int> order;  // band, then cells near each other, then kind
        std::unique_ptr<Mesh> mesh;
    };
    std::vector<Piece> pieces;
    using GroupKey = std::tuple<const Material*, int, bool, bool, bool>;
    std::map<GroupKey, size_t> groupIndex;
    std::map<std::tuple<size_t, int, int, int, int>, size_t> pieceIndex;
    float cell = std::max(cellSize.x, 1.0f), band = cellSize.y > 0 ? cellSize.y : 1e9f;
    std::unordered_map<uint64_t, uint32_t> remap;  // (piece, source vertex) -> its vertex
    std::map<std::tuple<int, bool, int, int, int>, size_t> occluderIndex;  // (layer, sides, cell) -> chunk
    for (MeshRenderer* r : statics) {
        const Mesh& m = *r->mesh;
        WorldVertices world(m, r->object().worldMatrix());
        std::vector<float> sizes = pieceSizes(world.positions, m.indices);
        remap.clear();
        std::vector<Mesh::SubMesh> ranges = m.submeshes;
        if (ranges.empty()) ranges.push_back({0, uint32_t(m.indices.size())});
        for (size_t s = 0; s < ranges.size(); ++s) {
            Material* mat = r->material(int(s));
            if (!mat) continue;
            bool occludes = canOcclude(*mat);
            uint32_t end = std::min<uint32_t>(ranges[s].start + ranges[s].count, uint32_t(m.indices.size()));
            for (uint32_t k = ranges[s].start; k + 3 <= end; k += 3) {
                const uint32_t tri[3] = {m.indices[k], m.indices[k + 1], m.indices[k + 2]};
                if (tri[0] >= world.positions.size() || tri[1] >= world.positions.size() ||
                    tri[2] >= world.positions.size())
                    continue;
                const Vec3 &a = world.positions[tri[0]], &b = world.positions[tri[1]],
                           &c = world.positions[tri[2]];
                Vec3 mid = (a + b + c) / 3.0f;
                Vec3 reach = glm::max(glm::max(a, b), c) - glm::min(glm::min(a, b), c);
                int kind = std::max(reach.x, reach.z) > cell || reach.y > band ? kLarge
                           : sizes[tri[0]] < kFineSize                         ? kFine
                                                                               : kNormal;
                // A hair above the floor, so that a floor's own triangles are in the band they carry.
                int cx = int(std::floor(mid.x / cell)), cy = int(std::floor((mid.y + 0.05f) / band)),
                    cz = int(std::floor(mid.z / cell));
                if (occludes && glm::length(glm::cross(b - a, c - a)) * 0.5f >= kOccluderArea) {
                    auto [o, fresh] = occluderIndex.emplace(
                        std::tuple{r->object().layer(), mat->doubleSided, cx, cy, cz}, occluders_.size());
                    if (fresh) occluders_.push_back({{}, r->object().layer(), mat->doubleSided, {}});
                    OccluderChunk& chunk = occluders_[o->second];
                    chunk.corners.insert(chunk.corners.end(), {a, b, c});
                    chunk.bounds.add(a), chunk.bounds.add(b), chunk.bounds.add(c);
                }
                GroupKey gk{mat, r->object().layer(), r->castShadows, r->receiveShadows, kind == kFine};
                auto [g, newGroup] = groupIndex.emplace(gk, groups_.size());
                if (newGroup) {
                    Group group;
                    group.material = r->materials[std::min(s, r->materials.size() - 1)];
                    group.layer = r->object().layer();
                    group.castShadows = r->castShadows, group.receiveShadows = r->receiveShadows;
                    group.fine = kind == kFine;
                    groups_.push_back(std::move(group));
                }
                auto [it, fresh] = pieceIndex.emplace(std::tuple{g->second, cx, cy, cz, kind}, pieces.size());
                if (fresh)
                    pieces.push_back({g->second, {cy, interleaved(cx, cz), kind}, std::make_unique<Mesh>()});
                size_t pi = it->second;
                Mesh& out = *pieces[pi].mesh;
                for (uint32_t v : tri) {
                    auto [at, added] =
                        remap.emplace((uint64_t(pi) << 32) | v, uint32_t(out.positions.size()));
                    if (added) {
                        out.positions.push_back(world.positions[v]);
                        out.normals.push_back(world.normals[v]);
                        out.colors.push_back(v < m.colors.size() ? m.colors[v] : Color{});
                        out.uvs.push_back(v < m.uvs.size() ? m.uvs[v] : Vec2{0});
                    }
                    out.indices.push_back(at->second);
                }
            }
        }
        members_.insert(r);
    }
    // Each group's cells laid end to end in one buffer, neighbours together.
    std::vector<std::vector<size_t>> members(groups_.size());
    for (size_t i = 0; i < pieces.size(); ++i) members[pieces[i].group].push_back(i);
    for (size_t gi = 0; gi < groups_.size(); ++gi) {
        Group& g = groups_[gi];
        std::sort(members[gi].begin(), members[gi].end(),
                  [&](size_t a, size_t b) { return pieces[a].order < pieces[b].order; });
        g.mesh = std::make_shared<Mesh>();
        g.mesh->name = "static " + g.material->name;
        for (size_t pi : members[gi]) {
            Mesh& piece = *pieces[pi].mesh;
            piece.recalculateBounds();
            g.cells.push_back(
                {uint32_t(g.mesh->indices.size()), uint32_t(piece.indices.size()), piece.bounds});
            append(*g.mesh, piece);
            pieces[pi].mesh.reset();
        }
        g.mesh->recalculateBounds();
        g.bounds = g.mesh->bounds;
        g.mesh->touch();
    }
}

}  // namespace tov
