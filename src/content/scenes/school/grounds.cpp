// The grounds round the block: lawn, the paved courtyard, the avenue of cherry trees from the gate,
// the wall round it all, and benches under the trees.
#include <cmath>

#include "content/kit/furniture.h"
#include "content/kit/nature.h"
#include "content/kit/sea.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

// The seafront: the quay's face east of the grounds, the bay's south bank, and the shore beyond
// the town's last houses; and the stretch of the east wall that opens into railings.
constexpr float kBaySouth = 14, kTownShore = 56;
constexpr float kSeaRailSouth = 14, kSeaRailNorth = 46, kSeaRailFoot = 0.7f;

void lawn(Sitework& w, Sitework& beyond) {
    // The lawn stops a little under the paving so neither flickers through the other. Beyond the
    // walls it runs on to the hills, but nobody walks there.
    Face grass{Color::hex("#FFFFFF"), surfaceTiling(Surface::Grass), 0};
    w.on(Surface::Grass).box({kGroundWest, -0.5f, kGroundSouth}, {kGroundEast, 0, kGroundNorth}, grass);
    auto& far = beyond.on(Surface::Grass);
    far.box({-160, -0.6f, -160}, {160, -0.02f, kGroundSouth - 0.3f}, grass);
    far.box({-160, -0.6f, kGroundNorth + 0.3f}, {kQuay, -0.02f, 180}, grass);
    far.box({-160, -0.6f, kGroundSouth - 0.3f}, {kGroundWest - 0.3f, -0.02f, kGroundNorth + 0.3f}, grass);
    // To the east the land stops at the water: a strip to the quay, and wider south of the bay
    // where the last houses stand.
    far.box({kGroundEast + 0.3f, -0.6f, kBaySouth}, {kQuay, -0.02f, kGroundNorth + 0.3f}, grass);
    far.box({kGroundEast + 0.3f, -0.6f, kGroundSouth - 0.3f}, {kTownShore, -0.02f, kBaySouth}, grass);
}

void seafront(Sitework& w, Sitework& beyond) {
    // The quay runs north past the garden's wall; the bay opens east of it, and the open sea
    // beyond the town's last houses.
    float south = kGroundSouth - 0.3f, far = 180, level = -0.45f, kerb = 0.81f;
    quayEdge(beyond, {kQuay - kerb, 0, kBaySouth}, {kQuay - kerb, 0, far}, level);
    quayEdge(beyond, {kTownShore, 0, kBaySouth - kerb}, {kQuay, 0, kBaySouth - kerb}, level);
    quayEdge(beyond, {kTownShore - kerb, 0, south}, {kTownShore - kerb, 0, kBaySouth - kerb}, level);
    quayEdge(beyond, {700, 0, south - kerb}, {kTownShore - kerb, 0, south - kerb}, level);
    std::vector<Shore> shore{{{kQuay, kBaySouth}, {kQuay, 400}},
                             {{kQuay, kBaySouth}, {kTownShore, kBaySouth}},
                             {{kTownShore, kBaySouth}, {kTownShore, south}},
                             {{kTownShore, south}, {700, south}}};
    beyond.water.push_back({{kQuay, kBaySouth}, {kTownShore, 400}, shore});
    beyond.water.push_back({{kTownShore, south}, {700, 400}, shore});
    // The grounds' east wall opens into railings along the bay, so the water shows from the yard.
    // A gap in it leads from the garden out onto the quay.
    railing(w, {kGroundEast, kSeaRailFoot, kSeaRailSouth}, {kGroundEast, kSeaRailFoot, kQuayGateSouth},
            1.8f - kSeaRailFoot, palette::iron, 0.14f);
    railing(w, {kGroundEast, kSeaRailFoot, kQuayGateNorth}, {kGroundEast, kSeaRailFoot, kSeaRailNorth},
            1.8f - kSeaRailFoot, palette::iron, 0.14f);
}

void paving(Sitework& w) {
    Face stone{Color(1, 1, 1, 1), surfaceTiling(Surface::Paving), 0};
    auto& m = w.on(Surface::Paving);
    for (const PavedArea& a : kPaved) m.box({a.x0, 0, a.z0}, {a.x1, 0.04f, a.z1}, stone);
}

void boundary(Sitework& w) {
    WallStyle st{Surface::Plaster, Color::hex("#E9DCCB"), 0.4f};
    float h = 1.8f;
    // The gate is a gap in the south wall where the avenue meets it.
    wall(w, {kGroundWest, 0, kGroundSouth}, {kGroundEast, 0, kGroundSouth}, h, st,
         {{-kGroundWest - 2.6f, -kGroundWest + 2.6f, 0, h, false}});
    wall(w, {kGroundWest, 0, kGroundSouth}, {kGroundWest, 0, kGroundNorth}, h, st);
    wall(w, {kGroundEast, 0, kGroundSouth}, {kGroundEast, 0, kGroundNorth}, h, st,
         {{kSeaRailSouth - kGroundSouth, kQuayGateSouth - kGroundSouth, kSeaRailFoot, h, false},
          {kQuayGateSouth - kGroundSouth, kQuayGateNorth - kGroundSouth, 0, h, false},
          {kQuayGateNorth - kGroundSouth, kSeaRailNorth - kGroundSouth, kSeaRailFoot, h, false}});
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
    w.painted.box({kGroundEast - t, h, kQuayGateNorth}, {kGroundEast + t, h + 0.08f, kGroundNorth - t}, cap);
    w.painted.box({kGroundEast - t, h, kGroundSouth + t}, {kGroundEast + t, h + 0.08f, kQuayGateSouth}, cap);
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
    seafront(w, beyond);
    std::vector<TreeSpot> trees;
    // The avenue stops short of the forecourt before the front block.
    for (int i = 0; i < 3; ++i) {
        float z = kGroundSouth + 4 + float(i) * 6;
        trees.push_back({{-5.0f, 0, z}, 5.2f + float(i % 2) * 0.6f, true});
        trees.push_back({{5.0f, 0, z + 2.6f}, 5.0f + float((i + 1) % 2) * 0.7f, true});
        bench(w.painted, {-3.6f, 0, z + 2}, 90);
        groundShadow(w, Vec3(-3.6f, 0.05f, z + 2) + kShadowLean * 0.4f, {0.5f, 1.0f}, 0.8f);
    }
    // The courtyard's own cherry tree, and greener trees along the walls.
    trees.push_back({kCherryTree, 6.5f, true});
    for (int i = 0; i < 4; ++i) trees.push_back({{-32.5f, 0, -24.0f + float(i) * 12}, 6.0f, false});
    for (int i = 0; i < 4; ++i) trees.push_back({{32.0f, 0, -24.0f + float(i) * 12}, 6.0f, false});
    // Cherries by the track and the garden, and a green tree shading the incinerator's corner.
    // The track's cherry stands off the path behind the block, so that its crown clears the
    // block's north wall and the gym's corner.
    trees.push_back({{-10.8f, 0, 25.7f}, 5.5f, true});
    trees.push_back({{23.0f, 0, 46.0f}, 5.2f, true});
    trees.push_back({{23.5f, 0, 17.0f}, 6.0f, false});
    // Two more cherries on the forecourt either side of the main doors, their crowns clear of
    // the front block.
    trees.push_back({{-12.5f, 0, -11.4f}, 5.4f, true});
    trees.push_back({{13.0f, 0, -11.5f}, 5.0f, true});
    return trees;
}

void buildTree(Sitework& w, const TreeSpot& t, uint32_t seed) {
    // Cherries in blossom; along the walls round trees with a pine among them.
    if (t.cherry)
        cherryTree(w.painted, t.at, t.height, seed);
    else if (seed % 3 == 0)
        pineTree(w.painted, t.at, t.height * 1.1f, seed);
    else
        roundTree(w.painted, t.at, t.height, seed);
    float r = crownReach(t.height, t.cherry), trunk = t.height * 0.45f;
    if (t.cherry) {
        scatterPetals(w, t.at, r * 1.3f, seed);
        w.petals.push_back({t.at, r, t.height * 0.55f});  // out from under the crown
    }
    Vec3 ground{t.at.x, 0.05f, t.at.z};
    groundShadow(w, ground + kShadowLean * (trunk + r * 0.6f), {r * 1.1f, r * 1.35f});
    groundShadow(w, ground, {0.6f, 0.6f}, 0.8f);
}

}  // namespace tov::school
