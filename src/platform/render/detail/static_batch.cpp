#include "platform/render/detail/static_batch.h"

#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/scene/object.h"

namespace tov {

namespace {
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
}  // namespace

bool StaticBatches::refresh(const std::vector<MeshRenderer*>& statics, float cellSize, GpuContext& gpu) {
    std::vector<const void*> sig;
    sig.reserve(statics.size() * 2);
    for (MeshRenderer* r : statics) {
        sig.push_back(r);
        sig.push_back(r->mesh.get());
    }
    if (sig == signature_) return false;
    signature_ = std::move(sig);
    rebuild(statics, cellSize);
    for (Batch& b : batches_) {
        if (!gpu.mesh(b.mesh)) continue;
        Mesh& m = *b.mesh;
        gpu.letGo(m.positions.capacity() * sizeof(Vec3) + m.normals.capacity() * sizeof(Vec3) +
                  m.colors.capacity() * sizeof(Color) + m.uvs.capacity() * sizeof(Vec2) +
                  m.indices.capacity() * sizeof(uint32_t));
        m.positions = {}, m.normals = {}, m.colors = {}, m.uvs = {}, m.indices = {};
    }
    return true;
}

void StaticBatches::rebuild(const std::vector<MeshRenderer*>& statics, float cellSize) {
    batches_.clear();
    members_.clear();
    // A building is often one mesh; its triangles go to the cell their middle lies in, so that the
    // cells out of view drop out however the scenery was put together.
    using Key = std::tuple<const Material*, int, int, int, bool, bool>;
    std::map<Key, size_t> index;
    float cell = std::max(cellSize, 1.0f);
    std::unordered_map<uint64_t, uint32_t> remap;  // (batch, source vertex) -> merged vertex
    for (MeshRenderer* r : statics) {
        const Mesh& m = *r->mesh;
        WorldVertices world(m, r->object().worldMatrix());
        remap.clear();
        std::vector<Mesh::SubMesh> ranges = m.submeshes;
        if (ranges.empty()) ranges.push_back({0, uint32_t(m.indices.size())});
        for (size_t s = 0; s < ranges.size(); ++s) {
            Material* mat = r->material(int(s));
            if (!mat) continue;
            uint32_t end = std::min<uint32_t>(ranges[s].start + ranges[s].count, uint32_t(m.indices.size()));
            for (uint32_t k = ranges[s].start; k + 3 <= end; k += 3) {
                const uint32_t tri[3] = {m.indices[k], m.indices[k + 1], m.indices[k + 2]};
                if (tri[0] >= world.positions.size() || tri[1] >= world.positions.size() ||
                    tri[2] >= world.positions.size())
                    continue;
                Vec3 mid =
                    (world.positions[tri[0]] + world.positions[tri[1]] + world.positions[tri[2]]) / 3.0f;
                int cx = int(std::floor(mid.x / cell)), cz = int(std::floor(mid.z / cell));
                Key key{mat, r->object().layer(), cx, cz, r->castShadows, r->receiveShadows};
                auto [it, fresh] = index.emplace(key, batches_.size());
                if (fresh) {
                    Batch b;
                    b.material = r->materials[std::min(s, r->materials.size() - 1)];
                    b.mesh = std::make_shared<Mesh>();
                    b.mesh->name = "static " + mat->name;
                    b.layer = r->object().layer();
                    b.castShadows = r->castShadows, b.receiveShadows = r->receiveShadows;
                    batches_.push_back(std::move(b));
                }
                size_t bi = it->second;
                Mesh& out = *batches_[bi].mesh;
                for (uint32_t v : tri) {
                    auto [at, added] =
                        remap.emplace((uint64_t(bi) << 32) | v, uint32_t(out.positions.size()));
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
    for (Batch& b : batches_) {
        b.mesh->recalculateBounds();
        b.bounds = b.mesh->bounds;
        b.mesh->touch();
    }
}

}  // namespace tov
