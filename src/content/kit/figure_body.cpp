// The body: torso, legs and arms, lofted through sections measured on a 1.6 m girl.
#include "content/kit/figure_parts.h"

namespace tov::kit {

void sectionAxes(Vec3 along, Vec3 preferSide, Vec3 preferFront, Vec3& side, Vec3& front) {
    Vec3 t = normalized(along);
    side = normalized(preferSide - t * glm::dot(preferSide, t));
    if (glm::length(side) < 0.5f) side = normalized(glm::cross(preferFront, t));
    front = normalized(glm::cross(t, side));
    if (glm::dot(front, preferFront) < 0) front = -front;
}

void dome(std::vector<Ring>& rings, const Ring& base, Vec3 out, float depth, int steps, bool before) {
    std::vector<Ring> extra;
    for (int i = 1; i <= steps; ++i) {
        float a = float(i) / float(steps + 1) * kPi / 2;
        Ring r = base;
        r.center = base.center + out * (depth * std::sin(a));
        r.radii = base.radii * std::cos(a);
        extra.push_back(r);
    }
    if (before)
        rings.insert(rings.begin(), extra.rbegin(), extra.rend());
    else
        rings.insert(rings.end(), extra.begin(), extra.end());
}

namespace {

/// A section of the torso at height y (girl's metres): half-width, half-depth, centre depth.
struct TorsoSection {
    float y, rx, rz, z;
};

const TorsoSection kTorso[] = {
    {0.735f, 0.100f, 0.080f, 0.0f},    {0.78f, 0.138f, 0.094f, -0.004f},  {0.86f, 0.150f, 0.100f, -0.008f},
    {0.898f, 0.142f, 0.094f, -0.007f}, {0.902f, 0.141f, 0.094f, -0.007f}, {0.93f, 0.136f, 0.090f, -0.006f},
    {0.99f, 0.118f, 0.080f, -0.002f},  {1.06f, 0.124f, 0.085f, 0.002f},   {1.13f, 0.134f, 0.094f, 0.006f},
    {1.20f, 0.140f, 0.090f, 0.002f},   {1.25f, 0.146f, 0.080f, -0.004f},  {1.285f, 0.118f, 0.068f, -0.008f},
    {1.305f, 0.072f, 0.055f, -0.010f}, {1.325f, 0.048f, 0.045f, -0.010f}, {1.38f, 0.043f, 0.043f, -0.006f},
    {1.44f, 0.040f, 0.040f, 0.0f},
};

Skin torsoSkin(const PartContext& c, float y) {
    float yy = y * c.k;
    Skin s = blend(Hips, Spine, ramp(c.at(Hips).y, c.at(Spine).y + 0.03f * c.k, yy));
    s = mix(s, rigid(Chest), ramp(c.at(Spine).y, c.at(Chest).y, yy));
    s = mix(s, rigid(Neck), ramp(c.at(Neck).y - 0.02f * c.k, c.at(Neck).y + 0.02f * c.k, yy));
    return mix(s, rigid(Head), ramp(c.at(Head).y, c.at(Head).y + 0.04f * c.k, yy));
}

}  // namespace

Vec3 torsoSurface(const PartContext& c, float angle, float y, float offset) {
    // Interpolates the sections at height y, then walks round the ellipse from the front (+Z).
    size_t i = 0;
    while (i + 2 < std::size(kTorso) && kTorso[i + 1].y < y) ++i;
    const TorsoSection &a = kTorso[i], &b = kTorso[i + 1];
    float t = clamp01((y - a.y) / (b.y - a.y));
    float rx = glm::mix(a.rx, b.rx, t) * c.girth, rz = glm::mix(a.rz, b.rz, t) * c.girth,
          z = glm::mix(a.z, b.z, t);
    float s = std::sin(angle * kDeg2Rad), co = std::cos(angle * kDeg2Rad);
    Vec3 n = normalized(Vec3{s / rx, 0, co / rz});
    return (Vec3{rx * s, y, z + rz * co} + n * offset) * c.k;
}

namespace {

/// The torso's sections below the neckline are cloth; the body under them is kept a little
/// inside, so that the blouse over it never fights it for the same pixels.
constexpr float kNeckline = 1.31f, kUnderCloth = 0.96f;

/// Where the neck starts when a blouse covers the torso: just inside the blouse's top.
constexpr float kCoveredTorsoFrom = 1.28f;

void torsoLoft(FigureMeshBuilder& b, const PartContext& c, bool cloth, bool covered = false) {
    const PartLook& l = c.look;
    std::vector<Ring> rings;
    for (const auto& s : kTorso) {
        if (cloth && s.y >= kNeckline) break;
        if (covered && s.y < kCoveredTorsoFrom) continue;
        Ring r;
        r.center = c.p(0, s.y, s.z);
        float under = !cloth && s.y < kNeckline ? kUnderCloth : 1.0f;
        r.radii = Vec2{s.rx * c.girth, s.rz * c.girth} * c.k * under;
        r.color = !cloth ? l.skin : s.y < 0.90f ? l.uniform : l.blouse;
        r.skin = torsoSkin(c, s.y);
        rings.push_back(r);
    }
    b.loft(rings, 16, Caps{true, true, 0.02f * c.k, 0.01f * c.k});
}

}  // namespace

void addTorso(FigureMeshBuilder& b, const PartContext& c, bool covered) { torsoLoft(b, c, false, covered); }

namespace {

struct LegSection {
    float y, r, z;
    int layer;  ///< 0 under the shorts, 1 bare, 2 the sock
};
const LegSection kLeg[] = {
    {0.86f, 0.070f, -0.006f, 0}, {0.78f, 0.073f, 0.0f, 0},    {0.70f, 0.067f, 0.0f, 0},
    {0.684f, 0.063f, 0.0f, 1},   {0.60f, 0.058f, 0.0f, 1},    {0.52f, 0.051f, 0.002f, 1},
    {0.455f, 0.045f, 0.004f, 1}, {0.431f, 0.046f, 0.0f, 1},   {0.428f, 0.049f, -0.002f, 2},
    {0.32f, 0.049f, -0.008f, 2}, {0.22f, 0.039f, -0.006f, 2}, {0.13f, 0.031f, -0.004f, 2},
    {0.07f, 0.028f, -0.004f, 2},
};

/// Where the bare leg starts when shorts cover the thigh: a little inside them.
constexpr float kCoveredThighFrom = 0.70f;

/// One leg: `cloth` 0 the body (skin and sock), 1 the shorts under a skirt, 2 trousers.
void legLoft(FigureMeshBuilder& b, const PartContext& c, Side side, int cloth, bool thighCovered = false) {
    const PartLook& l = c.look;
    int upper = side < 0 ? LUpperLeg : RUpperLeg, lower = upper + 1, foot = upper + 2;
    float x = c.at(upper).x / c.k;
    float knee = c.at(lower).y, ankle = c.at(foot).y;
    std::vector<Ring> rings;
    for (const auto& s : kLeg) {
        if (cloth == 1 && s.layer != 0) break;
        if (thighCovered && s.y > kCoveredThighFrom + 0.001f) continue;
        Ring r;
        r.center = c.p(x, s.y, s.z);
        // Trousers hang straight from the thigh to the shoe, clear of the sock beneath.
        float r0 = cloth == 2                   ? std::max(s.r, s.y < 0.5f ? 0.052f : s.r * 1.08f)
                   : cloth == 0 && s.layer == 0 ? s.r * kUnderCloth
                                                : s.r;
        r.radii = Vec2{r0, r0 * 1.04f} * c.girth * c.k;
        r.color = cloth != 0 ? l.uniform : s.layer == 2 ? l.socks : l.skin;
        float y = s.y * c.k;
        Skin sk = blend(Hips, upper, ramp(c.at(upper).y + 0.05f * c.k, c.at(upper).y - 0.03f * c.k, y));
        sk = mix(sk, rigid(lower), ramp(knee + 0.035f * c.k, knee - 0.035f * c.k, y));
        r.skin = mix(sk, rigid(foot), ramp(ankle + 0.04f * c.k, ankle, y));
        rings.push_back(r);
    }
    b.loft(rings, 12, Caps{true, true, 0.01f * c.k, 0.01f * c.k});
}

}  // namespace

void addLeg(FigureMeshBuilder& b, const PartContext& c, Side side, unsigned covered) {
    // Under trousers nothing of the leg shows: the shoe meets the hem.
    if (covered & cover::Legs) return;
    legLoft(b, c, side, 0, (covered & cover::Thighs) != 0);
}

void addLegCloth(FigureMeshBuilder& b, const PartContext& c, Side side, bool trousers) {
    legLoft(b, c, side, trousers ? 2 : 1);
}

namespace {

/// One arm: the body's (skin, a little inside the sleeve) or the sleeve and its cuff.
/// Where the bare forearm starts when a sleeve covers the arm: inside the cuff.
constexpr float kCoveredArmFrom = 1.6f;

void armLoft(FigureMeshBuilder& b, const PartContext& c, Side side, bool cloth, bool covered = false) {
    const PartLook& l = c.look;
    int shoulder = side < 0 ? LShoulder : RShoulder, upper = shoulder + 1, lower = shoulder + 2,
        hand = shoulder + 3;
    Vec3 top = c.at(upper), elbow = c.at(lower), wrist = c.at(hand);
    struct S {
        float t, r;  // t: 0 shoulder, 1 elbow, 2 wrist
        Color col;
    };
    const S sections[] = {
        {0.0f, 0.041f, l.blouse},   {0.35f, 0.036f, l.blouse},  {0.75f, 0.031f, l.blouse},
        {1.0f, 0.030f, l.blouse},   {1.3f, 0.031f, l.blouse},   {1.62f, 0.029f, l.blouse},
        {1.665f, 0.030f, l.blouse}, {1.67f, 0.031f, l.uniform}, {1.90f, 0.032f, l.uniform},
        {1.905f, 0.022f, l.skin},   {2.02f, 0.020f, l.skin},
    };
    std::vector<Ring> rings;
    for (const auto& s : sections) {
        if (cloth && s.t > 1.9f) break;
        if (covered && s.t < kCoveredArmFrom) continue;
        Vec3 from = s.t < 1 ? top : elbow, to = s.t < 1 ? elbow : wrist;
        float u = s.t < 1 ? s.t : s.t - 1;
        Ring r;
        r.center = from + (to - from) * u;
        sectionAxes(to - from, kRight, kForward, r.side, r.front);
        float under = !cloth && s.t <= 1.9f ? 0.72f : 1.0f;
        // A bent elbow pulls its blended ring toward the joint; a little more there keeps its volume.
        float elbow = 1 + 0.14f * std::exp(-std::pow((s.t - 1) / 0.16f, 2.0f));
        r.radii = Vec2{s.r, s.r * 1.05f} * c.girth * c.k * under * elbow;
        r.color = cloth ? s.col : l.skin;
        Skin sk = blend(shoulder, upper, ramp(-0.2f, 0.25f, s.t));
        sk = mix(sk, rigid(lower), ramp(0.8f, 1.2f, s.t));
        r.skin = mix(sk, rigid(hand), ramp(1.9f, 2.0f, s.t));
        rings.push_back(r);
    }
    if (covered) return b.loft(rings, 10, Caps{true, true, 0.0f, 0.005f * c.k});
    // The top of the sleeve rounds over the shoulder and sinks into the chest.
    Vec3 up = normalized(top - elbow);
    dome(rings, rings.front(), up, 0.028f * c.k, 3, true);
    for (int i = 0; i < 3; ++i) {
        rings[size_t(i)].center.x -= side * 0.008f * c.k * float(3 - i);
        // The round of the shoulder moves with the shoulder, not the arm, so that it stays under
        // the collar when the arm swings.
        rings[size_t(i)].skin = blend(shoulder, upper, 0.15f * float(i));
    }
    b.loft(rings, 10, Caps{true, true, 0.004f * c.k, 0.005f * c.k});
}

}  // namespace

void addArm(FigureMeshBuilder& b, const PartContext& c, Side side, bool covered) {
    armLoft(b, c, side, false, covered);
}

void addBlouse(FigureMeshBuilder& b, const PartContext& c) {
    torsoLoft(b, c, true);
    for (Side s : {-1.0f, 1.0f}) armLoft(b, c, s, true);
}

}  // namespace tov::kit
