// The back of the hair, which is what tells figures apart from behind: a high ponytail tied with a
// ribbon, a bob, long hair or short.
#include "content/kit/figure_parts.h"

namespace tov::kit {
namespace {

/// A curtain of locks round the back and sides, from the crown down to `fall` metres below the
/// nape, each a little apart so the edge is layered.
void addCurtain(FigureMeshBuilder& b, const PartContext& c, float fall, float spread, int count) {
    for (int i = 0; i < count; ++i) {
        float u = float(i) / float(count - 1), lon = 100 + 160 * u;
        float length =
            fall * (0.85f + 0.15f * std::sin(float(i) * 2.3f)) * (0.75f + 0.25f * std::sin(u * kPi));
        Lock l = headLock(c, {lon, 55}, {lon, -25}, 0.016f, length, 0.075f);
        // Flare the falling part outward from the head's axis.
        Vec3 axis = headCenter(c);
        for (size_t k = 4; k < l.path.size(); ++k) {
            Vec3 out = normalized(flat(l.path[k] - axis));
            l.path[k] += out * (spread * c.k * float(k - 3) / 2);
        }
        l.thickness = 0.016f * c.k;
        addLock(b, l);
    }
}

/// The point at the back of the crown where a ponytail is tied, and the curve it hangs along.
std::vector<Vec3> ponytailAxis(const PartContext& c, Vec3 tie) {
    return {tie,
            tie + Vec3{0, 0.018f, -0.05f} * c.k,
            tie + Vec3{0, 0.005f, -0.095f} * c.k,
            tie + Vec3{0, -0.11f, -0.125f} * c.k,
            tie + Vec3{0, -0.25f, -0.105f} * c.k,
            tie + Vec3{0, -0.40f, -0.075f} * c.k};
}

void addBow(FigureMeshBuilder& b, const PartContext& c, Vec3 tie, Vec3 back) {
    Color red = c.look.hairTie;
    auto paint = [red](float t, Vec3) { return shade(red, 0.9f + 0.15f * t); };
    Vec3 at = tie + back * 0.03f * c.k + Vec3{0, 0.0f, -0.015f} * c.k;
    Lock knot;
    knot.path = {at - back * 0.015f * c.k, at + back * 0.015f * c.k};
    knot.width = knot.thickness = 0.05f * c.k;
    knot.profile = [](float) { return 1.0f; };
    knot.facing = [](float, Vec3) { return kUp; };
    knot.paint = paint;
    knot.skin = rigid(Head);
    knot.rings = 3;
    knot.around = 8;
    addLock(b, knot);
    // The loops stand out past both sides of the tail, so the bow reads from far behind.
    for (float s : {-1.0f, 1.0f}) {
        Lock wing;
        wing.path = {at, at + Vec3{s * 0.05f, 0.04f, -0.012f} * c.k,
                     at + Vec3{s * 0.105f, 0.02f, -0.004f} * c.k};
        wing.width = 0.065f * c.k;
        wing.thickness = 0.014f * c.k;
        wing.profile = [](float t) { return 0.35f + 0.9f * std::sin(t * 2.6f); };
        wing.facing = [back](float, Vec3) { return back; };
        wing.paint = paint;
        wing.skin = rigid(Head);
        wing.rings = 5;
        addLock(b, wing);
        Lock tail = wing;
        tail.path = {at, at + Vec3{s * 0.045f, -0.06f, -0.03f} * c.k,
                     at + Vec3{s * 0.06f, -0.13f, -0.03f} * c.k};
        tail.width = 0.03f * c.k;
        tail.thickness = 0.006f * c.k;
        tail.profile = [](float t) { return 0.7f + 0.4f * t; };
        if (!b.far()) addLock(b, tail);
    }
}

Vec3 ponytailTie(const PartContext& c) {
    return headPoint(c, 180, 32) + headNormal(c, 180, 32) * 0.022f * c.k;
}

/// The chain's bones at `u` of the way down the tail: the tie stays with the head, each stretch
/// follows its bone and eases into the next.
Skin ponytailSkin(float u) {
    const int first = BoneCount, spans = kPonytailBones - 1;
    float f = clamp01(u) * float(spans);
    int s = std::min(int(f), spans - 1);
    Skin along = blend(first + s, first + s + 1, smoothStep(f - float(s)) * 0.5f);
    return mix(rigid(Head), along, ramp(0.0f, 0.12f, u));
}

void addPonytail(FigureMeshBuilder& b, const PartContext& c) {
    Vec3 tie = ponytailTie(c);
    std::vector<Vec3> axis = ponytailAxis(c, tie);
    // A thick core, and locks round it that spread and part toward their tips.
    const float locks[][4] = {{0, 0, 1.0f, 0.15f},
                              {1, 0.2f, 0.9f, 0.12f},
                              {-1, 0.2f, 0.86f, 0.12f},
                              {0.4f, -0.9f, 0.8f, 0.11f},
                              {-0.4f, -0.9f, 0.84f, 0.11f}};
    for (size_t i = 0; i < (b.far() ? 3 : std::size(locks)); ++i) {
        const float* f = locks[i];
        Lock l;
        Vec3 off{f[0], 0, f[1]};
        for (int i = 0; i < 6; ++i) {
            float t = float(i) / 5 * f[2];
            l.path.push_back(curvePoint(axis, t) + off * (0.02f + 0.035f * t * t) * c.k);
        }
        l.width = f[3] * c.k;
        l.thickness = (f[0] == 0 ? 0.09f : 0.04f) * c.k;
        l.profile = [](float t) {
            return std::pow(1 - std::pow(t, 4.0f), 0.7f) * (0.55f + 1.5f * t * (1 - t));
        };
        Vec3 side = normalized(off * 0.5f + Vec3{0, 0, -1});
        l.facing = [side](float, Vec3) { return side; };
        l.paint = [](float t, Vec3) {
            float band = std::exp(-std::pow((t - 0.18f) / 0.07f, 2.0f));
            return hairMark(band * 0.8f, 1.0f - 0.1f * t);
        };
        float length = f[2];
        l.skinAlong = [length](float t) { return ponytailSkin(t * length); };
        l.rings = 8;
        l.around = 6;
        addLock(b, l);
    }
    addBow(b, c, tie, normalized(axis[1] - axis[0]));
}

}  // namespace

std::vector<Vec3> ponytailJoints(const PartContext& c) {
    std::vector<Vec3> axis = ponytailAxis(c, ponytailTie(c)), joints;
    for (int i = 0; i < kPonytailBones; ++i)
        joints.push_back(curvePoint(axis, float(i) / float(kPonytailBones - 1)));
    return joints;
}

void addHairBack(FigureMeshBuilder& b, const PartContext& c, HairBack style) {
    switch (style) {
        case HairBack::Ponytail:
            return addPonytail(b, c);
        case HairBack::Bob:
            return addCurtain(b, c, 0.05f, 0.012f, 11);
        case HairBack::Long:
            return addCurtain(b, c, 0.32f, 0.02f, 13);
        case HairBack::Short:
            return addCurtain(b, c, 0.0f, 0.0f, 9);
    }
}

}  // namespace tov::kit
