#include "platform/render/detail/static_batch.h"

#include <map>
#include <tuple>

#include "platform/scene/object.h"

namespace tov {

namespace {
// Appends one range of a mesh's triangles, carried into the world.
void appendRange(Mesh& out, const Mesh& in, uint32_t start, uint32_t count, const Mat4& world) {
    Mat3 turn = glm::transpose(glm::inverse(Mat3(world)));
    std::map<uint32_t, uint32_t> remap;
    for (uint32_t k = start; k < start + count && k < in.indices.size(); ++k) {
        uint32_t v = in.indices[k];
        auto [it, fresh] = remap.emplace(v, uint32_t(out.positions.size()));
        if (fresh) {
            out.positions.push_back(Vec3(world * Vec4(in.positions[v], 1)));
            out.normals.push_back(v < in.normals.size() ? normalized(turn * in.normals[v]) : kUp);
            out.colors.push_back(v < in.colors.size() ? in.colors[v] : Color{});
            out.uvs.push_back(v < in.uvs.size() ? in.uvs[v] : Vec2{0});
        }
        out.indices.push_back(it->second);
    }
}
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
    using Key = std::tuple<const Material*, int, int, int, bool, bool>;
    std::map<Key, size_t> index;
    float cell = std::max(cellSize, 1.0f);
    for (MeshRenderer* r : statics) {
        const Mesh& m = *r->mesh;
        Mat4 world = r->object().worldMatrix();
        Vec3 at = r->worldBounds().center();
        int cx = int(std::floor(at.x / cell)), cz = int(std::floor(at.z / cell));
        std::vector<Mesh::SubMesh> ranges = m.submeshes;
        if (ranges.empty()) ranges.push_back({0, uint32_t(m.indices.size())});
        for (size_t s = 0; s < ranges.size(); ++s) {
            Material* mat = r->material(int(s));
            if (!mat) continue;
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
            appendRange(*batches_[it->second].mesh, m, ranges[s].start, ranges[s].count, world);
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
