// The ends of the limbs: hands with a thumb along the palm, and shoes with flat soles.
#include "content/kit/figure_parts.h"

namespace tov::kit {

namespace {

/// The hand's own axes at rest: down along it, across the knuckles (its width) and out of the palm.
struct HandFrame {
    Vec3 wrist, down, side, front, palm;
};

HandFrame handFrame(const PartContext& c, Side side) {
    int hand = side < 0 ? LHand : RHand;
    HandFrame h;
    h.wrist = c.at(hand);
    h.down = normalized(c.at(hand + 1) - h.wrist);
    sectionAxes(h.down, kRight, kForward, h.side, h.front);
    h.palm = kRight * -side;  // hanging at the side, the palm faces the thigh
    return h;
}

/// The palm, wrist to knuckles; far off and at a few metres it runs on into the fingers as one.
void addPalm(FigureMeshBuilder& b, const PartContext& c, const HandFrame& h, int hand, bool withFingers) {
    struct S {
        float d, thick, wide, fwd;  // d: metres from the wrist along the hand
    };
    std::vector<S> sections{
        {-0.01f, 0.019f, 0.022f, 0.0f}, {0.025f, 0.016f, 0.031f, 0.002f}, {0.06f, 0.014f, 0.034f, 0.004f}};
    if (withFingers)
        sections.insert(sections.end(), {{0.085f, 0.012f, 0.031f, 0.006f},
                                         {0.11f, 0.010f, 0.026f, 0.007f},
                                         {0.13f, 0.008f, 0.019f, 0.006f}});
    else  // where the fingers part, the palm thins to their thickness and ends under them
        sections.push_back({0.08f, 0.0095f, 0.029f, 0.006f});
    std::vector<Ring> rings;
    for (const S& s : sections) {
        Ring r;
        r.center = h.wrist + h.down * (s.d * c.k) + Vec3{0, 0, s.fwd * c.k};
        r.side = h.side;
        r.front = h.front;
        r.radii = Vec2{s.thick, s.wide} * c.k;
        r.color = c.look.skin;
        // Apart from the fingers, the knuckles bend only as far as the fingers' roots, so that the
        // palm's end stays inside them when the hand closes.
        r.skin = blend(hand, hand + 1, ramp(0.05f, 0.085f, s.d) * (withFingers ? 1.0f : 0.5f));
        rings.push_back(r);
    }
    b.loft(rings, 8, Caps{true, true, 0.0f, (withFingers ? 0.008f : 0.005f) * c.k});
}

/// Four fingers side by side from the knuckles, bending with the "Fingers" bone. At rest each is
/// a little bent at its two joints, a relaxed hand; the bone turns them in at the knuckles, and
/// with the joints' own bend they curl round into a fist. Close, they lie against each other so
/// that no outline shows between them.
void addFingers(FigureMeshBuilder& b, const PartContext& c, const HandFrame& h, int hand, Side side) {
    const float length[4] = {0.058f, 0.064f, 0.060f, 0.049f};  // index to little, metres
    const float r = 0.0079f;
    // The three bones of a finger (shares of its length) and the bend at the root of each, degrees.
    const float bone[3] = {0.46f, 0.30f, 0.24f}, bend[3] = {4, 34, 26};
    // Out of the back of the hand, where the knuckles stand: +side on the right hand.
    const float back = side < 0 ? -1.0f : 1.0f;
    for (int i = 0; i < 4; ++i) {
        float across = (1.5f - float(i)) * 2 * r * 0.96f;  // index at the front, by the thumb
        Vec3 at = h.wrist + h.down * (0.072f * c.k) + h.front * (across * c.k) + Vec3{0, 0, 0.006f * c.k};
        std::vector<Ring> rings;
        float turned = 0;
        auto ring = [&](Vec3 center, float direction, float t, float knuckle, float weight) {
            Ring ring;
            ring.center = center;
            float a = direction * kDeg2Rad;
            Vec3 along = h.down * std::cos(a) + h.palm * std::sin(a);
            ring.side = normalized(h.side - along * glm::dot(h.side, along));
            ring.front = h.front;
            ring.radii = Vec2{r * 1.05f, r} * (1 - 0.2f * t) * c.k;
            // Each joint stands out a little on the back of the finger, more as it bends.
            ring.shape = [knuckle, back](float angle) {
                float out = std::max(0.0f, std::cos(angle) * back);
                return 1 + knuckle * out * out;
            };
            ring.color = c.look.skin;
            ring.skin = blend(hand, hand + 1, weight);
            rings.push_back(ring);
        };
        // The root turns halfway with the bone, so that the knuckle rounds as the hand closes.
        ring(at, bend[0], 0, 0.3f, 0.5f);
        float done = 0;
        for (int k = 0; k < 3; ++k) {
            turned += bend[k];
            float a = turned * kDeg2Rad;
            Vec3 along = h.down * std::cos(a) + h.palm * std::sin(a);
            at += along * (length[i] * bone[k] * c.k);
            done += bone[k];
            float next = k < 2 ? turned + bend[k + 1] * 0.5f : turned;
            ring(at, next, done, k < 2 ? 0.16f : 0.0f, 1.0f);
        }
        // A rounded tip: its outline is a curve, not the point of a cone.
        Vec3 out = normalized(rings[3].center - rings[2].center);
        dome(rings, rings.back(), out, 0.006f * c.k, 1, false);
        b.loft(rings, 6, Caps{true, true, 0.0f, 0.003f * c.k});
    }
}

}  // namespace

void addHand(FigureMeshBuilder& b, const PartContext& c, Side side) {
    int hand = side < 0 ? LHand : RHand, fingers = hand + 1;
    HandFrame h = handFrame(c, side);
    // Close up the fingers are apart, to open and close; further off a mitten is all that shows.
    bool apart = b.detail() >= 0.9f;
    addPalm(b, c, h, hand, !apart);
    if (apart) addFingers(b, c, h, hand, side);
    if (b.far()) return;
    // The thumb lies along the front edge of the palm, pointing down and a little inward.
    Vec3 wrist = h.wrist, down = h.down;
    Vec3 base = wrist + down * (0.02f * c.k) + Vec3{-side * 0.004f, 0, 0.025f} * c.k;
    Vec3 tip = base + (down * 0.055f + Vec3{-side * 0.008f, 0, 0.012f}) * c.k;
    std::vector<Ring> thumb;
    for (int i = 0; i < 4; ++i) {
        float t = float(i) / 3;
        Ring r;
        r.center = base + (tip - base) * t;
        sectionAxes(tip - base, kRight, kForward, r.side, r.front);
        r.radii = Vec2{0.009f, 0.010f} * (1 - 0.25f * t) * c.k;
        r.color = c.look.skin;
        // Closing, the thumb folds in over the curled fingers' front.
        r.skin = blend(hand, fingers, 0.1f + 0.75f * t);
        thumb.push_back(r);
    }
    dome(thumb, thumb.back(), normalized(tip - base), 0.007f * c.k, 1, false);
    b.loft(thumb, 6, Caps{true, true, 0.0f, 0.003f * c.k});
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
