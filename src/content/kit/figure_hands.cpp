// The ends of the limbs: hands with a thumb along the palm, and shoes with flat soles.
#include "content/kit/figure_parts.h"

namespace tov::kit {

void addHand(FigureMeshBuilder& b, const PartContext& c, Side side) {
    int hand = side < 0 ? LHand : RHand, fingers = hand + 1;
    Vec3 wrist = c.at(hand), knuckle = c.at(fingers);
    Vec3 down = normalized(knuckle - wrist);
    struct S {
        float d, thick, wide, fwd;  // d: metres from the wrist along the hand
    };
    const S sections[] = {{-0.01f, 0.019f, 0.022f, 0.0f},  {0.025f, 0.016f, 0.031f, 0.002f},
                          {0.06f, 0.014f, 0.034f, 0.004f}, {0.085f, 0.012f, 0.031f, 0.006f},
                          {0.11f, 0.010f, 0.026f, 0.007f}, {0.13f, 0.008f, 0.019f, 0.006f}};
    std::vector<Ring> rings;
    for (const auto& s : sections) {
        Ring r;
        r.center = wrist + down * (s.d * c.k) + Vec3{0, 0, s.fwd * c.k};
        sectionAxes(down, kRight, kForward, r.side, r.front);
        r.radii = Vec2{s.thick, s.wide} * c.k;
        r.color = c.look.skin;
        r.skin = blend(hand, fingers, ramp(0.05f, 0.085f, s.d));
        rings.push_back(r);
    }
    b.loft(rings, 8, Caps{true, true, 0.0f, 0.008f * c.k});
    if (b.far()) return;
    // The thumb lies along the front edge of the palm, pointing down and a little inward.
    Vec3 base = wrist + down * (0.02f * c.k) + Vec3{-side * 0.004f, 0, 0.022f} * c.k;
    Vec3 tip = base + (down * 0.055f + Vec3{-side * 0.008f, 0, 0.012f}) * c.k;
    std::vector<Ring> thumb;
    for (int i = 0; i < 4; ++i) {
        float t = float(i) / 3;
        Ring r;
        r.center = base + (tip - base) * t;
        sectionAxes(tip - base, kRight, kForward, r.side, r.front);
        r.radii = Vec2{0.009f, 0.010f} * (1 - 0.25f * t) * c.k;
        r.color = c.look.skin;
        r.skin = blend(hand, fingers, t * 0.6f);
        thumb.push_back(r);
    }
    b.loft(thumb, 6, Caps{true, true, 0.0f, 0.007f * c.k});
}

void addShoe(FigureMeshBuilder& b, const PartContext& c, Side side) {
    int foot = side < 0 ? LFoot : RFoot, toe = foot + 1;
    float x = c.at(foot).x;
    struct S {
        float z, rx, h;
    };
    const S sections[] = {{-0.048f, 0.028f, 0.050f}, {-0.035f, 0.036f, 0.070f}, {0.0f, 0.040f, 0.072f},
                          {0.04f, 0.043f, 0.060f},   {0.085f, 0.045f, 0.048f},  {0.12f, 0.042f, 0.040f},
                          {0.145f, 0.034f, 0.032f}};
    Color upper = c.look.shoes, sole = shade(c.look.shoes, 0.55f);
    std::vector<Ring> rings;
    for (const auto& s : sections) {
        Ring r;
        r.center = Vec3{x, s.h / 2 * c.k, s.z * c.k};
        r.side = kRight;
        r.front = kUp;
        r.radii = Vec2{s.rx * c.girth, s.h / 2} * c.k;
        r.paint = [upper, sole](float a) { return std::sin(a) < -0.72f ? sole : upper; };
        // A flat sole: the lower half of each section is squashed onto the ground.
        r.shape = [](float a) {
            float cs = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
            return std::sin(a) < 0 ? std::pow(std::pow(cs, 4.0f) + std::pow(sn, 4.0f), -0.25f) : 1.0f;
        };
        r.skin = blend(foot, toe, ramp(0.05f, 0.11f, s.z));
        rings.push_back(r);
    }
    b.loft(rings, 10, Caps{true, true, 0.012f * c.k, 0.018f * c.k});
}

}  // namespace tov::kit
