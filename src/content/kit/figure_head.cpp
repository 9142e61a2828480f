// The head: round above, tapering to a small chin, its normals leaning toward a sphere's so that no
// shadow breaks up the face. Its front half carries the face picture; the back half, hidden by
// hair, takes plain skin.
#include "content/kit/face.h"
#include "content/kit/figure_parts.h"

namespace tov::kit {

Vec3 headCenter(const PartContext& c) { return c.at(Head) + Vec3{0, 0.097f, 0.008f} * c.k; }

Vec3 headPoint(const PartContext& c, float lon, float lat) {
    // lon: degrees round from the front toward the right; lat: degrees up from the eye line.
    float cl = std::cos(lat * kDeg2Rad);
    Vec3 d{std::sin(lon * kDeg2Rad) * cl, std::sin(lat * kDeg2Rad), std::cos(lon * kDeg2Rad) * cl};
    float rx = 0.098f, rzFront = 0.097f, rzBack = 0.110f, ryTop = 0.121f;
    Vec3 p{d.x * rx, d.y * ryTop, d.z * (d.z > 0 ? rzFront : rzBack)};
    if (d.y < 0) {
        float t = -d.y, front = std::max(0.0f, std::cos(lon * kDeg2Rad));
        // A rounded jaw narrowing to a small chin in front; the back of the skull meets the neck.
        // The section shrinks as a rounded square would, so the jaw stays full, then turns in.
        float across = std::pow(std::max(0.0f, 1 - std::pow(t, 2.2f)), 0.45f);
        float sl = std::sin(lon * kDeg2Rad), cl2 = std::cos(lon * kDeg2Rad);
        p.x = sl * rx * across * (1 - 0.3f * t * front);
        p.y = -t * (0.09f + 0.03f * std::sqrt(front));
        p.z = cl2 * (cl2 > 0 ? rzFront : rzBack * 0.8f) * across * (1 - 0.25f * t) + front * t * t * 0.04f;
    }
    return headCenter(c) + p * c.k;
}

Vec3 headNormal(const PartContext& c, float lon, float lat) {
    // From the surface's own slopes (the same on both sides of the seam), leaned toward the
    // direction from a point above the centre, as a sphere's would be.
    const float e = 0.5f;
    Vec3 du = headPoint(c, lon + e, lat) - headPoint(c, lon - e, lat);
    Vec3 dv = headPoint(c, lon, std::min(lat + e, 90.0f)) - headPoint(c, lon, std::max(lat - e, -90.0f));
    Vec3 p = headPoint(c, lon, lat);
    Vec3 n = normalized(glm::cross(du, dv));
    // The sphere's middle sits high and back, so the lower face turns forward rather than down
    // and the light's edge does not cross the cheeks.
    Vec3 sphere = normalized(p - (headCenter(c) + Vec3{0, 0.05f, -0.05f} * c.k));
    if (glm::dot(n, sphere) < 0) n = -n;
    if (std::abs(lat) > 89) n = sphere;
    // The face itself leans further toward the front and a little up, so that any light from ahead
    // lights all of it and the shade's edge falls at its sides.
    float face = std::max(0.0f, std::cos(lon * kDeg2Rad)) * std::max(0.0f, std::cos(lat * kDeg2Rad));
    return normalized(n * 0.2f + sphere * 0.8f + Vec3{0, 0.35f, 1.0f} * (1.1f * face * face));
}

Vec2 faceUv(const PartContext& c, Vec3 p) {
    Vec3 rel = (p - headCenter(c)) / c.k * 1000.0f;  // millimetres from the head's centre
    return Vec2{(kFaceCenterX + rel.x) / kFaceSize, (kFaceEyeLine - rel.y) / kFaceSize};
}

void addHead(FigureMeshBuilder& b, const PartContext& c) {
    const int cols = b.scaled(11, 5), rows = b.scaled(15, 7);
    Color white{1, 1, 1, 1};
    for (int half = 0; half < 2; ++half) {
        uint32_t first = b.vertexCount();
        size_t firstIndex = b.indexCount();
        for (int r = 0; r < rows; ++r)
            for (int q = 0; q < cols; ++q) {
                float lon = -90 + 180 * float(q) / float(cols - 1) + (half ? 180.0f : 0.0f);
                float lat = -90 + 180 * float(r) / float(rows - 1);
                Vec3 p = headPoint(c, lon, lat);
                float y = p.y - c.at(Head).y;
                Skin s = blend(Neck, Head, ramp(-0.01f * c.k, 0.03f * c.k, y));
                // The front shows the picture; the back takes plain skin from the picture's forehead.
                uint32_t v = half == 0 ? b.vertex(p, white, s, faceUv(c, p)) : b.vertex(p, white, s, kSkinUv);
                b.mesh().normals[v] = headNormal(c, lon, lat);
            }
        b.grid(first, cols, rows, false);
        Vec3 centre = headCenter(c);
        b.faceAway(firstIndex, [centre](Vec3) { return centre; });
    }
}

}  // namespace tov::kit
