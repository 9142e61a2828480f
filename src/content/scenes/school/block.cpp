// The classroom block: two storeys of corridor and classrooms, a stairwell to the roof, and the
// roof itself with its fence.
#include "content/scenes/school/parts.h"

#include <algorithm>
#include <utility>

namespace tov::school {

using namespace kit;

namespace {

const WallStyle outside{Surface::Plaster, Color::hex("#F4EBDD"), kWallT};
const WallStyle inside = [] {
    WallStyle st{Surface::Plaster, Color::hex("#FBF5EA"), 0.15f};
    st.trimDoors = true;
    return st;
}();

void outerWalls(Sitework& w, float y) {
    float h = kStorey - 0.1f;
    bool ground = y == 0;
    wall(w, {kWest, y, kSouth}, {kEast, y, kSouth}, h, outside, southWindows(ground));
    wall(w, {kWest, y, kNorth}, {kEast, y, kNorth}, h, outside, northWindows(ground));
    wall(w, {kWest, y, kSouth}, {kWest, y, kNorth}, h, outside, westWindows());
    wall(w, {kEast, y, kSouth}, {kEast, y, kNorth}, h, outside, eastWindows());
}

void innerWalls(Sitework& w, float y) {
    float h = kStorey - 0.1f;
    // The corridor's north wall, with a door into each classroom and the stairwell.
    std::vector<Opening> doors = {
        {2.0f, 3.4f, 0, 2.2f}, {10.0f, 11.4f, 0, 2.2f}, {16.0f, 17.4f, 0, 2.2f}, {22.4f, 25.4f, 0, 2.6f}};
    wall(w, {kWest, y, kCorridorNorth}, {kEast, y, kCorridorNorth}, h, inside, doors);
    // Between the two classrooms, and between the east classroom and the stairwell.
    wall(w, {-0.1f, y, kCorridorNorth}, {-0.1f, y, kNorth}, h, inside);
    wall(w, {kStairwellWest, y, kCorridorNorth}, {kStairwellWest, y, kNorth}, h, inside);
}

void floors(Sitework& w) {
    // Ground floor: boards in the classrooms, tiles in the corridor and stairwell.
    slab(w, Surface::Tiles, kWest, kEast, kSouth, kCorridorNorth, 0.05f, 0.15f);
    slab(w, Surface::Boards, kWest, kStairwellWest, kCorridorNorth, kNorth, 0.05f, 0.15f);
    slab(w, Surface::Tiles, kStairwellWest, kEast, kCorridorNorth, kNorth, 0.05f, 0.15f);
    // First floor, open above the first flight.
    float f = kStorey;
    slab(w, Surface::Tiles, kWest, kEast, kSouth, kCorridorNorth, f, 0.3f);
    slab(w, Surface::Boards, kWest, kStairwellWest, kCorridorNorth, kNorth, f, 0.3f);
    slab(w, Surface::Tiles, kStairwellWest, kEast, kCorridorNorth, kFlight1South, f, 0.3f);
    slab(w, Surface::Tiles, kStairEast, kEast, kFlight1South, kNorth, f, 0.3f);
    slab(w, Surface::Tiles, kStairwellWest, kStairWest, kFlight1South, kNorth, f, 0.3f);  // over the landing
    // The roof, open above the second flight.
    float r = kRoof;
    slab(w, Surface::Roof, kWest, kEast, kSouth, kFlight2South, r, 0.3f);
    slab(w, Surface::Roof, kWest, kStairWest, kFlight2South, kNorth, r, 0.3f);
    slab(w, Surface::Roof, kStairEast, kEast, kFlight2South, kNorth, r, 0.3f);
    slab(w, Surface::Roof, kStairWest, kStairEast, kFlight2North, kNorth, r, 0.3f);
}

void stairSides(Sitework& w) {
    // Plaster sides on the flights so they read as built stairs, not stacked blocks, and
    // handrails that climb with them.
    MeshBuilder& m = w.on(Surface::Plaster);
    // A stringer of its own colour, so the flight stands out from the wall behind it.
    Face side{Color::hex("#C9A98A"), surfaceTiling(Surface::Plaster), 0.25f};
    Face under{Color::hex("#FBF7EF"), surfaceTiling(Surface::Plaster), 0};
    float z = kFlight1South - 0.01f;
    for (int i = 0; i < kSteps; ++i) {
        float x0 = kStairWest + kRun * float(i), x1 = x0 + kRun, top = 0.05f + kRise * float(i + 1);
        m.quad({x0, 0.05f, z}, {x1, 0.05f, z}, {x1, top, z}, {x0, top, z}, -kForward, side);
    }
    // The second flight hangs: a sloping underside and a side each way, from it up to the steps.
    float slope = kRise / kRun;
    auto soffit = [&](float x) { return kStorey - 0.26f + slope * (kStairEast - x); };
    float xLow = kStairEast - 0.26f / slope;
    float zs[2] = {kFlight2South - 0.01f, kFlight2North + 0.01f};
    m.quad({xLow, kStorey, zs[0]}, {xLow, kStorey, zs[1]}, {kStairWest, soffit(kStairWest), zs[1]},
           {kStairWest, soffit(kStairWest), zs[0]}, {-slope, -1, 0}, under);
    for (int i = 0; i < kSteps; ++i) {
        float x1 = kStairEast - kRun * float(i), x0 = x1 - kRun, top = kStorey + kRise * float(i + 1);
        float y0 = std::max(kStorey, soffit(x0)), y1 = std::max(kStorey, soffit(x1));
        for (int k = 0; k < 2; ++k)
            m.polygon({{x0, y0, zs[k]}, {x1, y1, zs[k]}, {x1, top, zs[k]}, {x0, top, zs[k]}},
                      k ? kForward : -kForward, side, std::min(y0, y1));
    }
    Color rail = Color::hex("#6F7C99");
    auto handrail = [&](Vec3 a, Vec3 b) {
        w.painted.beam(a + Vec3(0, 0.9f, 0), b + Vec3(0, 0.9f, 0), 0.05f, rail);
        for (int i = 0; i <= 4; ++i) {
            Vec3 p = a + (b - a) * (float(i) / 4);
            w.painted.box(p - Vec3(0.025f, 0, 0.025f), p + Vec3(0.025f, 0.9f, 0.025f), {rail, 1, 0});
        }
    };
    // The first flight's foot is left open on its south side: that is where people step on.
    handrail({kStairWest + kRun * 4.5f, 0.05f + kRise * 5, z - 0.05f},
             {kStairEast - kRun * 0.5f, kStorey, z - 0.05f});
    handrail({kStairEast - kRun * 0.5f, kStorey + kRise, zs[0] - 0.05f},
             {kStairWest + kRun * 0.5f, kRoof, zs[0] - 0.05f});
}

void stairs(Sitework& w) {
    Face step{Color::hex("#E9E2D6"), surfaceTiling(Surface::Tiles), 0.1f};
    // First flight climbs east along the north wall; the second climbs west above the landing.
    w.on(Surface::Tiles)
        .stairs({kStairWest, 0.05f, (kFlight1South + kFlight1North) / 2}, 90, kFlight1North - kFlight1South,
                kSteps, kRise, kRun, step);
    for (int i = 0; i < kSteps; ++i) {
        float x0 = kStairEast - kRun * float(i + 1), x1 = kStairEast - kRun * float(i);
        float top = kStorey + kRise * float(i + 1);
        w.on(Surface::Tiles).box({x0, top - 0.25f, kFlight2South}, {x1, top, kFlight2North}, step, true);
    }
    stairSides(w);
    Color rail = Color::hex("#6F7C99");
    railing(w, {kStairWest, kStorey, kFlight1South}, {kStairEast, kStorey, kFlight1South}, 1.0f, rail);
    railing(w, {kStairWest, kStorey, kFlight1South}, {kStairWest, kStorey, kNorth - kWallT}, 1.0f, rail);
    railing(w, {kStairWest, kRoof, kFlight2South}, {kStairEast, kRoof, kFlight2South}, 1.1f, rail);
    railing(w, {kStairEast, kRoof, kFlight2South}, {kStairEast, kRoof, kFlight2North}, 1.1f, rail);
    railing(w, {kStairWest + 0.6f, kRoof, kFlight2North}, {kStairEast, kRoof, kFlight2North}, 1.1f, rail);
}

}  // namespace

std::vector<Opening> southWindows(bool ground) {
    auto south = windows(kEast - kWest, 7, 2.0f, 1.0f, 2.6f, 1.2f);
    // The entrance: a wide door in the middle of the south face instead of the middle window.
    if (ground) south[3] = {(kEast - kWest) / 2 - 1.2f, (kEast - kWest) / 2 + 1.2f, 0, 2.4f, false};
    return south;
}

std::vector<Opening> northWindows(bool ground) {
    // Two a classroom's length apart, clear of the walls between rooms; the stairwell's only
    // upstairs, where the first flight does not stand against them.
    std::vector<float> middles = {-11.6f, -8.2f, -4.8f, -1.9f, 1.7f, 4.7f};
    if (!ground) middles.insert(middles.end(), {8.7f, 11.6f});
    std::vector<Opening> out;
    for (float x : middles) out.push_back({x - 1 - kWest, x + 1 - kWest, 1.0f, 2.6f, true});
    return out;
}

// The west classroom's board stands on the end wall, so only the corridor has a window there.
std::vector<Opening> westWindows() { return {{0.9f, 2.5f, 1.0f, 2.6f, true}}; }
std::vector<Opening> eastWindows() {
    return {{0.9f, 2.5f, 1.0f, 2.6f, true}, {5.0f, 6.6f, 1.0f, 2.6f, true}};
}

void addMarkers(Scene& s, Object& parent) {
    // Empty places on the way in and up, for routes and scripts to walk to.
    const std::pair<const char*, Vec3> spots[] = {{"Entrance", {0, 0.05f, kSouth + 1.8f}},
                                                  {"Stairs", {7.6f, 0.05f, 18.6f}},
                                                  {"Landing", {13.2f, kStorey, 18.8f}},
                                                  {"Stair head", {4.4f, kRoof, 18.9f}},
                                                  {"Roof", {0, kRoof, 15}}};
    for (const auto& [name, at] : spots) s.create(name, &parent).setPosition(at);
}

void buildBlock(Sitework& w) {
    for (float y : {0.0f, kStorey}) {
        outerWalls(w, y);
        innerWalls(w, y);
    }
    floors(w);
    stairs(w);
    buildFacade(w);
    furnishBlock(w);
    buildRoof(w);
}

}  // namespace tov::school
