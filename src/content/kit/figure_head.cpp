// The head: round above, tapering to a small chin, its normals leaning toward a sphere's so that no
// shadow breaks up the face. Its front half carries the face picture; the back half, hidden by
// hair, takes plain skin.
#include "content/kit/face.h"
#include "content/kit/face_parts.h"
#include "content/kit/figure_parts.h"

namespace tov::kit {

Vec3 headCenter(const PartContext& c) { return c.at(Head) + Vec3{0, 0.097f, 0.008f} * c.k; }

namespace {

/// The face's relief on the front of the head, millimetres forward at (x, y) millimetres from
/// the middle at the eye line: a hint of a nose (a soft ridge rising to a small tip, tucked under),
/// the upper lip, the cheeks' fullness below the eyes, and a small rounded chin.
float faceRelief(float x, float y) {
    float rise = ramp(-10, -38, y), under = 1 - ramp(-38, -46, y);
    float nose = 10.0f * rise * rise * under * std::exp(-(x / 6.5f) * (x / 6.5f));
    float lipY = (y + 54) / 7, lip = 2.5f * std::exp(-lipY * lipY - (x / 14) * (x / 14));
    float cheekX = (std::abs(x) - 45) / 20, cheekY = (y + 42) / 22;
    float cheeks = 2.2f * std::exp(-cheekX * cheekX - cheekY * cheekY);
    float chinY = (y + 92) / 14, chin = 5.5f * std::exp(-chinY * chinY - (x / 24) * (x / 24));
    return nose + lip + cheeks + chin;
}

}  // namespace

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
    // The relief fades out toward the sides, so the skull's outline from the front is unchanged.
    float front = std::max(0.0f, std::cos(lon * kDeg2Rad));
    p.z += 0.001f * faceRelief(p.x * 1000, p.y * 1000) * front * front;
    return headCenter(c) + p * c.k;
}

Vec3 headShadeLean(const PartContext& c, Vec3 p) {
    // A sphere's normal from the head's middle, turned toward the front and up everywhere, most
    // where it faces forward. The turn changes smoothly round the head, so a light from ahead or
    // above leaves its shade's edge round the back of the head, never down a cheek or the jaw.
    Vec3 sphere = normalized(p - headCenter(c));
    float front = 0.5f * (1 + sphere.z);
    return normalized(sphere + Vec3{0, 0.5f, 1.0f} * (1.4f * (0.6f + 0.4f * front)));
}

Vec3 headNormal(const PartContext& c, float lon, float lat) {
    // From the surface's own slopes (the same on both sides of the seam), leaned toward the
    // direction from a point above the centre, as a sphere's would be.
    const float e = 0.5f;
    Vec3 du = headPoint(c, lon + e, lat) - headPoint(c, lon - e, lat);
    Vec3 dv = headPoint(c, lon, std::min(lat + e, 90.0f)) - headPoint(c, lon, std::max(lat - e, -90.0f));
    Vec3 p = headPoint(c, lon, lat);
    Vec3 n = normalized(glm::cross(normalized(du), normalized(dv)));  // tiny steps: unit first
    // The sphere's middle sits high and back, so the lower face turns forward rather than down
    // and the light's edge does not cross the cheeks.
    Vec3 sphere = normalized(p - (headCenter(c) + Vec3{0, 0.05f, -0.05f} * c.k));
    if (glm::dot(n, sphere) < 0) n = -n;
    if (std::abs(lat) > 89) n = sphere;
    // The face itself leans further toward the front and a little up, so that any light from ahead
    // lights all of it and the shade's edge falls at its sides.
    float front = std::max(0.0f, std::cos(lon * kDeg2Rad)), level = std::max(0.0f, std::cos(lat * kDeg2Rad));
    float face = front * level;
    // Below the eyes the lean reaches further round, to the jaw's sides, so that the cheeks and
    // chin stay lit at three quarters; above them the forehead keeps the head's own roundness.
    float lower = ramp(5, -15, lat), wide = std::pow(front, 0.6f) * std::pow(level, 0.7f);
    float lean = glm::mix(1.1f * face * face, 1.3f * wide, lower);
    return normalized(n * 0.2f + sphere * 0.8f + Vec3{0, 0.35f, 1.0f} * lean);
}

Vec3 headShadeNormal(const PartContext& c, float lon, float lat) {
    // From the surface's own slopes (the same on both sides of the seam), so the nose and lips
    // keep a hint of their relief, but mostly the sphere's lean.
    const float e = 0.5f;
    Vec3 du = headPoint(c, lon + e, lat) - headPoint(c, lon - e, lat);
    Vec3 dv = headPoint(c, lon, std::min(lat + e, 90.0f)) - headPoint(c, lon, std::max(lat - e, -90.0f));
    Vec3 p = headPoint(c, lon, lat);
    Vec3 lean = headShadeLean(c, p);
    if (std::abs(lat) > 89) return lean;
    Vec3 n = normalized(glm::cross(normalized(du), normalized(dv)));  // tiny steps: unit first
    if (glm::dot(n, lean) < 0) n = -n;
    return normalized(n * 0.15f + lean * 0.85f);
}

Vec2 faceUv(const PartContext& c, Vec3 p) {
    Vec3 rel = (p - headCenter(c)) / c.k * 1000.0f;  // millimetres from the head's centre
    return Vec2{(kFaceCenterX + rel.x) / kFaceSize, (kFaceEyeLine - rel.y) / kFaceSize};
}

namespace {

/// Where the head's rows lie. Below the eye line, heights in mm down the face, close together
/// over the nose, mouth and chin, where the face's relief needs them; above it, latitudes in
/// degrees, evenly round the skull so that its outline stays round.
const float kRowHeights[] = {-120, -98, -80, -68, -59, -51, -44, -38, -32, -24, -14, -3};
const float kSkullLats[] = {7, 18, 30, 43, 57, 72, 90};

/// The latitude of a row at `y` millimetres down the front.
float rowLat(float y) { return std::asin(std::clamp(y / 120.0f, -1.0f, 1.0f)) / kDeg2Rad; }

/// Rows of this level of detail: every one close up, fewer further off, always both poles.
std::vector<float> headRows(const FigureMeshBuilder& b) {
    std::vector<float> all;
    for (float y : kRowHeights) all.push_back(rowLat(y));
    all.insert(all.end(), std::begin(kSkullLats), std::end(kSkullLats));
    const int step = b.detail() >= 1 ? 1 : b.detail() > 0.3f ? 2 : 3;
    std::vector<float> lats;
    for (size_t r = 0; r < all.size(); r += size_t(step)) lats.push_back(all[r]);
    if (lats.back() < 90) lats.push_back(90);
    return lats;
}

}  // namespace

void addHead(FigureMeshBuilder& b, const PartContext& c) {
    const std::vector<float> lats = headRows(b);
    const int rows = int(lats.size());
    for (int half = 0; half < 2; ++half) {
        // The front's columns crowd toward the middle, where the nose is; the back's are even.
        const int cols = half == 0 ? b.scaled(13, 5) | 1 : b.scaled(7, 5);
        uint32_t first = b.vertexCount();
        size_t firstIndex = b.indexCount();
        for (int r = 0; r < rows; ++r)
            for (int q = 0; q < cols; ++q) {
                float u = -1 + 2 * float(q) / float(cols - 1);
                float lon =
                    half ? 90 + 180 * (u + 1) / 2 : 90 * std::copysign(std::pow(std::abs(u), 1.7f), u);
                Vec3 p = headPoint(c, lon, lats[size_t(r)]);
                float y = p.y - c.at(Head).y;
                Skin s = blend(Neck, Head, ramp(-0.01f * c.k, 0.03f * c.k, y));
                // The front shows the picture; the back takes plain skin from the picture's forehead.
                uint32_t v = b.vertex(p, Color{1, 1, 1, 1}, s, half == 0 ? faceUv(c, p) : kSkinUv);
                b.mesh().normals[v] = headShadeNormal(c, lon, lats[size_t(r)]);
            }
        b.grid(first, cols, rows, false);
        Vec3 centre = headCenter(c);
        b.faceAway(firstIndex, [centre](Vec3) { return centre; });
    }
}

}  // namespace tov::kit
