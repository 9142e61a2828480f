// The classroom block: two storeys of corridor and classrooms, a stairwell to the roof, and the
// roof itself with its fence.
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

const WallStyle outside{Surface::Plaster, Color::hex("#F4EBDD"), kWallT};
const WallStyle inside{Surface::Plaster, Color::hex("#FBF5EA"), 0.15f};

void outerWalls(Sitework& w, float y) {
    float h = kStorey - 0.1f;
    float len = kEast - kWest;
    auto south = windows(len, 7, 2.0f, 1.0f, 2.6f, 1.2f);
    if (y == 0) {
        // The entrance: a wide door in the middle of the south face instead of the middle window.
        south.erase(south.begin() + 3);
        south.push_back({len / 2 - 1.2f, len / 2 + 1.2f, 0, 2.4f, false});
    }
    wall(w, {kWest, y, kSouth}, {kEast, y, kSouth}, h, outside, south);
    wall(w, {kWest, y, kNorth}, {kEast, y, kNorth}, h, outside, windows(len, 7, 2.0f, 1.0f, 2.6f, 1.2f));
    float depth = kNorth - kSouth;
    wall(w, {kWest, y, kSouth}, {kWest, y, kNorth}, h, outside, windows(depth, 2, 1.6f, 1.0f, 2.6f, 1.5f));
    wall(w, {kEast, y, kSouth}, {kEast, y, kNorth}, h, outside, windows(depth, 2, 1.6f, 1.0f, 2.6f, 1.5f));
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
    // A parapet round the roof's edge, so it reads as a roof from below.
    Face cap{Color::hex("#E8DFD0"), 1, 0};
    w.painted.box({kWest - 0.1f, r, kSouth - 0.1f}, {kEast + 0.1f, r + 0.25f, kSouth + 0.2f}, cap);
    w.painted.box({kWest - 0.1f, r, kNorth - 0.2f}, {kEast + 0.1f, r + 0.25f, kNorth + 0.1f}, cap);
    w.painted.box({kWest - 0.1f, r, kSouth}, {kWest + 0.2f, r + 0.25f, kNorth}, cap);
    w.painted.box({kEast - 0.2f, r, kSouth}, {kEast + 0.1f, r + 0.25f, kNorth}, cap);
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
    Color rail = Color::hex("#6F7C99");
    railing(w, {kStairWest, kStorey, kFlight1South}, {kStairEast, kStorey, kFlight1South}, 1.0f, rail);
    railing(w, {kStairWest, kStorey, kFlight1South}, {kStairWest, kStorey, kNorth - kWallT}, 1.0f, rail);
    railing(w, {kStairWest, kRoof, kFlight2South}, {kStairEast, kRoof, kFlight2South}, 1.1f, rail);
    railing(w, {kStairEast, kRoof, kFlight2South}, {kStairEast, kRoof, kFlight2North}, 1.1f, rail);
    railing(w, {kStairWest + 0.6f, kRoof, kFlight2North}, {kStairEast, kRoof, kFlight2North}, 1.1f, rail);
}

void roofFence(Sitework& w) {
    Color fence = Color::hex("#7E8BA8");
    float r = kRoof + 0.25f;
    railing(w, {kWest + 0.1f, r, kSouth + 0.1f}, {kEast - 0.1f, r, kSouth + 0.1f}, 1.2f, fence);
    railing(w, {kWest + 0.1f, r, kSouth + 0.1f}, {kWest + 0.1f, r, kNorth - 0.1f}, 1.2f, fence);
    railing(w, {kEast - 0.1f, r, kSouth + 0.1f}, {kEast - 0.1f, r, kNorth - 0.1f}, 1.2f, fence);
    // The north fence has a gap where a section has come away.
    railing(w, {kWest + 0.1f, r, kNorth - 0.1f}, {-2.0f, r, kNorth - 0.1f}, 1.2f, fence);
    railing(w, {0.0f, r, kNorth - 0.1f}, {kEast - 0.1f, r, kNorth - 0.1f}, 1.2f, fence);
}

void classroom(Sitework& w, float x0, float x1, float y) {
    Face desk{Color::hex("#D9B48A"), 1, 0.1f}, leg{Color::hex("#8E9AAF"), 1, 0};
    float z0 = kCorridorNorth + 2.2f;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float x = x0 + 1.6f + float(col) * ((x1 - x0 - 3.2f) / 3), z = z0 + float(row) * 1.4f;
            w.painted.box({x - 0.3f, y + 0.68f, z - 0.22f}, {x + 0.3f, y + 0.72f, z + 0.22f}, desk, true);
            w.painted.box({x - 0.26f, y, z - 0.18f}, {x + 0.26f, y + 0.68f, z - 0.14f}, leg);
        }
    // The blackboard on the west wall and the teacher's desk before it.
    Face board{Color::hex("#3F6B57"), 1, 0}, wood{Color::hex("#B98E63"), 1, 0.1f};
    w.painted.box({x0 + 0.08f, y + 0.9f, z0 - 0.4f}, {x0 + 0.14f, y + 2.2f, z0 + 4.6f}, board);
    w.painted.box({x0 + 0.9f, y, z0 + 1.5f}, {x0 + 1.6f, y + 0.8f, z0 + 2.9f}, wood);
}

}  // namespace

void buildBlock(Sitework& w) {
    for (float y : {0.0f, kStorey}) {
        outerWalls(w, y);
        innerWalls(w, y);
        classroom(w, kWest + kWallT, -0.25f, y + 0.05f);
        classroom(w, 0.05f, kStairwellWest - 0.15f, y + 0.05f);
    }
    floors(w);
    stairs(w);
    roofFence(w);
}

}  // namespace tov::school
