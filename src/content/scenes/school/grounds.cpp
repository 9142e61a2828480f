// The grounds round the block: lawn, the paved courtyard, the avenue of cherry trees from the gate,
// the wall round it all, and benches under the trees.
#include <cmath>

#include "content/kit/furniture.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

constexpr float kGroundWest = -36, kGroundEast = 36, kGroundSouth = -30, kGroundNorth = 50;

void lawn(Sitework& w, Sitework& beyond) {
    // The lawn stops a little under the paving so neither flickers through the other. Beyond the
    // walls it runs on to the hills, but nobody walks there.
    Face grass{Color::hex("#FFFFFF"), surfaceTiling(Surface::Grass), 0};
    w.on(Surface::Grass).box({kGroundWest, -0.5f, kGroundSouth}, {kGroundEast, 0, kGroundNorth}, grass);
    auto& far = beyond.on(Surface::Grass);
    far.box({-160, -0.6f, -160}, {160, -0.02f, kGroundSouth - 0.3f}, grass);
    far.box({-160, -0.6f, kGroundNorth + 0.3f}, {160, -0.02f, 180}, grass);
    far.box({-160, -0.6f, kGroundSouth - 0.3f}, {kGroundWest - 0.3f, -0.02f, kGroundNorth + 0.3f}, grass);
    far.box({kGroundEast + 0.3f, -0.6f, kGroundSouth - 0.3f}, {160, -0.02f, kGroundNorth + 0.3f}, grass);
}

void paving(Sitework& w) {
    Face stone{Color(1, 1, 1, 1), surfaceTiling(Surface::Paving), 0};
    auto& m = w.on(Surface::Paving);
    m.box({-16, 0, 1}, {16, 0.04f, kSouth}, stone);            // courtyard before the entrance
    m.box({-2.5f, 0, kGroundSouth}, {2.5f, 0.04f, 1}, stone);  // the avenue from the gate
    m.box({-16, 0, kNorth}, {16, 0.04f, kNorth + 3}, stone);   // the path behind the block
}

void boundary(Sitework& w) {
    WallStyle st{Surface::Plaster, Color::hex("#E9DCCB"), 0.4f};
    float h = 1.8f;
    // The gate is a gap in the south wall where the avenue meets it.
    wall(w, {kGroundWest, 0, kGroundSouth}, {kGroundEast, 0, kGroundSouth}, h, st,
         {{-kGroundWest - 2.6f, -kGroundWest + 2.6f, 0, h, false}});
    wall(w, {kGroundWest, 0, kGroundSouth}, {kGroundWest, 0, kGroundNorth}, h, st);
    wall(w, {kGroundEast, 0, kGroundSouth}, {kGroundEast, 0, kGroundNorth}, h, st);
    wall(w, {kGroundWest, 0, kGroundNorth}, {kGroundEast, 0, kGroundNorth}, h, st);
    // A coping along the wall's top.
    Face cap{Color::hex("#D6C9B7"), 1, 0};
    float t = st.thickness / 2 + 0.05f;
    w.painted.box({kGroundWest - t, h, kGroundSouth - t}, {-3.2f, h + 0.08f, kGroundSouth + t}, cap);
    w.painted.box({3.2f, h, kGroundSouth - t}, {kGroundEast + t, h + 0.08f, kGroundSouth + t}, cap);
    w.painted.box({kGroundWest - t, h, kGroundNorth - t}, {kGroundEast + t, h + 0.08f, kGroundNorth + t},
                  cap);
    w.painted.box({kGroundWest - t, h, kGroundSouth + t}, {kGroundWest + t, h + 0.08f, kGroundNorth - t},
                  cap);
    w.painted.box({kGroundEast - t, h, kGroundSouth + t}, {kGroundEast + t, h + 0.08f, kGroundNorth - t},
                  cap);
}

}  // namespace

void groundShadow(Sitework& w, Vec3 at, Vec2 radii, float strength) {
    Color dark = Color::hex("#3A2E5A");
    dark.a = 0.34f * strength;
    Color clear = dark;
    clear.a = 0;
    w.shadows.softPatch(at + Vec3(0, 0.006f, 0), radii, yawOf(kShadowLean), dark, clear);
}

void wallShadow(Sitework& w, Vec3 a, Vec3 b, float height, float strength) {
    Color dark = Color::hex("#3A2E5A");
    dark.a = 0.45f * strength;
    Color clear = dark;
    clear.a = 0;
    Vec3 lift{0, 0.056f, 0}, reach = kShadowLean * height,
                             along = normalized(b - a) * std::min(1.0f, height * 0.4f);
    // Three strips: the ends fade in and out, the middle is even; each fades toward its far edge.
    Vec3 p[4] = {a, a + along, b - along, b};
    Color foot[4] = {clear, dark, dark, clear};
    Vec3 deep = reach * 0.7f;
    for (int i = 0; i < 3; ++i) {
        Vec3 p0 = p[i] + lift, p1 = p[i + 1] + lift;
        w.shadows.quad(p0, p1, p1 + deep, p0 + deep, kUp, {foot[i], foot[i + 1], foot[i + 1], foot[i]});
        Color mid0 = foot[i], mid1 = foot[i + 1];
        w.shadows.quad(p0 + deep, p1 + deep, p1 + reach, p0 + reach, kUp, {mid0, mid1, clear, clear});
    }
}

std::vector<TreeSpot> buildGrounds(Sitework& w, Sitework& beyond) {
    lawn(w, beyond);
    paving(w);
    boundary(w);
    buildYard(w, kGroundSouth);
    // The block's own shadow across the path behind it and the lawn by its west end, and the
    // boundary wall's along the lawn inside it.
    float out = kWallT / 2;
    wallShadow(w, {kWest - out, 0, kNorth + out}, {kEast + out, 0, kNorth + out}, kRoof + 0.4f);
    wallShadow(w, {kWest - out, 0, kSouth - out}, {kWest - out, 0, kNorth + out}, kRoof + 0.4f);
    wallShadow(w, {kGroundWest + 0.2f, 0, kGroundSouth + 0.2f}, {-3.2f, 0, kGroundSouth + 0.2f}, 1.8f, 0.8f);
    wallShadow(w, {3.2f, 0, kGroundSouth + 0.2f}, {kGroundEast - 0.2f, 0, kGroundSouth + 0.2f}, 1.8f, 0.8f);
    wallShadow(w, {kGroundEast - 0.2f, 0, kGroundSouth + 0.2f}, {kGroundEast - 0.2f, 0, kGroundNorth - 0.2f},
               1.8f, 0.8f);
    buildTown(beyond);
    std::vector<TreeSpot> trees;
    for (int i = 0; i < 5; ++i) {
        float z = kGroundSouth + 4 + float(i) * 6;
        trees.push_back({{-5.0f, 0, z}, 5.2f + float(i % 2) * 0.6f, true});
        trees.push_back({{5.0f, 0, z + 3}, 5.0f + float((i + 1) % 2) * 0.7f, true});
        bench(w.painted, {-3.6f, 0, z + 2}, 90);
        groundShadow(w, Vec3(-3.6f, 0.05f, z + 2) + kShadowLean * 0.4f, {0.5f, 1.0f}, 0.8f);
    }
    // The courtyard's own cherry tree, and greener trees along the walls.
    trees.push_back({{-10, 0, 4}, 6.5f, true});
    for (int i = 0; i < 6; ++i) trees.push_back({{-32.0f, 0, -24.0f + float(i) * 12}, 6.0f, false});
    for (int i = 0; i < 6; ++i) trees.push_back({{32.0f, 0, -24.0f + float(i) * 12}, 6.0f, false});
    return trees;
}

void buildTree(Sitework& w, const TreeSpot& t, uint32_t seed) {
    Color bark = Color::hex("#6E5247");
    float trunk = t.height * 0.5f;
    w.painted.cylinder(t.at, 0.22f, 0.12f, trunk, 7, bark);
    // Three boughs fork out of the trunk's top into the crown.
    Vec3 forkAt = t.at + Vec3(0, trunk * 0.92f, 0);
    for (int i = 0; i < 3; ++i) {
        float a = float(i) * 2.094f + float(seed % 3);
        Vec3 tip =
            forkAt + Vec3(std::sin(a) * t.height * 0.18f, t.height * 0.2f, std::cos(a) * t.height * 0.18f);
        w.painted.beam(forkAt, tip, 0.11f, bark);
    }
    // The crown: a spreading ring of lumpy clusters under a smaller ring and a top one, each a
    // little off its place so no two trees match; lighter toward the top.
    Vec3 fork = t.at + Vec3(0, trunk, 0);
    Color crown = t.cherry ? Color::hex("#F9C1D4") : Color::hex("#86C46B");
    float r = t.height * 0.3f, spread = t.cherry ? 1.15f : 0.9f;
    Vec3 top = fork + Vec3(0, r * 0.8f, 0);
    w.painted.blob(top + Vec3(0, r * 0.45f, 0), {r * 0.7f, r * 0.6f, r * 0.7f}, 0.3f, seed,
                   shade(crown, 1.05f), 6, 10);
    auto jitter = [&](int i, int k) {
        return float((seed * 131u + uint32_t(i * 17 + k)) % 100) * 0.01f - 0.5f;
    };
    for (int i = 0; i < 10; ++i) {
        bool upper = i >= 6;
        float a = (upper ? float(i - 6) * 1.571f + 0.785f : float(i) * 1.047f) + float(seed % 7) * 0.5f +
                  jitter(i, 0) * 0.5f;
        float reach = (upper ? 0.5f : 0.9f) * r * spread * (1 + 0.2f * jitter(i, 1));
        float lift = (upper ? 0.4f : -0.1f + 0.25f * jitter(i, 2)) * r;
        Vec3 off{std::sin(a) * reach, lift, std::cos(a) * reach};
        Color tint = shade(crown, upper ? 1.04f : 0.98f + 0.06f * jitter(i, 3));
        float size = r * (upper ? 0.5f : 0.52f + 0.12f * jitter(i, 4));
        w.painted.blob(top + off, {size * 1.1f, size * 0.8f, size * 1.1f}, 0.35f, seed * 7 + uint32_t(i),
                       tint, 7, 11);
    }
    if (t.cherry) scatterPetals(w, t.at, r * 1.6f, seed);
    Vec3 ground{t.at.x, 0.05f, t.at.z};
    groundShadow(w, ground + kShadowLean * (trunk + r * 0.9f), {r * spread * 1.3f, r * spread * 1.6f});
    groundShadow(w, ground, {0.6f, 0.6f}, 0.8f);
}

}  // namespace tov::school
