// The brows and the mouth: thin strips lying on the skin, placed from a pose, and the layout every
// moving part of the face shares.
#include "content/kit/face_parts.h"

namespace tov::kit {
namespace {

/// A value at `o` (-1 inner end .. 1 outer end) through three given at the ends and the middle.
float across(float inner, float mid, float outer, float o) {
    return mid + 0.5f * (outer - inner) * o + (0.5f * (outer + inner) - mid) * o * o;
}

/// The head's surface (x, y) millimetres from its middle, found by Newton's method on the head's
/// longitude and latitude (the surface is a smooth function of both over the face).
Vec2 lonLatAt(const PartContext& c, float x, float y) {
    Vec2 ll{std::asin(std::clamp(x / 98, -0.95f, 0.95f)) / kDeg2Rad,
            std::asin(std::clamp(y / 120, -0.95f, 0.95f)) / kDeg2Rad};
    auto at = [&](Vec2 q) {
        Vec3 p = (headPoint(c, q.x, q.y) - headCenter(c)) / c.k * 1000.0f;
        return Vec2{p.x, p.y};
    };
    for (int i = 0; i < 8; ++i) {
        Vec2 f = at(ll) - Vec2{x, y};
        if (glm::length(f) < 0.01f) break;  // a hundredth of a millimetre
        const float e = 0.25f;
        Vec2 dl = (at(ll + Vec2{e, 0}) - at(ll - Vec2{e, 0})) / (2 * e);
        Vec2 dt = (at(ll + Vec2{0, e}) - at(ll - Vec2{0, e})) / (2 * e);
        float det = dl.x * dt.y - dt.x * dl.y;
        if (std::abs(det) < 1e-6f) break;
        ll -= Vec2{f.x * dt.y - dt.x * f.y, dl.x * f.y - f.x * dl.y} / det;
        ll = glm::clamp(ll, Vec2{-85, -85}, Vec2{85, 85});
    }
    return ll;
}

/// A texel in the middle of the swatches' column, `y` millimetres down the picture.
Vec2 swatch(float y) { return {(kSwatchLeft + kFaceSize) / 2 / kFaceSize, y / kFaceSize}; }

}  // namespace

Vec2 lashUv() { return swatch(25); }
Vec2 browUv() { return swatch(70); }
Vec2 lipUv() { return swatch(115); }
Vec2 mouthUv(float along) { return swatch(160 + 70 * clamp01(along)); }

FeaturePoint onFace(const PartContext& c, float x, float y, float lift) {
    Vec2 ll = lonLatAt(c, x, y);
    FeaturePoint f;
    f.normal = headShadeNormal(c, ll.x, ll.y);
    // Lifted along the surface's own normal (not the shading one), so the lift is true height.
    Vec3 du = headPoint(c, ll.x + 0.5f, ll.y) - headPoint(c, ll.x - 0.5f, ll.y);
    Vec3 dv = headPoint(c, ll.x, ll.y + 0.5f) - headPoint(c, ll.x, ll.y - 0.5f);
    Vec3 out = normalized(glm::cross(normalized(dv), normalized(du)));  // tiny steps: unit first
    if (out.z < 0) out = -out;
    f.position = headPoint(c, ll.x, ll.y) + out * (lift * 0.001f * c.k);
    return f;
}

void addFeature(FigureMeshBuilder& b, std::vector<BlendShape>& shapes, int cols, int rows,
                const Feature& make, uint32_t seams) {
    std::vector<FeaturePoint> rest = make(neutralPose());
    uint32_t first = b.vertexCount();
    for (const FeaturePoint& f : rest) {
        uint32_t v = b.vertex(f.position, f.color, rigid(Head), f.uv);
        b.mesh().normals[v] = f.normal;
    }
    for (int r = 0; r + 1 < rows; ++r) {
        if (seams & (1u << r)) continue;
        for (int q = 0; q + 1 < cols; ++q) {
            uint32_t a = first + uint32_t(r * cols + q), d = a + uint32_t(cols);
            b.triangle(a, d, a + 1);
            b.triangle(a + 1, d, d + 1);
        }
    }
    for (int s = 0; s < kFaceShapeCount; ++s) {
        std::vector<FeaturePoint> moved = make(shapePose(s));
        shapes[size_t(s)].positions.resize(b.vertexCount(), Vec3{0});
        for (size_t i = 0; i < rest.size(); ++i)
            shapes[size_t(s)].positions[first + i] = moved[i].position - rest[i].position;
    }
}

void addBrows(FigureMeshBuilder& b, const PartContext& c, std::vector<BlendShape>& shapes) {
    const int cols = b.scaled(7, 3);
    // Boys' brows are thicker and straighter, keeping their weight out to the tip; grown-ups'
    // a little heavier than girls'.
    const Build build = c.look.build;
    const float arch = build == Build::Boy ? 1.3f : 3.5f,
                weight = build == Build::Boy     ? 1.35f
                         : build == Build::Adult ? 1.12f
                                                 : 1.0f,
                taper = build == Build::Boy ? 0.22f : 0.45f;
    for (float side : {-1.0f, 1.0f})
        addFeature(b, shapes, cols, 3, [&c, side, cols, arch, weight, taper](const FacePose& p) {
            std::vector<FeaturePoint> out;
            for (int row = 0; row < 3; ++row)
                for (int q = 0; q < cols; ++q) {
                    float u = -1 + 2 * float(q) / float(cols - 1), o = u * side;  // o: inner -1 .. outer 1
                    float x = 18 + 23 * (o + 1) - p.browKnit * 0.5f * (1 - o);
                    float y =
                        32 + arch * (1 - o * o) - 2 * o + across(p.browInner, p.browMid, p.browOuter, o);
                    // Thickest a little in from the inner end, thinning to a point outside.
                    // Bold enough to carry an expression, still tapering to a fine outer tip.
                    // A frown's knit bunches them up, heavier toward the nose.
                    float half = 2.6f * weight * (0.25f + 0.75f * std::sin((o + 1.15f) / 2.3f * kPi)) *
                                 (1 - taper * (o + 1) / 2) *
                                 (1 + 0.06f * std::max(p.browKnit, 0.0f) * (1.3f - 0.6f * (o + 1) / 2));
                    // Clear of the upper lids, which a low brow lies over.
                    FeaturePoint f = onFace(c, side * x, y + half * float(1 - row), 2.4f);
                    f.uv = browUv();
                    out.push_back(f);
                }
            return out;
        });
}

void addMouth(FigureMeshBuilder& b, const PartContext& c, std::vector<BlendShape>& shapes) {
    // Down the section: the upper lip's line, the inside (dark above, the tongue low), the lower
    // lip's line; each line's edge is doubled so that its colour does not run into the inside's.
    const int cols = b.scaled(7, 5), rows = 6;
    const uint32_t seams = 1u << 1 | 1u << 3;
    addFeature(
        b, shapes, cols, rows,
        [&c, cols](const FacePose& p) {
            std::vector<FeaturePoint> out;
            for (int row = 0; row < rows; ++row)
                for (int q = 0; q < cols; ++q) {
                    float u = -1 + 2 * float(q) / float(cols - 1), mid = 1 - u * u;
                    float x = u * (kMouthHalf + p.wider);
                    float top = kMouthY + 0.8f * u * u + p.corners * u * u + (p.upperLip + p.arch) * mid;
                    float bottom = top - 1.5f * (0.45f + 0.55f * mid) - p.open * std::pow(mid, 0.6f);
                    // The lip lines keep about a millimetre however far the mouth opens, so an open
                    // mouth shows its inside rather than a thick rim.
                    float line =
                        std::min(0.3f, (0.3f + 0.05f * (top - bottom)) / std::max(top - bottom, 0.1f));
                    const float downs[] = {0, line, line, 1 - line, 1 - line, 1};
                    float s = downs[row];
                    // The mouth stands a little proud in the middle of its section, more when open,
                    // so that from the side it still shows at the face's edge.
                    float depth = 0.9f + 0.08f * std::min(top - bottom, 12.0f);
                    // The further a pose moves the mouth over the curved chin, the higher it lies, so
                    // that two poses added together still clear the skin.
                    float clear = 1.1f + 0.08f * (p.open * mid + std::abs(p.corners) + std::abs(p.wider));
                    FeaturePoint f =
                        onFace(c, x, glm::mix(top, bottom, s), clear + depth * std::sin(s * kPi) * mid);
                    // Dark within, lightening toward the tongue at the bottom.
                    f.uv = row < 2 || row > 3 ? lipUv() : mouthUv(row == 2 ? 0.0f : 0.7f);
                    out.push_back(f);
                }
            return out;
        },
        seams);
}

}  // namespace tov::kit
