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
    float rise = ramp(-12, -39, y), under = 1 - ramp(-39, -46, y);
    float nose = 11.5f * std::pow(rise, 2.4f) * under * std::exp(-(x / 6) * (x / 6));
    float lipY = (y + 54) / 7, lip = 2.5f * std::exp(-lipY * lipY - (x / 14) * (x / 14));
    float cheekX = (std::abs(x) - 45) / 20, cheekY = (y + 42) / 22;
    float cheeks = 2.2f * std::exp(-cheekX * cheekX - cheekY * cheekY);
    float chinY = (y + 104) / 10, chin = 4.0f * std::exp(-chinY * chinY - (x / 20) * (x / 20));
    return nose + lip + cheeks + chin;
}

/// The lower head's measurements, millimetres from its middle at the eye line, down to the chin's
/// underside: half its width (the outline from the front), the front's depth down the middle
/// (the profile before the nose and lips), the back's (the nape, closing under the neck, so the
/// jaw's underside runs level from the chin back into it), and the depth where the section is
/// widest.
struct JawKnot {
    float y, width, front, back, side;
};
// clang-format off
const JawKnot kJaw[] = {
    {0,    98,   97,   -110,  0},
    {-14,  97.5, 97,   -106,  0},
    {-30,  95,   96.5, -87, -1},
    {-45,  91,   95,   -77,  -3},
    {-60,  85,   91.5, -70,  -5},
    {-75,  76,   86,   -58,  -5},
    {-88,  63,   80,   -46,  -2},
    {-100, 45,   74,   -32,   4},
    {-110, 27,   68,   -19,  12},
    {-116, 14,   61,   -13,  18},
    {-120, 0,    50,   -10,  20},
};
// clang-format on

/// A smooth curve through the knots' field `f` at `y`: Hermite pieces, level at both ends so the
/// lower head meets the skull above without a crease and closes smoothly at the chin.
float jawAt(float y, float JawKnot::*f) {
    const int n = int(std::size(kJaw));
    int i = 0;
    while (i + 2 < n && kJaw[i + 1].y > y) ++i;
    const JawKnot &a = kJaw[i], &b = kJaw[i + 1];
    auto slope = [&](int k) {
        if (k <= 0 || k >= n - 1) return 0.0f;
        return (kJaw[k + 1].*f - kJaw[k - 1].*f) / (kJaw[k + 1].y - kJaw[k - 1].y);
    };
    float h = b.y - a.y, t = std::clamp((y - a.y) / h, 0.0f, 1.0f), t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * (a.*f) + (t3 - 2 * t2 + t) * h * slope(i) + (-2 * t3 + 3 * t2) * (b.*f) +
           (t3 - t2) * h * slope(i + 1);
}

/// `v`'s sign times its magnitude to the power `e`: a rounded square's section for e under 1.
float signedPow(float v, float e) { return std::copysign(std::pow(std::abs(v), e), v); }

}  // namespace

float faceLength(Build build) { return build == Build::Adult ? 1.07f : 1.0f; }

Vec3 headPoint(const PartContext& c, float lon, float lat) {
    // lon: degrees round from the front toward the right; lat: degrees up from the eye line.
    float cl = std::cos(lat * kDeg2Rad), sl = std::sin(lon * kDeg2Rad), co = std::cos(lon * kDeg2Rad);
    Vec3 p;
    if (lat >= 0) {
        // The skull: a rounded dome, deeper behind than in front.
        Vec3 d{sl * cl, std::sin(lat * kDeg2Rad), co * cl};
        p = Vec3{d.x * 0.098f, d.y * 0.121f, d.z * (d.z > 0 ? 0.097f : 0.110f)};
    } else {
        // The lower head in sections down to the chin: cheeks, a jaw that turns in below the ear,
        // a small chin, and under it the jaw's line running back to the neck. The sections are
        // squarer over the jaw, so it reads as a jaw from three quarters rather than an egg.
        float y = 120 * std::sin(lat * kDeg2Rad);
        float width = jawAt(y, &JawKnot::width), front = jawAt(y, &JawKnot::front),
              back = jawAt(y, &JawKnot::back), side = jawAt(y, &JawKnot::side);
        float square = 1 - 0.22f * ramp(-40, -80, y) * (1 - ramp(-100, -118, y));
        p.x = width * signedPow(sl, square);
        p.z = side + (co >= 0 ? front - side : side - back) * signedPow(co, square);
        // Grown-ups' faces are a little longer below the eyes.
        p.y = y * faceLength(c.look.build);
        p *= 0.001f;
    }
    // The relief fades out toward the sides, so the skull's outline from the front is unchanged.
    float front = std::max(0.0f, co);
    p.z += 0.001f * faceRelief(p.x * 1000, p.y * 1000) * front * front;
    return headCenter(c) + p * c.k;
}

Vec3 headShadeLean(const PartContext& c, Vec3 p) {
    // A sphere's normal from the head's middle, turned toward the front and up everywhere, most
    // where it faces forward. The turn changes smoothly round the head, so a light from ahead or
    // above leaves its shade's edge round the back of the head, never down a cheek or the jaw.
    // Behind, the turn is kept shorter than the normal itself, so the back of the head and the
    // neck still face back and their shade's edge runs smoothly round them rather than flipping.
    Vec3 sphere = normalized(p - headCenter(c));
    float front = 0.5f * (1 + sphere.z);
    return normalized(sphere + Vec3{0, 0.5f, 1.0f} * (1.4f * (0.25f + 0.75f * std::sqrt(front))));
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
const float kRowHeights[] = {-120, -117, -111, -104, -96, -88, -80, -68,
                             -59,  -51,  -44,  -38,  -32, -24, -14, -3};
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

/// One ear on `side` (-1 left, +1 right): a flattened lobe from the eye line down toward the
/// nose's height, its front edge sunk in the skin and its back standing off the head, so it shows
/// from the front as a small bump and from the side as an ear. Its outer face is rosier in the
/// middle, the hollow of the ear under a cel shade.
void addEar(FigureMeshBuilder& b, const PartContext& c, Side side) {
    const Vec3 out{side, 0, 0};
    std::vector<Ring> rings;
    const int count = b.scaled(7, 4);
    for (int i = 0; i < count; ++i) {
        float t = float(i) / float(count - 1);
        // Top to bottom the ear leans back a little; it is widest near the top, the lobe narrower.
        float y = glm::mix(12.0f, -32.0f, t), z = glm::mix(-17.0f, -7.0f, t);
        float lon = side * (90 + std::asin(std::clamp(-z / 98, -1.0f, 1.0f)) / kDeg2Rad);
        Vec3 skin = headPoint(c, lon, rowLat(y));
        Ring r;
        r.center = skin + out * (0.0028f * c.k);
        r.side = normalized(Vec3{0, 0.15f - 0.3f * t, -1} + out * 0.4f);
        r.front = normalized(glm::cross(r.side, Vec3{0, 1, 0})) * side;
        if (glm::dot(r.front, out) < 0) r.front = -r.front;
        float w = 10.5f * std::sqrt(std::sin(kPi * (0.06f + 0.88f * t))) * (1 - 0.3f * t);
        r.radii = Vec2{w, 2.6f + 0.8f * (1 - t)} * (0.001f * c.k);
        float hollow = std::sin(kPi * t) * (t < 0.85f ? 1.0f : 0.0f);
        r.paint = [hollow, &c](float a) {
            float inner =
                clamp01((std::sin(a) - 0.2f) / 0.5f) * clamp01((0.75f - std::abs(std::cos(a))) / 0.3f);
            return lerp(c.look.skin, Color::hex("#F0BFC2"), inner * hollow);
        };
        r.skin = rigid(Head);
        rings.push_back(r);
    }
    uint32_t first = b.vertexCount();
    b.loft(rings, 8, Caps{true, true, 0.0015f * c.k, 0.0015f * c.k});
    for (uint32_t v = first; v < b.vertexCount(); ++v) b.mesh().uvs[v] = kSkinUv;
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
                // The chin and the jaw in front of the neck turn with the head, the nape with the neck.
                float ahead = p.z - c.at(Head).z - 0.01f * c.k;
                Skin s = blend(Neck, Head,
                               std::max(ramp(-0.01f * c.k, 0.03f * c.k, y), ramp(0.0f, 0.03f * c.k, ahead)));
                // The front shows the picture; the back takes plain skin from the picture's forehead.
                uint32_t v = b.vertex(p, Color{1, 1, 1, 1}, s, half == 0 ? faceUv(c, p) : kSkinUv);
                b.mesh().normals[v] = headShadeNormal(c, lon, lats[size_t(r)]);
            }
        b.grid(first, cols, rows, false);
        Vec3 centre = headCenter(c);
        b.faceAway(firstIndex, [centre](Vec3) { return centre; });
    }
    // Far off the ears are lost in the hair's outline.
    if (b.detail() > 0.3f)
        for (Side side : {-1.0f, 1.0f}) addEar(b, c, side);
}

}  // namespace tov::kit
