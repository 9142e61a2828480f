/*
 * Gathers triangles into parallel arrays of positions, normals, colours and texture coordinates,
 * and copies them into a mesh on request. The shapes here store corners with add(), which returns
 * an index, and join them with tri(), which sets the winding. Boxes and stairs are made of quads,
 * and a quad with a Face may be cut by splitAt() before polygon() colours and stores its pieces.
 * The four arrays must stay equally long, since one index reads from all of them.
 */
#include "content/kit/builder.h"

#include <cmath>

namespace tov::kit {

namespace {
// Texture coordinates in metres, on the plane the face lies in.
Vec2 planarUv(Vec3 p, Vec3 n, float tile) {
    // The largest part of the normal picks the plane. Coordinates come from the position itself,
    // so the pattern runs on across neighbouring faces in one plane; with tile 0.5, x = 4 gives 2.
    Vec3 a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) return Vec2(p.x, p.z) * tile;
    if (a.x >= a.z) return Vec2(p.z, p.y) * tile;
    return Vec2(p.x, p.y) * tile;
}

constexpr float kFootFade = 0.6f;   // metres over which a wall's foot lightens
constexpr float kHeadFade = 0.35f;  // and its head, under a ceiling or eaves

// Mixes the bits of x into a repeatable number from 0 to 1, both included. The low 24 bits are
// used because a float holds them exactly.
float hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return float(x & 0xFFFFFF) / float(0xFFFFFF);
}
}  // namespace

uint32_t MeshBuilder::add(Vec3 p, Vec3 n, Color c, Vec2 uv) {
    positions_.push_back(p);
    normals_.push_back(n);
    colors_.push_back(c);
    uvs_.push_back(uv);
    return uint32_t(positions_.size() - 1);
}

void MeshBuilder::tri(uint32_t a, uint32_t b, uint32_t c, Vec3 normal) {
    // Front faces wind clockwise seen from the side the normal points to: in this left-handed
    // space (b - a) x (c - a) then points out.
    Vec3 cr = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The normal only decides the winding here, so callers may give the corners in either
    // direction.
    if (glm::dot(cr, normal) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

// The corners must follow each other round the edge. An upright face 3 m high with both darkenings
// is stored as three pieces: 0 to 0.6, 0.6 to 2.65 and 2.65 to 3 m.
void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, const Face& f) {
    n = normalized(n);
    bool vertical = std::abs(n.y) < 0.5f;
    float low = std::min({a.y, b.y, c.y, d.y}), high = std::max({a.y, b.y, c.y, d.y});
    // Colours blend linearly between corners, so a tall face is cut where the darkening at its
    // foot (and head) fades out: between the cuts its colour is even.
    std::vector<Vec3> rest = {a, b, c, d}, below, above;
    // The extra 5 cm avoids cutting off a thin sliver. A shorter face stays whole and blends
    // between its corner colours.
    if (vertical && f.darken > 0 && high - low > kFootFade + 0.05f) {
        splitAt(rest, low + kFootFade, below, above);
        // Each piece is given the height range of the whole face, not its own, so colours agree
        // along the cuts.
        polygon(below, n, f, low, high);
        rest = above;
        below.clear();
        above.clear();
    }
    if (vertical && f.darkenTop > 0 && high - low > kFootFade + kHeadFade + 0.05f) {
        splitAt(rest, high - kHeadFade, below, above);
        polygon(below, n, f, low, high);
        polygon(above, n, f, low, high);
        return;
    }
    polygon(rest, n, f, low, high);
}

// Takes a colour for each corner as it is, with no darkening and no cuts.
void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, const Color (&k)[4]) {
    n = normalized(n);
    uint32_t i0 = add(a, n, k[0], planarUv(a, n, 1)), i1 = add(b, n, k[1], planarUv(b, n, 1));
    uint32_t i2 = add(c, n, k[2], planarUv(c, n, 1)), i3 = add(d, n, k[3], planarUv(d, n, 1));
    tri(i0, i1, i2, n);
    tri(i0, i2, i3, n);
}

// Walks round the loop and sends each corner to its side, adding a shared point where an edge
// crosses y. Both results keep the loop's order. They are appended to, so the caller must pass
// them empty, and the loop must be convex for each side to stay one piece.
void MeshBuilder::splitAt(const std::vector<Vec3>& loop, float y, std::vector<Vec3>& below,
                          std::vector<Vec3>& above) {
    constexpr float e = 1e-5f;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vec3 p = loop[i], q = loop[(i + 1) % loop.size()];
        if (p.y < y - e) {
            below.push_back(p);
        } else if (p.y > y + e) {
            above.push_back(p);
        } else {
            // A corner on the cut belongs to both sides; without this a piece would lose a corner.
            below.push_back(p);
            above.push_back(p);
        }
        // Both ends are clear of y by more than `e`, so the division below cannot be by zero.
        if ((p.y < y - e && q.y > y + e) || (p.y > y + e && q.y < y - e)) {
            Vec3 cut = p + (q - p) * ((y - p.y) / (q.y - p.y));
            below.push_back(cut);
            above.push_back(cut);
        }
    }
}

// Fans triangles out from the first point, which is right only for convex loops. Fewer than three
// points, as from an empty side of a cut, add nothing.
void MeshBuilder::polygon(const std::vector<Vec3>& pts, Vec3 n, const Face& f, float low, float high) {
    if (pts.size() < 3) return;
    bool vertical = std::abs(n.y) < 0.5f;
    auto colorAt = [&](Vec3 p) {
        if (!vertical) return f.color;
        // With darken 0.25 the colour is scaled by 0.75 at the foot, 0.875 at 0.3 m, and is full
        // from 0.6 m.
        float foot = f.darken * (1 - clamp01((p.y - low) / kFootFade));
        float head = f.darkenTop * (1 - clamp01((high - p.y) / kHeadFade));
        // The stronger of the two counts, not their sum, so low faces do not turn too dark.
        return shade(f.color, 1 - std::max(foot, head));
    };
    std::vector<uint32_t> ids;
    for (Vec3 p : pts) ids.push_back(add(p, n, colorAt(p), planarUv(p, n, f.tile)));
    for (size_t i = 1; i + 1 < ids.size(); ++i) tri(ids[0], ids[i], ids[i + 1], n);
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 n, Color color) {
    n = normalized(n);
    // The add() calls may run in any order, which is harmless because each returns its own
    // corner's index.
    tri(add(a, n, color, planarUv(a, n, 1)), add(b, n, color, planarUv(b, n, 1)),
        add(c, n, color, planarUv(c, n, 1)), n);
}

// `lo` must hold the smaller value on each axis: the normals are fixed, so swapped corners would
// turn faces inwards.
void MeshBuilder::box(Vec3 lo, Vec3 hi, const Face& f, bool bottom) {
    Vec3 p[8];
    // The bits of i choose the corner: 1 for x, 2 for y, 4 for z. So p[5] has the high x, the low
    // y and the high z.
    for (int i = 0; i < 8; ++i) p[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    quad(p[2], p[3], p[7], p[6], kUp, f);  // top
    if (bottom) quad(p[0], p[1], p[5], p[4], -kUp, f);
    quad(p[1], p[3], p[7], p[5], kRight, f);     // +x
    quad(p[0], p[2], p[6], p[4], -kRight, f);    // -x
    quad(p[4], p[5], p[7], p[6], kForward, f);   // +z
    quad(p[0], p[1], p[3], p[2], -kForward, f);  // -z
}

// Makes five faces and no underside; a caller whose box is seen from below must add that face.
// Corners and side normals are turned by the same yaw.
void MeshBuilder::box(Vec3 center, Vec3 size, float yaw, const Face& f) {
    Quat q = euler(0, yaw, 0);
    Vec3 h = size * 0.5f;
    auto P = [&](float x, float y, float z) { return center + q * Vec3(x * h.x, y * h.y, z * h.z); };
    quad(P(-1, 1, -1), P(1, 1, -1), P(1, 1, 1), P(-1, 1, 1), kUp, f);
    quad(P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1), q * kRight, f);
    quad(P(-1, -1, -1), P(-1, 1, -1), P(-1, 1, 1), P(-1, -1, 1), q * -kRight, f);
    quad(P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), q * kForward, f);
    quad(P(-1, -1, -1), P(1, -1, -1), P(1, 1, -1), P(-1, 1, -1), q * -kForward, f);
}

// `start` is the middle of the flight's front edge at the ground. With rise 0.15 and run 0.3, the
// third step is 0.45 m tall and reaches from 0.6 to 0.9 m.
void MeshBuilder::stairs(Vec3 start, float yaw, float width, int steps, float rise, float run,
                         const Face& f) {
    Quat q = euler(0, yaw, 0);
    for (int i = 0; i < steps; ++i) {
        // Each step is a block from the ground up, so the flight reads solid from the side.
        Vec3 size{width, rise * float(i + 1), run};
        Vec3 local{0, size.y / 2, run * (float(i) + 0.5f)};
        box(start + q * local, size, yaw, f);
    }
}

// Makes the side wall only, without end caps.
void MeshBuilder::cylinder(Vec3 base, float r0, float r1, float height, int sides, Color color) {
    // Tilts the normals to suit a taper: radii 1 and 0.5 over a height of 1 give 0.5, leaning them
    // upwards. The lower bound keeps a height of zero from dividing by zero.
    float slope = (r0 - r1) / std::max(height, 1e-3f);
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        Vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        Vec3 n0 = normalized(d0 + Vec3(0, slope, 0)), n1 = normalized(d1 + Vec3(0, slope, 0));
        Color dark = shade(color, 0.8f);
        // Each side has its own corners, but neighbours get equal normals on their common edge, so
        // the shading looks round.
        uint32_t a = add(base + d0 * r0, n0, dark, {float(i) / float(sides), 0});
        uint32_t b = add(base + d1 * r0, n1, dark, {float(i + 1) / float(sides), 0});
        uint32_t c = add(base + d1 * r1 + Vec3(0, height, 0), n1, color, {float(i + 1) / float(sides), 1});
        uint32_t d = add(base + d0 * r1 + Vec3(0, height, 0), n0, color, {float(i) / float(sides), 1});
        tri(a, b, c, normalized(n0 + n1));
        tri(a, c, d, normalized(n0 + n1));
    }
}

void MeshBuilder::blob(Vec3 center, Vec3 radii, float bumps, uint32_t seed, Color color, int rings,
                       int segs) {
    auto radiusAt = [&](int r, int s) {
        // The corners of a pole ring lie at one point, so they must share one radius or the tip
        // would tear open.
        if (r == 0 || r == rings) return 1.0f;
        // The remainder gives the last column the same bump as the first, which closes the seam.
        // With bumps 0.3 the factor lies between 0.85 and 1.15.
        return 1 + bumps * (hash01(seed * 7919u + uint32_t(r * 131 + (s % segs))) - 0.5f);
    };
    std::vector<uint32_t> ids;
    for (int r = 0; r <= rings; ++r) {
        float v = float(r) / float(rings), phi = v * kPi;
        for (int s = 0; s <= segs; ++s) {
            float th = 2 * kPi * float(s) / float(segs);
            Vec3 d{std::sin(phi) * std::sin(th), std::cos(phi), std::sin(phi) * std::cos(th)};
            float k = radiusAt(r, s);
            Vec3 p = center + d * radii * k;
            // Lower parts of a crown sit in its own shade: darken them a little.
            Color c = shade(color, 0.82f + 0.18f * (1 - v));
            // The normal is that of the smooth ellipsoid, bumps left out, so the shading stays
            // soft. No radius may be zero.
            ids.push_back(add(p, normalized(d / radii), c, {float(s) / float(segs), v}));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segs; ++s) {
            // Each ring holds segs + 1 corners, the last repeating the first with its texture
            // coordinate at 1 instead of 0.
            uint32_t a = ids[size_t(r * (segs + 1) + s)], b = ids[size_t(r * (segs + 1) + s + 1)];
            uint32_t c = ids[size_t((r + 1) * (segs + 1) + s + 1)], d = ids[size_t((r + 1) * (segs + 1) + s)];
            // Points from the centre through the middle of the patch; it only settles the winding.
            Vec3 n = normalized(positions_[a] + positions_[c] - 2.0f * center);
            tri(a, b, c, n);
            tri(a, c, d, n);
        }
}

// Copies the arrays, so the builder can go on growing and be built again without changing an
// earlier mesh.
MeshPtr MeshBuilder::build(const std::string& name) const {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    m->positions = positions_;
    m->normals = normals_;
    m->colors = colors_;
    m->uvs = uvs_;
    m->indices = indices_;
    m->recalculateBounds();
    return m;
}

}  // namespace tov::kit
