/*
 * Adds tubes and plates to a MeshBuilder at any angle, and traces outlines that a plate can
 * thicken. unionOutline sends rays out from one point and exitDistance measures each, so its
 * points are all seen from that point, as plate needs of its centre.
 */
#include "content/kit/solids.h"

#include <cmath>

namespace tov::kit {

namespace {
// Two directions square to `axis` and to each other.
void basis(Vec3 axis, Vec3& side, Vec3& up) {
    // The cross product of nearly parallel vectors is too short to normalise well, so a steep axis
    // is crossed with kRight instead of kUp.
    side = normalized(glm::cross(std::abs(axis.y) > 0.9f ? kRight : kUp, axis));
    up = glm::cross(axis, side);
}

// How far a ray from inside a piece runs before it leaves it.
float exitDistance(const OutlinePiece& p, Vec2 from, Vec2 dir) {
    Vec2 o = from - p.centre;
    if (p.round) {
        // The larger root of the ray and circle equation, for a dir of length 1. With radius 5 and
        // a start 3 along dir from the centre, b = 3 and c = -16, so the exit is at -3 + 5 = 2.
        float b = glm::dot(o, dir), c = glm::dot(o, o) - p.half.x * p.half.x;
        return -b + std::sqrt(std::max(0.0f, b * b - c));
    }
    // The nearest of the sides the ray heads for. From the centre of half sizes 2 and 1 along
    // (0.6, 0.8), the sides lie at 3.33 and 1.25, so 1.25 wins. An axis the ray hardly moves along
    // is skipped, which avoids dividing by zero.
    float t = 1e9f;
    for (int k = 0; k < 2; ++k)
        if (std::abs(dir[k]) > 1e-6f)
            t = std::min(t, ((dir[k] > 0 ? p.half[k] : -p.half[k]) - o[k]) / dir[k]);
    return t;
}
}  // namespace

void tube(MeshBuilder& m, Vec3 a, Vec3 b, float r0, float r1, int sides, Color color, bool caps) {
    Vec3 axis = normalized(b - a), side, up;
    basis(axis, side, up);
    // Radius lost per metre; it leans the normals toward b when the tube narrows that way.
    float slope = (r0 - r1) / std::max(glm::length(b - a), 1e-4f);
    std::vector<uint32_t> lo, hi;
    // One vertex more than there are sides: the last lies on the first but has u = 1, so the
    // texture does not run backwards across the closing side.
    for (int i = 0; i <= sides; ++i) {
        float t = 2 * kPi * float(i) / float(sides);
        Vec3 d = side * std::cos(t) + up * std::sin(t), n = normalized(d + axis * slope);
        lo.push_back(m.vertex(a + d * r0, n, color, {float(i) / float(sides), 0}));
        hi.push_back(m.vertex(b + d * r1, n, color, {float(i) / float(sides), 1}));
    }
    for (int i = 0; i < sides; ++i) {
        // Opposite corners less both end centres leave a vector pointing out from the axis through
        // the side's middle.
        Vec3 n = normalized(m.positionOf(lo[size_t(i)]) + m.positionOf(hi[size_t(i + 1)]) - a - b);
        m.face(lo[size_t(i)], lo[size_t(i + 1)], hi[size_t(i + 1)], n);
        m.face(lo[size_t(i)], hi[size_t(i + 1)], hi[size_t(i)], n);
    }
    if (!caps) return;
    m.disc(a, -axis, r0, sides, color);
    m.disc(b, axis, r1, sides, color);
}

void plate(MeshBuilder& m, Vec3 origin, Vec3 u, Vec3 v, const std::vector<Vec2>& outline, Vec2 centre,
           const std::vector<float>& thickness, Color color) {
    Vec3 w = normalized(glm::cross(u, v));
    size_t n = outline.size();
    auto at = [&](Vec2 p) { return origin + u * p.x + v * p.y; };
    float mid = 0;
    // The middle has no thickness of its own and takes the average of the outline's.
    for (float t : thickness) mid += t / float(n);
    for (float s : {-1.0f, 1.0f}) {
        // Each face is a fan from the middle, its points lifted by half the thickness there.
        Vec3 c = at(centre) + w * (s * mid / 2);
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            Vec3 p = at(outline[i]) + w * (s * thickness[i] / 2),
                 q = at(outline[j]) + w * (s * thickness[j] / 2);
            Vec3 fn = normalized(glm::cross(p - c, q - c));
            // Turned to its own side of the plate, so the outline may run either way round.
            if (glm::dot(fn, w * s) < 0) fn = -fn;
            m.face(m.vertex(c, fn, color), m.vertex(p, fn, color), m.vertex(q, fn, color), fn);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        Vec3 p = at(outline[i]), q = at(outline[j]);
        Vec3 out = glm::cross(q - p, w);
        // The rim's normals are turned away from the centre for the same reason.
        if (glm::dot(out, p - at(centre)) < 0) out = -out;
        out = normalized(out);
        Vec3 pi = w * (thickness[i] / 2), pj = w * (thickness[j] / 2);
        uint32_t a = m.vertex(p - pi, out, color), b = m.vertex(q - pj, out, color);
        uint32_t c = m.vertex(q + pj, out, color), d = m.vertex(p + pi, out, color);
        m.face(a, b, c, out);
        m.face(a, c, d, out);
    }
}

std::vector<Vec2> unionOutline(const std::vector<OutlinePiece>& pieces, Vec2 from, int samples) {
    std::vector<Vec2> out;
    for (int i = 0; i < samples; ++i) {
        float t = 2 * kPi * float(i) / float(samples);
        Vec2 dir{std::cos(t), std::sin(t)};
        float reach = 0;
        // Each piece holds the start point and has no gaps along a ray, so the farthest exit is
        // the union's rim. Without pieces every point falls on the start.
        for (const OutlinePiece& p : pieces) reach = std::max(reach, exitDistance(p, from, dir));
        out.push_back(from + dir * reach);
    }
    return out;
}

}  // namespace tov::kit
