// A skirt: knife pleats (or a softer fall) from the waist to its hem, plain or in a plaid, hung
// from a ring of bone chains round the hips that swing on a spring and keep off the thighs.
#include <algorithm>

#include "content/kit/clothes_parts.h"

namespace tov::kit {
namespace {

constexpr float kWaist = kSkirtWaist;
/// Girl's metres below the waist: the chains' roots, and how far down the skirt follows the hips
/// alone, so that the blouse tucked into it never shows.
constexpr float kRootDrop = 0.1f, kHipsHold = 0.15f;

/// The skirt's half-width and half-depth `d` metres below the waist (girl's): an A-line that
/// clears the hips, then widens slowly so a long skirt leaves room to stride.
Vec2 skirtRadii(float d) {
    const float ds[] = {0, 0.045f, 0.13f, 0.27f, 0.40f, 0.505f};
    const Vec2 rs[] = {{0.131f, 0.094f}, {0.134f, 0.097f}, {0.158f, 0.118f},
                       {0.187f, 0.154f}, {0.205f, 0.177f}, {0.215f, 0.188f}};
    if (d >= ds[5]) return rs[5] + Vec2{0.09f, 0.09f} * (d - ds[5]);
    size_t i = 0;
    while (ds[i + 1] < d) ++i;
    return glm::mix(rs[i], rs[i + 1], (d - ds[i]) / (ds[i + 1] - ds[i]));
}

float length(const LowerRecipe& l) { return kWaist - l.hem; }

/// How far below the waist each link of a chain lies: the root, then evenly down, so that the
/// last link's segment (as long as the one before) ends at the hem.
std::vector<float> linkDepths(const LowerRecipe& l) {
    int links = skirtLinks(l);
    std::vector<float> ds;
    for (int k = 0; k < links; ++k)
        ds.push_back(kRootDrop + (length(l) - kRootDrop) * float(k) / float(links));
    return ds;
}

int chainBone(const LowerRecipe& l, int chain, int link) {
    return int(BoneCount) + chain * skirtLinks(l) + link;
}

/// A pleat's bones at `angle` degrees from the front, `d` below the waist: shared by the two
/// chains either side of it, each by the two links it lies between.
Skin pleatSkin(const LowerRecipe& l, float angle, float d) {
    float at = std::fmod(angle + 360, 360.0f) / 360 * kSkirtChains;
    int j0 = int(at) % kSkirtChains, j1 = (j0 + 1) % kSkirtChains;
    std::vector<float> ds = linkDepths(l);
    size_t k = 0;
    while (k + 2 < ds.size() && d > ds[k + 1]) ++k;
    auto chain = [&](int j) {
        int a = chainBone(l, j, int(k)), b = chainBone(l, j, int(std::min(k + 1, ds.size() - 1)));
        return blend(a, b, ramp(ds[k], ds[std::min(k + 1, ds.size() - 1)], d));
    };
    Skin s = mix(chain(j0), chain(j1), at - std::floor(at));
    // The front also follows the thighs beneath it, so that it lies over a thigh raised in a
    // crouch rather than hanging behind it (and stays over them with the springs switched off).
    float front = ramp(70, 20, std::abs(angle)) * ramp(kHipsHold, length(l), d);
    s = mix(s, blend(LUpperLeg, RUpperLeg, ramp(-25, 25, angle)), 0.35f * front);
    return mix(blend(Hips, Spine, 0.25f), s, ramp(0.0f, kHipsHold, d));
}

}  // namespace

Vec3 skirtPoint(const PartContext& c, float d, float angle, float lift) {
    // The pleats stand out from the section by up to half their depth.
    float grow = 1 + 0.5f * (0.015f + 0.07f * clamp01(d / 0.505f)) + lift / 0.15f;
    Vec2 r = skirtRadii(d) * c.girth * grow;
    float a = angle * kDeg2Rad;
    return c.p(r.x * std::sin(a), kWaist - d, -0.01f + r.y * std::cos(a));
}

namespace {

/// One section of a skirt: its depth below the waist, and the radius's share (under 1 for the
/// hem's fold turned inside).
struct SkirtRow {
    float d, scale;
};

/// The waistband, the hips, a plaid's crossing line, the hem and the fold turned in under it.
std::vector<SkirtRow> skirtRows(const LowerRecipe& l, bool far) {
    float len = length(l);
    std::vector<float> ds{0, 0.045f, 0.13f, 0.27f, 0.40f, len};
    if (l.check.a > 0 && !far) ds.insert(ds.end(), {0.25f, 0.265f});
    std::sort(ds.begin(), ds.end());
    std::vector<SkirtRow> rows;
    for (float d : ds)
        if (d <= len) rows.push_back({d, 1});
    rows.push_back({len + 0.005f, 0.96f});
    rows.push_back({len - 0.025f, 0.94f});
    return rows;
}

/// A section of knife pleats (`pleats` round, `around` points): each face rises round the skirt,
/// then folds under the next; lit a little lighter toward its fold.
Ring skirtRing(const PartContext& c, const LowerRecipe& l, SkirtRow row, int pleats, int around) {
    float t = clamp01(row.d / length(l)), depth = (0.015f + 0.07f * t) * l.pleatDepth;
    Ring r;
    r.center = c.p(0, kWaist - row.d, -0.01f);
    r.radii = skirtRadii(std::min(row.d, length(l))) * c.girth * c.k * row.scale;
    auto fold = [pleats](float a) { return std::fmod(a / (2 * kPi) * float(pleats) + 0.5f, 1.0f); };
    r.shape = [depth, fold](float a) { return 1 + depth * (fold(a) - 0.5f); };
    bool plaid = l.check.a > 0, line = plaid && row.d > 0.245f && row.d < 0.27f;
    Color base = line ? lerp(l.color, l.check, 0.6f) : l.color, check = l.check;
    float shading = l.pleatDepth;
    r.paint = [=](float a) {
        int point = int(std::lround(a / (2 * kPi) * float(around)));  // a plaid's upright lines
        Color col = plaid && point % 3 == 1 ? lerp(base, check, 0.45f) : base;
        return shade(col, 1 - shading * (0.14f - 0.2f * fold(a) * (0.4f + 0.6f * t)));
    };
    r.skinning = [&l, d = row.d](float a) { return pleatSkin(l, fromFront(a), d); };
    return r;
}

}  // namespace

void addSkirt(FigureMeshBuilder& b, const PartContext& c, const LowerRecipe& l) {
    const int pleats = b.far() ? 6 : b.scaled(10, 8), around = pleats * b.scaled(3, 2);
    std::vector<Ring> rings;
    for (SkirtRow row : skirtRows(l, b.far())) rings.push_back(skirtRing(c, l, row, pleats, around));
    b.loft(rings, around, Caps{true, false, 0.0f, 0.0f, true});
}

void addSkirtBones(FigurePiece& piece, const PartContext& c, const LowerRecipe& l) {
    std::vector<float> ds = linkDepths(l);
    const int links = int(ds.size());
    for (int j = 0; j < kSkirtChains; ++j) {
        float angle = 360.0f * float(j) / float(kSkirtChains);
        for (int k = 0; k < links; ++k)
            piece.bones.push_back({"Skirt" + std::to_string(j + 1) + char('a' + k),
                                   k == 0 ? int(Hips) : chainBone(l, j, k - 1),
                                   skirtPoint(c, ds[size_t(k)], angle)});
        SpringChainSpec spring;
        spring.first = j * links;
        spring.count = links;
        spring.stiffness = 70;
        spring.damping = 7;
        spring.inertia = 0.5f;
        spring.radius = 0.015f * c.k;
        spring.skirt = true;
        piece.springs.push_back(spring);
    }
}

}  // namespace tov::kit
