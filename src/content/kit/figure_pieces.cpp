// The meshes every figure of a build shares: the body, lofted once per build and level of detail
// at the build's standard height (the head is the face's, in face_mesh.cpp).
#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "content/kit/face.h"
#include "content/kit/face_parts.h"
#include "content/kit/figure_parts.h"
#include "platform/log/log.h"

namespace tov::kit {

PartLook partLook(Build build) {
    PartLook l;
    l.build = build;
    l.skirt = build == Build::Girl;
    return l;
}

float standardHeight(Build build) { return build == Build::Girl ? 1.6f : build == Build::Boy ? 1.7f : 1.72f; }

std::vector<BoneSpec> figureBones(Build build) { return skeletonFor(build, standardHeight(build)); }

const BuildParts& buildParts(Build build) {
    static std::mutex lock;
    static std::map<Build, std::unique_ptr<BuildParts>> cache;
    std::lock_guard<std::mutex> hold(lock);
    auto& parts = cache[build];
    if (!parts) {
        parts = std::make_unique<BuildParts>();
        parts->look = partLook(build);
        parts->bones = figureBones(build);
        float girth = build == Build::Girl ? 1.0f : build == Build::Boy ? 1.08f : 1.12f;
        parts->context = std::make_unique<PartContext>(
            PartContext{parts->look, parts->bones, standardHeight(build) / 1.6f, girth});
    }
    return *parts;
}

float levelDetail(int level) {
    const float detail[kFigureLevels] = {1.0f, 0.34f, 0.12f};
    return detail[std::clamp(level, 0, kFigureLevels - 1)];
}

MeshPtr loftPiece(const std::string& name, Build build, int level,
                  const std::function<void(FigureMeshBuilder&, const PartContext&)>& add) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    FigureMeshBuilder b(*mesh, levelDetail(level));
    add(b, *buildParts(build).context);
    mesh->recalculateBounds();
    return mesh;
}

namespace {

template <class Make>
MeshPtr cached(std::map<std::pair<Build, int>, MeshPtr>& cache, std::mutex& lock, Build build, int level,
               Make make) {
    std::lock_guard<std::mutex> hold(lock);
    MeshPtr& m = cache[{build, std::clamp(level, 0, kFigureLevels - 1)}];
    if (!m) m = make();
    return m;
}

/// Skin vertices (white) look up the skin on the face picture; the rest keep their own colours
/// on its white corner.
void paintSkin(Mesh& mesh) {
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const Color& c = mesh.colors[v];
        mesh.uvs[v] = c.r == 1 && c.g == 1 && c.b == 1 ? kSkinUv : kPlainUv;
    }
}

/// The neck's normals lean toward those of the head above it as they rise into it, so that the
/// light falls on both alike and no edge of shade runs round where they meet.
void leanNeck(Mesh& mesh, const PartContext& c) {
    // The neck leans toward the head's own sphere, so that it and the jaw above it are lit alike;
    // the lean grows from the collar up, so the neck's shade turns softly rather than in a step.
    float from = c.at(Neck).y - 0.05f * c.k, to = c.at(Head).y + 0.02f * c.k;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const Vec3& p = mesh.positions[v];
        float t = ramp(from, to, p.y);
        if (t <= 0 || std::abs(p.x) > 0.08f * c.k) continue;
        mesh.normals[v] =
            normalized(glm::mix(mesh.normals[v], headShadeLean(c, p), 0.9f * t * t * (3 - 2 * t)));
    }
}

}  // namespace

unsigned coverMask(const std::vector<std::string>& parts) {
    static const std::pair<const char*, unsigned> kParts[] = {
        {"Torso", cover::Torso}, {"Arms", cover::Arms}, {"Thighs", cover::Thighs}, {"Legs", cover::Legs}};
    unsigned mask = 0;
    for (const std::string& part : parts) {
        auto it =
            std::find_if(std::begin(kParts), std::end(kParts), [&](auto& p) { return part == p.first; });
        if (it == std::end(kParts))
            log::error("body: no part named '{}' to cover", part);
        else
            mask |= it->second;
    }
    return mask;
}

MeshPtr bodyMesh(Build build, int level, unsigned covered) {
    static std::mutex lock;
    static std::map<std::tuple<Build, int, unsigned>, MeshPtr> cache;
    std::lock_guard<std::mutex> hold(lock);
    MeshPtr& made = cache[{build, std::clamp(level, 0, kFigureLevels - 1), covered & cover::All}];
    if (made) return made;
    made = loftPiece("Body", build, level, [covered](FigureMeshBuilder& b, const PartContext& c) {
        addTorso(b, c, covered & cover::Torso);
        for (Side s : {-1.0f, 1.0f}) {
            addLeg(b, c, s, covered);
            addArm(b, c, s, covered & cover::Arms);
            addHand(b, c, s);
            addShoe(b, c, s);
        }
    });
    leanNeck(*made, *buildParts(build).context);
    paintSkin(*made);
    return made;
}

}  // namespace tov::kit
