// Hair: a cap over the skull and layers of tapered, curved locks — a fringe, side locks framing the
// face and, by style, a back that gives the silhouette — with a lighter band where light catches it.
#include "content/kit/figure_parts.h"

namespace tov::kit {

void addLock(FigureMeshBuilder& b, const Lock& lock) {
    std::vector<Ring> rings;
    for (int i = 0; i < lock.rings; ++i) {
        float t = float(i) / float(lock.rings - 1);
        Vec3 at = curvePoint(lock.path, t);
        Vec3 along = curvePoint(lock.path, std::min(t + 0.02f, 1.0f)) -
                     curvePoint(lock.path, std::max(t - 0.02f, 0.0f));
        Vec3 out = lock.facing ? lock.facing(t, at) : kUp;
        float w = lock.profile ? lock.profile(t)
                               : (1 - lock.taper * std::pow(t, 1.6f)) * (0.85f + 0.6f * t * (1 - t));
        Ring r;
        r.center = at;
        sectionAxes(along, glm::cross(out, along), out, r.side, r.front);
        r.radii = Vec2{std::max(lock.width * w / 2, 0.0008f), std::max(lock.thickness * w / 2, 0.0006f)};
        r.color = lock.paint ? lock.paint(t, at) : Color{};
        r.skin = lock.skinAlong ? lock.skinAlong(t) : lock.skin;
        rings.push_back(r);
    }
    b.loft(rings, lock.around, Caps{true, true, 0.0f, 0.0f});
}

/// The hair's colour at a point: the lighter band runs round the head a little above the brow.
Color hairAt(const PartContext& c, Vec3 p) {
    Vec3 rel = (p - headCenter(c)) / c.k;
    float lat = std::atan2(rel.y, std::sqrt(rel.x * rel.x + rel.z * rel.z)) * kRad2Deg;
    float lon = std::atan2(rel.x, rel.z);
    float band = std::exp(-std::pow((lat - 42) / 7, 2.0f)) * (0.65f + 0.35f * std::sin(lon * 11));
    return hairMark(band);
}

namespace {

/// Where the cap's edge lies, as a latitude, round the head: high on the forehead, at the
/// temples on the sides, low at the nape.
float hairline(float lon) {
    float a = std::abs(lon);
    if (a < 60) return 38 - 10 * (a / 60);
    if (a < 120) return 28 - 38 * ((a - 60) / 60);
    return -10 - 45 * ((a - 120) / 60);
}

void addCap(FigureMeshBuilder& b, const PartContext& c) {
    const int cols = b.scaled(20, 10), rows = b.scaled(8, 4);
    uint32_t first = b.vertexCount();
    size_t firstIndex = b.indexCount();
    for (int r = 0; r < rows; ++r)
        for (int q = 0; q < cols; ++q) {
            float lon = -180 + 360 * float(q) / float(cols), s = float(r) / float(rows - 1);
            float lat = 90 - s * (90 - hairline(lon));
            float lift = (0.014f + 0.009f * (1 - s) * (1 - s)) * c.k;
            Vec3 p = headPoint(c, lon, lat) + headNormal(c, lon, lat) * lift;
            b.vertex(p, hairAt(c, p), rigid(Head));
        }
    b.grid(first, cols, rows, true);
    Vec3 centre = headCenter(c);
    b.faceAway(firstIndex, [centre](Vec3) { return centre; });
    b.smoothNormals(first, firstIndex);
}

}  // namespace

/// A lock lying on the head from (lon, lat) to (lon2, lat2), `lift` metres off the skull, then
/// falling straight for `fall` metres.
Lock headLock(const PartContext& c, Vec2 from, Vec2 to, float lift, float fall, float width,
              Vec3 turnToward) {
    Lock l;
    for (int i = 0; i <= 3; ++i) {
        float t = float(i) / 3;
        Vec2 ll = glm::mix(from, to, t);
        float h = lift * (1.3f - 0.5f * t) * c.k;
        l.path.push_back(headPoint(c, ll.x, ll.y) + headNormal(c, ll.x, ll.y) * h);
    }
    if (fall > 0) {
        Vec3 end = l.path.back();
        l.path.push_back(end + Vec3{0, -fall * 0.5f, 0.004f} * c.k);
        l.path.push_back(end + Vec3{0, -fall, -0.004f} * c.k);
    }
    Vec3 centre = headCenter(c);
    l.facing = [centre, turnToward](float t, Vec3 at) {
        return normalized(normalized(at - centre) + turnToward * t);
    };
    l.paint = [&c](float, Vec3 at) { return hairAt(c, at); };
    l.width = width * c.k;
    l.thickness = 0.016f * c.k;
    l.skin = rigid(Head);
    l.rings = fall > 0 ? 7 : 6;
    l.around = 5;
    return l;
}

namespace {

void addFringe(FigureMeshBuilder& b, const PartContext& c) {
    // Locks over the forehead, parted a little off the middle, tips just above the brows.
    const float locks[][3] = {{-66, 4, 0.08f},  {-46, 8, 0.085f}, {-26, 12, 0.085f}, {-7, 18, 0.075f},
                              {10, 12, 0.085f}, {30, 9, 0.085f},  {50, 7, 0.085f},   {68, 4, 0.08f}};
    for (size_t i = 0; i < std::size(locks); i += b.far() ? 2 : 1) {
        const float* f = locks[i];
        float lon = f[0], tipLat = f[1];
        float bend = lon * 0.25f;  // tips sweep outward from the part
        Lock l =
            headLock(c, {lon * 0.7f, 64}, {lon + bend, tipLat}, 0.02f, 0, f[2] * (b.far() ? 1.8f : 1.0f));
        // Full across the brow, narrowing only near the tip, so no skin shows between locks.
        l.profile = [](float t) { return (1 - std::pow(t, 2.2f)) * (0.9f + 0.3f * t * (1 - t)); };
        addLock(b, l);
    }
    // Side locks in front of the ears, framing the face down past the chin.
    for (float s : {-1.0f, 1.0f}) {
        for (Lock l : {headLock(c, {s * 70, 42}, {s * 82, -10}, 0.018f, 0.11f, 0.085f, {0, 0, 1.6f}),
                       headLock(c, {s * 96, 34}, {s * 102, -22}, 0.02f, 0.07f, 0.09f, {0, 0, 0.8f})}) {
            l.profile = [](float t) { return (1 - std::pow(t, 2.5f)) * (0.8f + 0.4f * t * (1 - t)); };
            addLock(b, l);
            if (b.far()) break;
        }
    }
}

}  // namespace

void addHair(FigureMeshBuilder& b, const PartContext& c, HairBack style) {
    addCap(b, c);
    addFringe(b, c);
    addHairBack(b, c, style);
}

void finishHair(Mesh& mesh) {
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        Color& c = mesh.colors[v];
        if (std::abs(c.a - kHairMark) > 0.01f) {
            mesh.uvs[v] = kHairPlainUv;  // a tie or band: its own colour on the picture's white
            continue;
        }
        // Strands run down the hair: u across it, a repeat of the picture every 4 cm, with no seam.
        Vec3 p = mesh.positions[v];
        float strand = (p.x + 0.3f * p.z) * 25;
        mesh.uvs[v] = hairUv(strand, c.r);
        c = Color{c.g, c.g, c.g, 1};
    }
}

}  // namespace tov::kit
