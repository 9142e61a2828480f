// Hair: a cap over the skull and layers of tapered, curved locks with a lighter band where light
// catches it. Here are the lock itself, the cap and the colouring every style shares.
#include "content/kit/hair_parts.h"

namespace tov::kit {

namespace {

/// A lock is a thin, flattened tube of a few sides; shaded by those sides it breaks into bright
/// and dark shards across its width. Its normals are leant toward its flat side's own, each side
/// of the lock then shading as one smooth sheet, as a lock of many hairs does.
void flattenShading(Mesh& mesh, size_t first, const std::vector<Ring>& rings) {
    for (size_t v = first; v < mesh.normals.size(); ++v) {
        const Ring* near = &rings.front();
        for (const Ring& r : rings)
            if (distance(r.center, mesh.positions[v]) < distance(near->center, mesh.positions[v])) near = &r;
        Vec3 face = normalized(near->front), n = mesh.normals[v];
        mesh.normals[v] = normalized(n + face * (2.0f * glm::dot(n, face)));
    }
}

}  // namespace

void addLock(FigureMeshBuilder& b, const Lock& lock) {
    std::vector<Ring> rings;
    for (int i = 0; i < lock.rings; ++i) {
        // Closer together toward the ends, where a lock's width changes fastest: the tip comes to
        // a rounded point rather than a long straight wedge. Further off they stay even, each
        // span as short as it can be.
        float u = float(i) / float(lock.rings - 1);
        float t = b.detail() < 1 ? u : glm::mix(u, 0.5f - 0.5f * std::cos(u * kPi), 0.45f);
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
        // Painted at its points afterwards: further off its sections need not follow the colours.
        if (lock.paintPoints && b.detail() < 1) r.color = Color{};
        r.skin = lock.skinAlong ? lock.skinAlong(t) : lock.skin;
        rings.push_back(r);
    }
    size_t first = b.mesh().positions.size();
    b.loft(rings, lock.around, Caps{true, true, 0.0f, 0.0f});
    flattenShading(b.mesh(), first, rings);
    if (!lock.shell && !(lock.paintPoints && lock.paint)) return;
    Mesh& m = b.mesh();
    for (size_t v = first; v < m.normals.size(); ++v) {
        size_t nearest = 0;
        for (size_t r = 1; r < rings.size(); ++r)
            if (distance(rings[r].center, m.positions[v]) < distance(rings[nearest].center, m.positions[v]))
                nearest = r;
        float t = float(nearest) / float(std::max<size_t>(rings.size() - 1, 1));
        if (lock.paintPoints && lock.paint) m.colors[v] = lock.paint(t, m.positions[v]);
        if (!lock.shell) continue;
        // Wholly the mass's own at the root, where the lock comes out of the cap: no edge of
        // light and shade marks where one surface goes into the other.
        float share = glm::mix(1.0f, lock.shellShare, ramp(0.1f, 0.45f, t));
        m.normals[v] = normalized(glm::mix(m.normals[v], lock.shell(m.positions[v]), share));
    }
}

Vec3 hairShell(const PartContext& c, Vec3 at) {
    Vec3 rel = at - headCenter(c);
    if (rel.y < 0) rel.y *= 0.3f;
    return normalized(rel);
}

Vec2 headAngles(const PartContext& c, Vec3 p) {
    Vec3 rel = p - headCenter(c);
    float lat = std::atan2(rel.y, std::sqrt(rel.x * rel.x + rel.z * rel.z)) * kRad2Deg;
    return {std::atan2(rel.x, rel.z) * kRad2Deg, lat};
}

namespace {

/// The skull's point in the direction (lon, lat) from the head's middle. The head is laid out by
/// angles that only roughly point that way (below the eyes it is made of level sections), so the
/// angles are corrected until the point lies on that ray.
Vec3 skullToward(const PartContext& c, float lon, float lat) {
    const Vec2 want{lon, lat};
    Vec2 at = want;
    Vec3 p = headPoint(c, lon, lat);
    for (int i = 0; i < 6; ++i) {
        Vec2 miss = want - headAngles(c, p);
        miss.x = std::remainder(miss.x, 360.0f);
        if (std::abs(miss.x) + std::abs(miss.y) < 0.01f) break;
        at = glm::clamp(at + miss, Vec2{-360, -90}, Vec2{360, 90});
        p = headPoint(c, at.x, at.y);
    }
    return p;
}

}  // namespace

Vec3 offSkull(const PartContext& c, Vec3 p, float clearance) {
    Vec2 a = headAngles(c, p);
    Vec3 skull = skullToward(c, a.x, a.y), centre = headCenter(c);
    float need = distance(skull, centre) + clearance;
    float have = distance(p, centre);
    return have >= need ? p : centre + (p - centre) * (need / std::max(have, 1e-4f));
}

Vec3 hairNormal(const PartContext& c, float lon, float lat) {
    // The skull's own normal leans the face forward and the nape downward; hair stands out from
    // the middle of the head instead, so that lifting it never slides it along the skin.
    Vec3 radial = normalized(headPoint(c, lon, lat) - headCenter(c));
    return normalized(radial * 0.75f + headNormal(c, lon, lat) * 0.25f);
}

/// The hair's colour at a point: the lighter band runs round the head a little above the brow.
Color hairAt(const PartContext& c, Vec3 p) {
    Vec2 a = headAngles(c, p);
    float band = std::exp(-std::pow((a.y - 36) / 7, 2.0f)) * (0.75f + 0.25f * std::sin(a.x * kDeg2Rad * 11));
    return hairMark(band);
}

namespace {

/// Where the cap's edge lies, as a latitude, round the head: high on the forehead, at the
/// temples on the sides, low at the nape. A shaved head shows more forehead, and its edge
/// follows the skull's own hairline: down in front of the ear, round behind it to the nape,
/// so that it reads as cropped hair rather than a bowl set on the head.
float hairline(float lon, bool shaved) {
    float a = std::abs(lon);
    if (shaved) {
        if (a < 60) return glm::mix(44.0f, 30.0f, a / 60);
        if (a < 85) return glm::mix(30.0f, 6.0f, smoothStep((a - 60) / 25));
        if (a < 125) return glm::mix(6.0f, -18.0f, smoothStep((a - 85) / 40));
        // To a point at the middle of the nape.
        return glm::mix(-18.0f, -58.0f, std::pow(smoothStep((a - 125) / 55), 1.8f));
    }
    if (a < 60) return glm::mix(38.0f, 28.0f, a / 60);
    if (a < 120) return 28 - 38 * ((a - 60) / 60);
    return -10 - 45 * ((a - 120) / 60);
}

/// The skull at (lon, lat), pushed out to the furthest the skull reaches within `span` degrees
/// above and below, so that the cap's rows, that far apart, never cut through a ridge between,
/// and out again by what its flat triangles, `lonSpan` degrees wide, lose to the curve.
Vec3 overRidges(const PartContext& c, float lon, float lat, float span, float lonSpan) {
    Vec3 centre = headCenter(c), at = headPoint(c, lon, lat);
    float reach = distance(at, centre);
    // Every quarter of the span, and the eye line itself, where the skull's halves meet.
    for (float f : {-1.0f, -0.75f, -0.5f, -0.25f, 0.25f, 0.5f, 0.75f, 1.0f, 99.0f}) {
        float l = f > 9 ? (std::abs(lat) < span ? 0.0f : lat) : std::clamp(lat + f * span, -89.0f, 90.0f);
        Vec3 dir = normalized(at - centre);
        // The skull's reach along this direction from the neighbour's radius.
        reach = std::max(reach, glm::dot(headPoint(c, lon, l) - centre, dir));
    }
    // A chord between rows `span` apart, or columns `lonSpan` apart, sags inside the arc by this
    // share of its radius.
    // Below the eyes the head's sections are level, so rows `span` apart by their angles may lie
    // further apart seen from the middle: the wider of the two is what the chord spans.
    float gap = span;
    for (float f : {-1.0f, 1.0f}) {
        Vec3 next = headPoint(c, lon, std::clamp(lat + f * span, -89.0f, 90.0f)) - centre;
        float cosine = std::clamp(glm::dot(normalized(at - centre), normalized(next)), -1.0f, 1.0f);
        gap = std::max(gap, std::acos(cosine) / kDeg2Rad);
    }
    float across = lonSpan * std::cos(lat * kDeg2Rad);
    float sag =
        1 / (std::cos(std::min(gap, 80.0f) * 0.5f * kDeg2Rad) * std::cos(across * 0.5f * kDeg2Rad)) - 1;
    return centre + normalized(at - centre) * reach * (1 + sag);
}

}  // namespace

void addCap(HairJob& job) {
    FigureMeshBuilder& b = job.b;
    const PartContext& c = job.c;
    const int cols = job.pick(22, 12, 7), rows = job.pick(8, 5, 3);
    // Far off the fringe is left out, and the cap comes down over the forehead in its place.
    bool fringed = job.level == 2 && job.style.fringe != Fringe::None && job.style.fringe != Fringe::Quiff;
    bool shaved = job.style.volume < 0.5f;
    uint32_t first = b.vertexCount();
    size_t firstIndex = b.indexCount();
    for (int r = 0; r < rows; ++r)
        for (int q = 0; q < cols; ++q) {
            float lon = -180 + 360 * float(q) / float(cols), s = float(r) / float(rows - 1);
            float edge = hairline(lon, shaved);
            if (fringed) edge = std::min(edge, glm::mix(18.0f, edge, ramp(40, 80, std::abs(lon))));
            float lat = 90 - s * (90 - edge);
            // Cropped hair lies close, a few millimetres thick, thinning to nothing at its edge.
            // Coarser levels' longer chords need a little more.
            float lift = shaved ? (0.0075f + 0.003f * (1 - s * s) + 0.008f * float(job.level)) * c.k
                                : (0.008f + (0.008f + 0.009f * (1 - s) * (1 - s)) * job.style.volume) * c.k;
            Vec3 p =
                overRidges(c, lon, lat, (90 - hairline(lon, shaved)) / float(rows - 1), 360 / float(cols)) +
                hairNormal(c, lon, lat) * lift;
            // The band only faintly on the cap: its rows are far apart, and where it shows between
            // the locks over it a full band would break into the shapes of its triangles.
            Color mark = hairAt(c, p);
            mark.r *= 0.6f;
            b.vertex(p, shaved ? hairMark(0.15f, 0.92f) : mark, rigid(Head));
        }
    b.grid(first, cols, rows, true);
    Vec3 centre = headCenter(c);
    b.faceAway(firstIndex, [centre](Vec3) { return centre; });
    b.smoothNormals(first, firstIndex);
    // Shaded as the mass of hair over it is, so no row or column of the cap shows as an edge.
    Mesh& m = b.mesh();
    for (size_t v = first; v < m.normals.size(); ++v) m.normals[v] = hairShell(c, m.positions[v]);
}

Lock headLock(const PartContext& c, Vec2 from, Vec2 to, float lift, float fall, float width,
              Vec3 turnToward) {
    Lock l;
    // The root lies low, under the cap, so that the lock grows out of the mass of hair rather than
    // standing on it with an edge of its own; it swells off the head within its first third.
    for (int i = 0; i <= 4; ++i) {
        float t = float(i) / 4;
        Vec2 ll = glm::mix(from, to, t);
        // Never so low that the flat section of a broad lock sinks into the skull's curve.
        float h = std::max(lift * (0.7f + 2.2f * t * std::pow(1 - t, 1.6f) + 0.1f * t), 0.0125f) * c.k;
        l.path.push_back(headPoint(c, ll.x, ll.y) + hairNormal(c, ll.x, ll.y) * h);
    }
    if (fall > 0) {
        Vec3 end = l.path.back();
        // Falling past the jaw, it is kept off the cheek, its tip turning in a little toward the
        // chin as a lock of hair that rests on the shoulder's line does.
        // (A lock cut at the jaw hangs straight.)
        Vec3 in = -normalized(flat(end - headCenter(c)) + Vec3{1e-4f, 0, 0}) * ramp(0.08f, 0.11f, fall);
        l.path.push_back(
            offSkull(c, end + Vec3{0, -fall * 0.5f, 0.004f} * c.k + in * 0.002f * c.k, 0.024f * c.k));
        l.path.push_back(offSkull(c, end + Vec3{0, -fall, -0.004f} * c.k + in * 0.009f * c.k, 0.024f * c.k));
    }
    Vec3 centre = headCenter(c);
    // Out from the head; below its middle, out sideways, so a hanging lock's flat side faces out
    // from the body rather than down along itself.
    l.facing = [centre, turnToward](float t, Vec3 at) {
        Vec3 out = at - centre;
        if (out.y < 0) out.y *= 0.2f;
        return normalized(normalized(out) + turnToward * t);
    };
    l.paint = [&c](float, Vec3 at) { return hairAt(c, at); };
    l.paintPoints = true;
    l.shell = [&c](Vec3 at) { return hairShell(c, at); };
    l.width = width * c.k;
    l.thickness = 0.016f * c.k;
    l.skin = rigid(Head);
    l.rings = fall > 0 ? 7 : 6;
    l.around = 5;
    return l;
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
