// Hats: the store's six and the police cap, each fitted over the hair on the head bone. A hat is
// a crown lofted round the head's axis, often with a brim, a band or things stood on it.
#include <map>
#include <mutex>

#include "content/kit/clothes_parts.h"
#include "content/kit/hats_parts.h"
#include "platform/log/log.h"

namespace tov::kit {

// Each name here must also be a key of the loft table below, or asking for its piece logs an error
// and gives null. The table's PoliceCap is left out of this list, so it can be made by name but
// isn't offered here.
const std::vector<std::string>& hatItems() {
    static const std::vector<std::string> items{"Beret",       "Cap",       "WitchHat",
                                                "FlowerCrown", "BunnyEars", "StrawHat"};
    return items;
}

Vec3 hatBase(const PartContext& c) { return headCenter(c) + Vec3{0, 0.045f, -0.012f} * c.k; }

// The bend is given each ring's centre already scaled to the build, not in the hat's own metres,
// and moves that centre alone: the radii stay as listed.
void addCrown(FigureMeshBuilder& b, const PartContext& c, const std::vector<CrownRing>& crown,
              const std::function<Vec3(Vec3)>& bend, bool closed) {
    Vec3 base = hatBase(c);
    std::vector<Ring> rings;
    for (const CrownRing& cr : crown) {
        Ring r;
        r.center = bend(base + Vec3{0, cr.y, cr.z} * c.k);
        // A radius of 0.128 becomes 0.128 by about 0.136. The brim stretches its z by the same
        // 1.06, so change both together or the two ovals part.
        r.radii = Vec2{cr.r, cr.r * 1.06f} * c.k;
        r.color = cr.color;
        r.skin = rigid(Head);
        rings.push_back(r);
    }
    b.loft(rings, 20, Caps{false, closed, 0, 0.004f * c.k});
}

void addBrim(FigureMeshBuilder& b, const PartContext& c, const Brim& brim) {
    Vec3 base = hatBase(c);
    const int cols = b.scaled(28, 10);
    // The section round from the top's inner edge out over the rim and back underneath.
    const Vec2 section[] = {{0, 1}, {0.5f, 1}, {0.95f, 0.6f}, {1, 0}, {0.95f, -0.6f}, {0.5f, -1}, {0, -1}};
    // The drop grows with the square of the way out: a droop of 0.025 takes off about 0.006
    // halfway and the full 0.025 at the rim.
    auto mid = [&](float across) { return -brim.droop * across * across; };
    // Both marks are taken before the brim adds anything, so the calls at the end leave a crown
    // already in the builder alone.
    uint32_t first = b.vertexCount();
    size_t firstIndex = b.indexCount();
    for (Vec2 s : section)
        for (int q = 0; q < cols; ++q) {
            float a = 2 * kPi * float(q) / float(cols);
            // Wider in front for a cap's peak: `front` adds to the outer radius toward +Z.
            float reach = brim.outer + brim.front * std::max(0.0f, std::cos(a)) * std::max(0.0f, std::cos(a));
            // With outer 0.122 and front 0.085 the rim reaches 0.207 straight ahead, 0.143 at 60
            // degrees, and stays at 0.122 from the sides round the back.
            float r = glm::mix(brim.inner, reach, s.x);
            float y = brim.y + mid(s.x) + s.y * brim.thickness / 2;
            Vec3 p = base + Vec3{std::sin(a) * r, y, std::cos(a) * r * 1.06f} * c.k;
            b.vertex(p, shade(brim.color, s.y < 0 ? 0.9f : 1.0f), rigid(Head));
        }
    b.grid(first, cols, int(std::size(section)), true);
    b.faceAway(firstIndex, [&](Vec3 p) {
        Vec3 d = (p - base) / c.k;
        float across = clamp01((std::sqrt(d.x * d.x + d.z * d.z) - brim.inner) / (brim.outer - brim.inner));
        return Vec3{p.x, base.y + (brim.y + mid(across)) * c.k, p.z};
    });
    b.smoothNormals(first, firstIndex);
}

// Width and thickness are scaled here, but the path must come already scaled and placed. It may be
// empty if the caller fills it before adding the lock.
Lock headThing(const PartContext& c, std::vector<Vec3> path, float width, float thickness, Color colour) {
    Lock l;
    l.path = std::move(path);
    l.width = width * c.k;
    l.thickness = thickness * c.k;
    l.skin = rigid(Head);
    l.paint = [colour](float t, Vec3) { return shade(colour, 0.94f + 0.1f * t); };
    Vec3 centre = headCenter(c);
    l.facing = [centre](float, Vec3 at) { return normalized(at - centre); };
    return l;
}

namespace {

const LoftTable& hatLofts() {
    static const LoftTable lofts{{"Beret", addBeret},         {"Cap", addCap},
                                 {"WitchHat", addWitchHat},   {"FlowerCrown", addFlowerCrown},
                                 {"BunnyEars", addBunnyEars}, {"StrawHat", addStrawHat},
                                 {"PoliceCap", addPoliceCap}};
    return lofts;
}

}  // namespace

// One cache serves every table, keyed by name and build, so a name must not mean different shapes
// in two tables. The cache owns the piece; callers must not free it.
const FigurePiece* smallPiece(const LoftTable& table, std::string_view name, Build build, const char* what) {
    auto it = table.find(name);
    if (it == table.end()) {
        log::error("{}: nothing named '{}'", what, name);
        return nullptr;
    }
    static std::mutex lock;
    static std::map<std::pair<std::string, Build>, std::unique_ptr<FigurePiece>> cache;
    // Held while lofting too, so a second thread waits instead of building the same piece twice. A
    // loft must not call back into this function, as the mutex can't be locked again.
    std::lock_guard<std::mutex> hold(lock);
    auto& piece = cache[{it->first, build}];
    if (!piece) {
        piece = std::make_unique<FigurePiece>();
        piece->name = it->first;
        for (int level = 0; level < kFigureLevels; ++level) {
            MeshPtr mesh = loftPiece(it->first, build, level, it->second);
            mapStains(*mesh, standardHeight(build), true);
            piece->levels[size_t(level)] = mesh;
        }
    }
    return piece.get();
}

const FigurePiece* hatPiece(std::string_view hat, Build build) {
    return smallPiece(hatLofts(), hat, build, "hats");
}

}  // namespace tov::kit
