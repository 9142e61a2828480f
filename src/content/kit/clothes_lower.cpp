// What is worn below the top: trousers and shorts over the hips and legs, and shorts under every
// skirt, so that nothing shows beneath it.
#include <algorithm>

#include "content/kit/clothes_parts.h"

namespace tov::kit {
namespace {

/// The hips from the crotch to the waist, in the cloth below.
void hips(FigureMeshBuilder& b, const PartContext& c, Color colour, float waist, float off) {
    std::vector<Ring> rings;
    for (float y : {0.735f, 0.78f, 0.86f, 0.93f, waist}) {
        Ring r = torsoRing(c, y, off);
        r.color = colour;
        rings.push_back(r);
    }
    b.loft(rings, 12, Caps{true, true, 0.02f * c.k, 0});
}

/// The legs' sections (girl's metres): height and radius of the body's leg there.
struct LegSection {
    float y, r;
};
const LegSection kLegCloth[] = {{0.86f, 0.070f}, {0.78f, 0.073f},  {0.70f, 0.067f}, {0.60f, 0.058f},
                                {0.52f, 0.051f}, {0.455f, 0.045f}, {0.43f, 0.049f}, {0.32f, 0.049f},
                                {0.22f, 0.039f}, {0.13f, 0.031f},  {0.08f, 0.029f}};

/// One leg of trousers or shorts down to `hem`; trousers hang straight, clear of the sock beneath.
void leg(FigureMeshBuilder& b, const PartContext& c, Side side, Color colour, float hem) {
    int upper = side < 0 ? LUpperLeg : RUpperLeg, lower = upper + 1, foot = upper + 2;
    float x = c.at(upper).x / c.k, knee = c.at(lower).y, ankle = c.at(foot).y;
    std::vector<float> ys;
    for (const auto& s : kLegCloth)
        if (s.y > hem + 0.02f) ys.push_back(s.y);
    if (hem > 0.6f)
        ys.erase(std::remove_if(ys.begin(), ys.end(), [](float y) { return y < 0.8f; }), ys.end());
    ys.insert(ys.end(), {hem + 0.015f, hem});  // shorts: from the hips straight to the hem
    std::vector<Ring> rings;
    for (float y : ys) {
        float r0 = 0.07f;
        for (size_t i = 0; i + 1 < std::size(kLegCloth); ++i)
            if (y <= kLegCloth[i].y && y >= kLegCloth[i + 1].y)
                r0 = glm::mix(kLegCloth[i + 1].r, kLegCloth[i].r,
                              (y - kLegCloth[i + 1].y) / (kLegCloth[i].y - kLegCloth[i + 1].y));
        bool trousers = hem < 0.4f;
        // Wide enough round the knee that a bent knee stays inside.
        r0 = trousers ? std::max(r0 * 1.1f, y < 0.56f ? 0.058f : 0.0f) : r0 * 1.06f + 0.004f;
        Ring r;
        r.center = c.p(x, y, 0);
        r.radii = Vec2{r0, r0 * 1.04f} * c.girth * c.k;
        // A darker band at the hem: a turn-up, or the shorts' edge.
        r.color = y < hem + 0.016f ? shade(colour, 0.86f) : colour;
        float yy = y * c.k;
        Skin sk = blend(Hips, upper, ramp(c.at(upper).y + 0.05f * c.k, c.at(upper).y - 0.03f * c.k, yy));
        sk = mix(sk, rigid(lower), ramp(knee + 0.035f * c.k, knee - 0.035f * c.k, yy));
        r.skin = mix(sk, rigid(foot), ramp(ankle + 0.04f * c.k, ankle, yy));
        rings.push_back(r);
    }
    b.loft(rings, hem < 0.4f ? 12 : 10, Caps{true, true, 0.01f * c.k, 0.004f * c.k});
}

}  // namespace

void addLower(FigureMeshBuilder& b, const PartContext& c, const LowerRecipe& l) {
    switch (l.kind) {
        case Lower::Skirt:
        case Lower::LongSkirt:
            addSkirt(b, c, l);
            if (b.far()) break;  // the shorts under it cannot be seen from far off
            hips(b, c, l.shorts, 0.96f, 0.0f);
            for (Side s : {-1.0f, 1.0f}) leg(b, c, s, l.shorts, 0.70f);
            break;
        case Lower::Trousers:
        case Lower::Shorts:
            hips(b, c, l.color, 0.965f, l.waist);
            for (Side s : {-1.0f, 1.0f}) leg(b, c, s, l.color, l.hem);
            break;
        case Lower::None:
            break;
    }
}

}  // namespace tov::kit
