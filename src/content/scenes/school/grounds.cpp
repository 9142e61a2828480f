// The grounds round the block: lawn, the paved courtyard, the avenue of cherry trees from the gate,
// the wall round it all, and benches under the trees.
#include <cmath>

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
    // Gate posts with caps.
    Face post{Color::hex("#CFC3B2"), 1, 0.2f};
    for (float x : {-3.2f, 2.6f})
        w.painted.box({x, 0, kGroundSouth - 0.4f}, {x + 0.6f, 2.3f, kGroundSouth + 0.4f}, post);
}

void bench(Sitework& w, Vec3 at, float yaw) {
    Face wood{Color::hex("#C9965F"), 1, 0.1f}, iron{Color::hex("#5D6478"), 1, 0};
    w.painted.box(at + Vec3(0, 0.45f, 0), {1.6f, 0.06f, 0.45f}, yaw, wood);
    w.painted.box(at + euler(0, yaw, 0) * Vec3(0, 0.75f, 0.2f), {1.6f, 0.3f, 0.05f}, yaw, wood);
    for (float s : {-0.7f, 0.7f})
        w.painted.box(at + euler(0, yaw, 0) * Vec3(s, 0.22f, 0), {0.06f, 0.44f, 0.4f}, yaw, iron);
}

}  // namespace

std::vector<TreeSpot> buildGrounds(Sitework& w, Sitework& beyond) {
    lawn(w, beyond);
    paving(w);
    boundary(w);
    std::vector<TreeSpot> trees;
    for (int i = 0; i < 5; ++i) {
        float z = kGroundSouth + 4 + float(i) * 6;
        trees.push_back({{-5.0f, 0, z}, 5.2f + float(i % 2) * 0.6f, true});
        trees.push_back({{5.0f, 0, z + 3}, 5.0f + float((i + 1) % 2) * 0.7f, true});
        bench(w, {-3.6f, 0, z + 2}, 90);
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
    w.painted.cylinder(t.at, 0.2f, 0.13f, trunk, 8, bark);
    // Two boughs lean out of the trunk and carry the crown.
    Vec3 fork = t.at + Vec3(0, trunk, 0);
    Color crown = t.cherry ? Color::hex("#F9C1D4") : Color::hex("#86C46B");
    float r = t.height * 0.3f;
    Vec3 top = fork + Vec3(0, r * 0.75f, 0);
    w.painted.blob(top, {r * 1.15f, r * 0.8f, r * 1.15f}, 0.12f, seed, crown, 10, 16);
    for (int i = 0; i < 6; ++i) {
        float a = float(i) * 1.047f + float(seed % 5) * 0.4f;
        float lift = (i % 2 ? 0.35f : -0.05f) * r;
        Vec3 off{std::sin(a) * r * 0.85f, lift, std::cos(a) * r * 0.85f};
        Color tint = shade(crown, i % 3 == 0 ? 1.06f : 0.98f);
        w.painted.blob(top + off, Vec3(r * (0.5f + 0.08f * float(i % 3))), 0.15f, seed * 7 + uint32_t(i),
                       tint, 8, 12);
    }
}

}  // namespace tov::school
