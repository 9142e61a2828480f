// The sailor uniform's own shapes: the collar with its stripe, and the ribbon, bow or tie at the
// neck.
#include "content/kit/clothes_parts.h"

namespace tov::kit {

namespace {

/// The collar's edges at `angle` degrees round from the front: the neckline it starts from and the
/// outer edge (girl's metres up): a V in front, over the shoulders, a square flap behind.
Vec2 collarEdges(float angle) {
    float a = std::abs(angle);
    float inner = a < 70 ? 1.305f - 0.135f * (1 - a / 70) : 1.305f + 0.018f * ramp(90, 150, a);
    float outer = a < 70    ? 1.150f + 0.112f * (a / 70)
                  : a < 118 ? 1.262f
                            : 1.262f - 0.152f * ramp(118, 124, a);
    return {inner, outer};
}

}  // namespace

void addSailorCollar(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    const int cols = b.scaled(20, b.far() ? 8 : 10);
    // Close rows near the neckline, where the collar bends over the shoulders' round; far off the
    // stripe is too thin to see and only the collar's shape is kept.
    const std::vector<float> fine{0, 0.2f, 0.45f, 0.70f, 0.73f, 0.84f, 0.87f, 1.0f, 1.0f},
        coarse{0, 0.5f, 1.0f, 1.0f}, farthest{0, 1.0f, 1.0f};
    const std::vector<float>& rows = b.detail() < 0.2f ? farthest : b.far() ? coarse : fine;
    const int nRows = int(rows.size());
    uint32_t first = b.vertexCount();
    size_t firstIndex = b.indexCount();
    for (int r = 0; r < nRows; ++r)
        for (int q = 0; q < cols; ++q) {
            float angle = -180 + 360 * float(q) / float(cols);
            Vec2 e = collarEdges(angle);
            float y = glm::mix(e.x, e.y, rows[size_t(r)]);
            // The last row turns down onto the blouse, giving the collar its thickness.
            float shoulder = std::exp(-std::pow((std::abs(angle) - 95) / 40, 2.0f));
            float lift =
                t.loose + (r == nRows - 1 ? 0.0015f : 0.0095f + 0.006f * shoulder - 0.002f * rows[size_t(r)]);
            bool stripe = rows[size_t(r)] > 0.71f && rows[size_t(r)] < 0.86f && std::abs(angle) > 20;
            Color col = stripe ? t.trim : t.collar;
            b.vertex(torsoSurface(c, angle, y, lift), col, blend(Chest, Neck, r == 0 ? 0.3f : 0.0f));
        }
    b.grid(first, cols, nRows, true);
    b.faceAway(firstIndex, [](Vec3 p) { return Vec3{0, p.y, 0.0f}; });
    b.smoothNormals(first, firstIndex);
}

namespace {

/// A ribbon's or bow's wings and tails, tied in a knot at `knot`, `size` times the sailor's.
void bow(FigureMeshBuilder& b, const PartContext& c, Vec3 knot, float size, Color colour, bool tails) {
    float k = c.k * size;
    auto paint = [colour](float t, Vec3) { return shade(colour, 0.92f + 0.12f * t); };
    auto facing = [](float, Vec3) { return kForward; };
    for (float s : {-1.0f, 1.0f}) {
        Lock wing;
        wing.path = {knot, knot + Vec3{s * 0.03f, 0.014f, 0.004f} * k,
                     knot + Vec3{s * 0.055f, 0.004f, -0.002f} * k};
        wing.width = 0.038f * k;
        wing.thickness = 0.01f * k;
        wing.profile = [](float t) { return 0.35f + 0.85f * std::sin(t * 2.5f); };
        wing.facing = facing;
        wing.paint = paint;
        wing.skin = rigid(Chest);
        wing.rings = 5;
        wing.around = 5;
        addLock(b, wing);
        if (!tails || b.far()) continue;
        Lock tail = wing;
        tail.path = {knot, knot + Vec3{s * 0.016f, -0.05f, 0.012f} * k,
                     knot + Vec3{s * 0.024f, -0.095f, 0.016f} * k};
        tail.width = 0.03f * k;
        tail.thickness = 0.006f * k;
        tail.profile = [](float t) { return 0.75f + 0.35f * t; };
        addLock(b, tail);
    }
    if (b.detail() < 0.2f) return;  // farthest off the wings alone show the bow
    Lock middle;
    middle.path = {knot - kForward * 0.008f * k, knot + kForward * 0.006f * k};
    middle.width = 0.022f * k;
    middle.thickness = 0.018f * k;
    middle.profile = [](float) { return 1.0f; };
    middle.facing = [](float, Vec3) { return kUp; };
    middle.paint = paint;
    middle.skin = rigid(Chest);
    middle.rings = 3;
    addLock(b, middle);
}

/// A necktie from its knot under the collar down the shirt's front, lying on it.
void tie(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t, Color colour) {
    Lock blade;
    float lift = t.loose + 0.007f;  // over the shirt, which lies on the jacket's surface
    for (float y : {1.285f, 1.22f, 1.14f, 1.06f, 1.0f}) blade.path.push_back(torsoSurface(c, 0, y, lift));
    blade.width = 0.05f * c.k;
    blade.thickness = 0.006f * c.k;
    blade.profile = [](float s) {
        return s < 0.08f ? 0.55f : 0.5f + 0.5f * ramp(0.08f, 0.85f, s) - 0.6f * ramp(0.9f, 1.0f, s);
    };
    blade.facing = [](float, Vec3) { return kForward; };
    blade.paint = [colour](float s, Vec3) { return shade(colour, s < 0.1f ? 0.85f : 1.0f); };
    blade.skinAlong = [&c](float s) { return clothSkin(c, glm::mix(1.285f, 1.0f, s)); };
    blade.rings = b.scaled(7, 3);
    blade.around = 4;
    addLock(b, blade);
}

}  // namespace

void addNeckwear(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t, Color colour) {
    switch (t.neck) {
        case Neckwear::Ribbon:
            bow(b, c, torsoSurface(c, 0, kSailorKnotY, 0.02f + t.loose), 1, colour, true);
            break;
        case Neckwear::Bow:
            bow(b, c, torsoSurface(c, 0, 1.275f, 0.018f + t.loose * 0.3f), 0.7f, colour, false);
            break;
        case Neckwear::Tie:
            tie(b, c, t, colour);
            break;
        case Neckwear::None:
            break;
    }
}

}  // namespace tov::kit
