// Each hat's shape: a beret tipped to one side, a cap with its peak, a witch hat whose tip droops,
// a crown of flowers, a band with bunny ears, a straw hat with its ribbon, and the police cap.
#include "content/kit/hats_parts.h"

namespace tov::kit {
namespace {

Color hex(const char* h) { return Color::hex(h); }
// The bend for crowns that stand straight: each ring's centre stays where it is.
Vec3 same(Vec3 p) { return p; }

}  // namespace

void addBeret(FigureMeshBuilder& b, const PartContext& c) {
    Color red = hex("#C8324A");
    Vec3 base = hatBase(c);
    // Tipped toward the right and back, as a beret is worn.
    auto tilt = [base](Vec3 p) {
        // A turn about the base in x and y, with depth untouched. A point 0.114 straight up lands
        // about 0.028 toward +X and 0.111 up.
        Vec3 d = p - base;
        float a = -14 * kDeg2Rad;
        return base + Vec3{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a), d.z};
    };
    // The two darker rings make the headband; the cloth then swells to 0.158, well past it, before
    // closing in over the top.
    addCrown(b, c,
             {{0.0f, 0.127f, 0, shade(red, 0.85f)},
              {0.012f, 0.128f, 0, shade(red, 0.85f)},
              {0.016f, 0.135f, 0, red},
              {0.05f, 0.158f, 0, red},
              {0.085f, 0.150f, 0, red},
              {0.105f, 0.11f, 0, red},
              {0.114f, 0.05f, 0, red}},
             tilt, true);
    // Both ends go through the same tilt as the crown, or the stalk would stand off its middle. It
    // starts at 0.11, just under the top ring at 0.114, so its foot is sunk in the cloth.
    Lock stalk = headThing(c, {tilt(base + Vec3{0, 0.11f, 0} * c.k), tilt(base + Vec3{0, 0.135f, 0} * c.k)},
                           0.012f, 0.012f, shade(red, 0.8f));
    // The stalk points nearly straight away from the head's middle, so the usual outward facing
    // would run almost along its path and leave its section no clear direction. A fixed forward
    // facing lies across it.
    stalk.facing = [](float, Vec3) { return kForward; };
    stalk.rings = 3;
    addLock(b, stalk);
}

void addCap(FigureMeshBuilder& b, const PartContext& c) {
    Color blue = hex("#4C7BC4"), white = hex("#F6F6F2");
    addCrown(b, c,
             {{0.0f, 0.128f, 0, blue},
              {0.04f, 0.127f, 0, blue},
              {0.08f, 0.112f, 0, blue},
              {0.11f, 0.08f, 0, blue},
              {0.125f, 0.035f, 0, blue}},
             same, true);
    // The outer edge, 0.122, lies within the crown's 0.128, so the brim shows just where the front
    // reach carries it past: about 75 degrees to either side of straight ahead.
    addBrim(b, c,
            {.y = 0.006f, .inner = 0.12f, .outer = 0.122f, .front = 0.085f, .droop = 0.012f, .color = white});
    // The foot starts at 0.122, under the crown's top at 0.125, so no gap shows below the button.
    Lock button = headThing(c, {hatBase(c) + Vec3{0, 0.122f, 0} * c.k, hatBase(c) + Vec3{0, 0.132f, 0} * c.k},
                            0.016f, 0.016f, white);
    button.facing = [](float, Vec3) { return kForward; };
    button.rings = 3;
    addLock(b, button);
}

void addWitchHat(FigureMeshBuilder& b, const PartContext& c) {
    Color cloth = hex("#3A2E5A"), band = hex("#E8C25A");
    Vec3 base = hatBase(c);
    // The tip bends back and down under its own weight.
    auto droop = [base, &c](Vec3 p) {
        // Divided by the build's scale, so the bend starts at the same place on every build.
        // Squaring makes it gather toward the tip, which at 0.36 comes down to 0.31 and goes 0.12
        // back.
        float h = (p.y - base.y) / c.k, bend = std::pow(ramp(0.12f, 0.36f, h), 2.0f);
        return p + Vec3{0, -0.05f * bend, -0.12f * bend} * c.k;
    };
    // Colour belongs to a ring, so the band ends in two rings 2 mm apart: set further apart, gold
    // would fade slowly into cloth.
    addCrown(b, c,
             {{0.0f, 0.13f, 0, band},
              {0.03f, 0.126f, 0, band},
              {0.032f, 0.124f, 0, cloth},
              {0.12f, 0.085f, 0, cloth},
              {0.22f, 0.05f, 0, cloth},
              {0.30f, 0.025f, 0, cloth},
              {0.36f, 0.006f, 0, cloth}},
             droop, true);
    // The inner edge at 0.12 is tucked inside the crown's 0.13 wall, which hides the join.
    addBrim(
        b, c,
        {.y = 0.002f, .inner = 0.12f, .outer = 0.27f, .droop = 0.025f, .thickness = 0.01f, .color = cloth});
}

namespace {

/// A flower of five round petals facing out from the head at `at`, its heart in yellow.
void flower(FigureMeshBuilder& b, const PartContext& c, Vec3 at, Vec3 out, Color petal, int around) {
    // `out` must be of unit length and not point straight up or down, where the cross product
    // vanishes and the flower has no side.
    Vec3 side = normalized(glm::cross(kUp, out)), up = glm::cross(out, side);
    // The cosine's absolute value repeats every 72 degrees, which makes the five petals: full
    // radius at 0, 0.72 of it at 36, full again at 72.
    auto lobes = [](float a) { return 0.72f + 0.28f * std::abs(std::cos(a * 2.5f)); };
    struct Layer {
        float forward, radius;
        Color colour;
    };
    // Listed front to back, as the loft joins them in this order: the small heart, the widest
    // petals, then a narrower back.
    const Layer layers[] = {
        {0.006f, 0.006f, Color::hex("#F2C14E")}, {0.003f, 0.021f, petal}, {-0.003f, 0.017f, petal}};
    std::vector<Ring> rings;
    for (const Layer& l : layers) {
        Ring r;
        r.center = at + out * l.forward * c.k;
        r.side = side;
        r.front = up;
        r.radii = Vec2{l.radius} * c.k;
        // The heart, at 0.006, stays round; the two petal layers take the lobes.
        if (l.radius > 0.01f) r.shape = lobes;
        r.color = l.colour;
        r.skin = rigid(Head);
        rings.push_back(r);
    }
    b.loft(rings, around, Caps{true, true, 0.002f * c.k, 0.0f, true});
}

}  // namespace

void addFlowerCrown(FigureMeshBuilder& b, const PartContext& c) {
    const Color petals[] = {hex("#F7B8CC"), hex("#FFFFFF"), hex("#F8D86A"), hex("#C9B4F0")};
    Vec3 centre = headCenter(c);
    bool farthest = b.detail() < 0.3f;
    int flowers = b.far() ? (farthest ? 5 : 6) : 8, around = b.far() ? 5 : 10;
    auto on = [&](float lon, float lift) {
        return headPoint(c, lon, 38) + normalized(headPoint(c, lon, 38) - centre) * lift * c.k;
    };
    for (int i = 0; i < flowers; ++i) {
        // The half step spreads the flowers evenly with none on the seam at 180: eight of them
        // stand at -157.5, -112.5 and so on to 157.5.
        float lon = -180 + 360 * (float(i) + 0.5f) / float(flowers);
        flower(b, c, on(lon, 0.03f), normalized(on(lon, 0.03f) - centre), petals[i % 4], around);
    }
    // The green of the wreath under them.
    Lock vine = headThing(c, {}, 0.014f, 0.01f, hex("#6FA86A"));
    // Thirteen points, the last on top of the first, close the ring. At a lift of 0.022 it runs 8
    // mm beneath the flowers' middles.
    for (int i = 0; i <= 12; ++i) vine.path.push_back(on(-180 + 360 * float(i) / 12, 0.022f));
    // Full width to both ends, so they meet without a pinch where the ring closes.
    vine.profile = [](float) { return 1.0f; };
    vine.rings = b.scaled(12, 5);
    vine.around = 4;
    addLock(b, vine);
}

void addBunnyEars(FigureMeshBuilder& b, const PartContext& c) {
    Color white = hex("#FAF7F8"), pink = hex("#F6B3C6"), bandColour = hex("#F2A0B8");
    Vec3 centre = headCenter(c);
    Lock band = headThing(c, {}, 0.018f, 0.008f, bandColour);
    for (float lon : {-90.0f, -60.0f, -25.0f, 0.0f, 25.0f, 60.0f, 90.0f}) {
        // The band falls from 80 degrees at the middle to 30.5 at the sides. At 25 it passes
        // 66.25, which is why the ears root at 25 and 66: move one and the other must follow.
        float lat = 80 - 0.55f * std::abs(lon);
        band.path.push_back(headPoint(c, lon, lat) +
                            normalized(headPoint(c, lon, lat) - centre) * 0.03f * c.k);
    }
    band.profile = [](float) { return 1.0f; };
    band.facing = [](float, Vec3) { return kForward; };
    band.rings = b.scaled(12, 5);
    band.around = 4;
    addLock(b, band);
    for (float s : {-1.0f, 1.0f}) {
        Vec3 root = headPoint(c, s * 25, 66) + normalized(headPoint(c, s * 25, 66) - centre) * 0.03f * c.k;
        std::vector<Vec3> path{root, root + Vec3{s * 0.03f, 0.1f, -0.01f} * c.k,
                               root + Vec3{s * 0.07f, 0.19f, -0.03f} * c.k};
        Lock ear = headThing(c, path, 0.05f, 0.014f, white);
        ear.facing = [](float, Vec3) { return kForward; };
        // About 0.64 of the width at the root, full near the middle and 0.6 at the tip, so the ear
        // ends blunt.
        ear.profile = [](float t) { return 0.55f + 0.45f * std::sin(t * kPi * 0.9f + 0.2f); };
        addLock(b, ear);
        if (b.far()) continue;
        // Brought forward so the pink shows in front of the thicker white ear instead of being
        // buried in it. The ear has its own copy of the path, so it doesn't move.
        for (Vec3& p : path) p += kForward * 0.006f * c.k;
        Lock inner = headThing(c, path, 0.026f, 0.006f, pink);
        inner.facing = ear.facing;
        inner.profile = ear.profile;
        addLock(b, inner);
    }
}

void addStrawHat(FigureMeshBuilder& b, const PartContext& c) {
    Color straw = hex("#E9D08A"), ribbon = hex("#D6475E");
    addCrown(b, c,
             {{0.0f, 0.13f, 0, ribbon},
              {0.03f, 0.128f, 0, ribbon},
              {0.032f, 0.127f, 0, straw},
              {0.085f, 0.12f, 0, straw},
              {0.105f, 0.085f, 0, straw},
              {0.11f, 0.03f, 0, straw}},
             same, true);
    // Set at 0.012, the brim crosses the ribbon, which shows above it up to 0.03.
    addBrim(b, c, {.y = 0.012f, .inner = 0.12f, .outer = 0.23f, .droop = 0.014f, .color = straw});
}

void addPoliceCap(FigureMeshBuilder& b, const PartContext& c) {
    Color navy = hex("#27355E"), dark = hex("#1B2340"), black = hex("#15161C");
    // The upper rings flare from 0.131 to 0.15 and sit 5 mm back, so the top overhangs the dark
    // band.
    addCrown(b, c,
             {{0.0f, 0.128f, 0, dark},
              {0.045f, 0.13f, 0, dark},
              {0.047f, 0.131f, 0, navy},
              {0.09f, 0.15f, -0.005f, navy},
              {0.105f, 0.15f, -0.005f, navy},
              {0.11f, 0.09f, -0.005f, navy}},
             same, true);
    addBrim(b, c,
            {.y = 0.004f, .inner = 0.12f, .outer = 0.122f, .front = 0.06f, .droop = 0.015f, .color = black});
    Vec3 badge = hatBase(c) + Vec3{0, 0.07f, 0.143f} * c.k;
    Lock star = headThing(c, {badge - kForward * 0.004f * c.k, badge + kForward * 0.004f * c.k}, 0.026f,
                          0.03f, hex("#E8C25A"));
    // The badge's path runs straight forward, close to the way the usual facing would point there,
    // so it faces up instead.
    star.facing = [](float, Vec3) { return kUp; };
    star.rings = 3;
    // Five points round the section give the badge its five corners.
    star.around = 5;
    addLock(b, star);
}

}  // namespace tov::kit
