// The uniform's own shapes: a pleated skirt that follows the thighs, the sailor collar with its
// stripe, and the ribbon tied at the collar's point.
#include "content/kit/figure_parts.h"

namespace tov::kit {

void addSkirt(FigureMeshBuilder& b, const PartContext& c) {
    const int pleats = b.scaled(12, 8), around = pleats * b.scaled(3, 2);
    struct S {
        float y, rx, rz, scale;  // scale: of the radius, for the hem folded inside
    };
    const S sections[] = {{1.03f, 0.131f, 0.094f, 1},     {0.985f, 0.134f, 0.097f, 1},
                          {0.90f, 0.158f, 0.118f, 1},     {0.76f, 0.187f, 0.154f, 1},
                          {0.63f, 0.205f, 0.177f, 1},     {0.525f, 0.215f, 0.188f, 1},
                          {0.52f, 0.215f, 0.188f, 0.96f}, {0.55f, 0.213f, 0.185f, 0.94f}};
    Color navy = c.look.uniform;
    float top = sections[0].y, hem = sections[5].y;
    std::vector<Ring> rings;
    for (const auto& s : sections) {
        float t = clamp01((top - s.y) / (top - hem));  // 0 at the waist, 1 at the hem
        float depth = 0.015f + 0.07f * t;
        Ring r;
        r.center = c.p(0, s.y, -0.01f);
        r.radii = Vec2{s.rx, s.rz} * c.girth * c.k * s.scale;
        // Knife pleats: each face rises round the skirt, then folds under the next.
        r.shape = [depth, pleats](float a) {
            float f = std::fmod(a / (2 * kPi) * pleats + 0.5f, 1.0f);
            return 1 + depth * (f - 0.5f);
        };
        r.paint = [navy, t, pleats](float a) {
            float f = std::fmod(a / (2 * kPi) * pleats + 0.5f, 1.0f);
            return shade(navy, 0.86f + 0.2f * f * (0.4f + 0.6f * t));
        };
        // The lower it hangs, the more each side follows its thigh.
        // The front lies over the thighs and follows them most; the back hangs from the hips.
        float legs = std::pow(t, 1.3f);
        Skin body = blend(Hips, Spine, ramp(0.86f, 1.02f, s.y));  // as the torso beneath
        r.skinning = [body, legs](float a) {
            Skin thighs = blend(LUpperLeg, RUpperLeg, ramp(-0.5f, 0.5f, std::cos(a)));
            // Even behind, it follows enough that a thigh swung back in a run stays under the cloth.
            return mix(body, thighs, legs * (0.85f + 0.1f * std::max(0.0f, std::sin(a))));
        };
        rings.push_back(r);
    }
    b.loft(rings, around, Caps{true, false, 0.0f, 0.0f, true});
}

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

void addCollar(FigureMeshBuilder& b, const PartContext& c) {
    const int cols = b.scaled(24, 12);
    // Close rows near the neckline, where the collar bends over the shoulders' round.
    const float rows[] = {0, 0.12f, 0.26f, 0.42f, 0.58f, 0.70f, 0.73f, 0.84f, 0.87f, 1.0f, 1.0f};
    const int nRows = int(std::size(rows));
    uint32_t first = b.vertexCount();
    size_t firstIndex = b.indexCount();
    for (int r = 0; r < nRows; ++r)
        for (int q = 0; q < cols; ++q) {
            float angle = -180 + 360 * float(q) / float(cols);
            Vec2 e = collarEdges(angle);
            float y = glm::mix(e.x, e.y, rows[r]);
            // The last row turns down onto the blouse, giving the collar its thickness.
            float shoulder = std::exp(-std::pow((std::abs(angle) - 95) / 40, 2.0f));
            float lift = r == nRows - 1 ? 0.0015f : 0.0095f + 0.006f * shoulder - 0.002f * rows[r];
            bool stripe = rows[r] > 0.71f && rows[r] < 0.86f && std::abs(angle) > 20;
            Color col = stripe ? c.look.stripe : c.look.uniform;
            b.vertex(torsoSurface(c, angle, y, lift), col, blend(Chest, Neck, r == 0 ? 0.3f : 0.0f));
        }
    b.grid(first, cols, nRows, true);
    b.faceAway(firstIndex, [](Vec3 p) { return Vec3{0, p.y, 0.0f}; });
    b.smoothNormals(first, firstIndex);
}

void addRibbon(FigureMeshBuilder& b, const PartContext& c) {
    Vec3 knot = torsoSurface(c, 0, 1.175f, 0.02f);
    Color red = c.look.ribbon;
    auto paint = [red](float t, Vec3) { return shade(red, 0.92f + 0.12f * t); };
    auto facing = [](float, Vec3) { return kForward; };
    for (float s : {-1.0f, 1.0f}) {
        Lock wing;
        wing.path = {knot, knot + Vec3{s * 0.03f, 0.014f, 0.004f} * c.k,
                     knot + Vec3{s * 0.055f, 0.004f, -0.002f} * c.k};
        wing.width = 0.038f * c.k;
        wing.thickness = 0.01f * c.k;
        wing.profile = [](float t) { return 0.35f + 0.85f * std::sin(t * 2.5f); };
        wing.facing = facing;
        wing.paint = paint;
        wing.skin = rigid(Chest);
        wing.rings = 5;
        wing.around = 5;
        addLock(b, wing);
        Lock tail = wing;
        tail.path = {knot, knot + Vec3{s * 0.016f, -0.05f, 0.012f} * c.k,
                     knot + Vec3{s * 0.024f, -0.095f, 0.016f} * c.k};
        tail.width = 0.03f * c.k;
        tail.thickness = 0.006f * c.k;
        tail.profile = [](float t) { return 0.75f + 0.35f * t; };
        if (!b.far()) addLock(b, tail);
    }
    Lock k;
    k.path = {knot - kForward * 0.008f * c.k, knot + kForward * 0.006f * c.k};
    k.width = 0.022f * c.k;
    k.thickness = 0.018f * c.k;
    k.profile = [](float) { return 1.0f; };
    k.facing = [](float, Vec3) { return kUp; };
    k.paint = paint;
    k.skin = rigid(Chest);
    k.rings = 3;
    addLock(b, k);
}

}  // namespace tov::kit
