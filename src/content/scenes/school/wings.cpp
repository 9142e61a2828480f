// The front block and the west wing. The front block closes the courtyard's south side: the
// entrance hall with its rows of shoe lockers between the washroom and the staff room. The west
// wing holds the rooms clubs use, the music room, the cooking room and the library, on a corridor
// along its east side that opens onto the passage by the courtyard.
#include <cmath>

#include "content/kit/furniture.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

const WallStyle kOutside{Surface::Plaster, Color::hex("#F4EBDD"), kWallT};
const WallStyle kInside = [] {
    WallStyle st{Surface::Plaster, Color::hex("#FBF5EA"), 0.15f};
    st.trimDoors = true;
    return st;
}();
const WallStyle kTiledInside = [] {
    WallStyle st{Surface::Plaster, Color::hex("#EAF1F4"), 0.15f};
    st.trimDoors = true;
    st.skirting = Color::hex("#9FB3C9");
    return st;
}();
constexpr float kWallH = kStorey - 0.1f;
constexpr float kIn = kWallT / 2;  // from a wall's line to its inner face
constexpr float kCeil = kStorey - 0.3f;

/// A one-storey building's shell: its roof slab (solid, so nothing is seen through it) and the
/// low wall round the roof's edge.
void shell(Sitework& w, float x0, float x1, float z0, float z1) {
    slab(w, Surface::Roof, x0 - kIn, x1 + kIn, z0 - kIn, z1 + kIn, kStorey, 0.3f);
    roofEdge(w, {x0, kStorey, z0}, {x0, kStorey, z1});
    roofEdge(w, {x0, kStorey, z1}, {x1, kStorey, z1});
    roofEdge(w, {x1, kStorey, z1}, {x1, kStorey, z0});
    roofEdge(w, {x1, kStorey, z0}, {x0, kStorey, z0});
}

/// An outer wall with a darker plinth along its foot, broken only where a doorway is.
void outerWall(Sitework& w, Vec3 a, Vec3 b, const std::vector<Opening>& openings, float height = kWallH) {
    wall(w, a, b, height, kOutside, openings);
    WallStyle plinth{Surface::Plaster, Color::hex("#D7C6B1"), kWallT + 0.08f};
    plinth.skirting = shade(plinth.color, 0.92f);
    std::vector<Opening> doors;
    for (const Opening& o : openings)
        if (o.bottom < 0.5f) doors.push_back({o.from, o.to, 0, 0.55f});
    wall(w, a, b, 0.5f, plinth, doors);
}

void lights(Sitework& w, const Area& a, float yaw, float pitchX, float pitchZ) {
    for (float x = a.x0 + pitchX / 2; x < a.x1; x += pitchX)
        for (float z = a.z0 + pitchZ / 2; z < a.z1; z += pitchZ)
            ceilingLight(w, {x, a.y + kCeil - 0.05f, z}, yaw, 1.2f);
}

// ---------------------------------------------------------------- the front block

void frontWalls(Sitework& w) {
    float len = kFrontEast - kFrontWest, mid = -kFrontWest;
    // The south face: high windows into the washroom, the main doors, the staff room's windows.
    std::vector<Opening> south = {
        {1.2f, 2.6f, 1.7f, 2.6f, true},   {3.8f, 5.2f, 1.7f, 2.6f, true},
        {6.4f, 7.8f, 1.7f, 2.6f, true},   {mid - kMainDoorHalf, mid + kMainDoorHalf, 0, 2.6f},
        {20.6f, 22.6f, 1.0f, 2.6f, true}, {23.4f, 25.4f, 1.0f, 2.6f, true}};
    outerWall(w, {kFrontWest, 0, kFrontSouth}, {kFrontEast, 0, kFrontSouth}, south);
    // The north face onto the courtyard: the hall's wide doorway, the staff room's door.
    std::vector<Opening> north = {{1.2f, 2.6f, 1.7f, 2.6f, true},
                                  {4.4f, 5.8f, 1.7f, 2.6f, true},
                                  {mid - kMainDoorHalf, mid + kMainDoorHalf, 0, 2.6f},
                                  {20.8f, 22.6f, 1.0f, 2.6f, true},
                                  {26.1f, 27.5f, 0, 2.2f}};
    outerWall(w, {kFrontWest, 0, kFrontNorth}, {kFrontEast, 0, kFrontNorth}, north);
    (void)len;
    outerWall(w, {kFrontWest, 0, kFrontSouth}, {kFrontWest, 0, kFrontNorth}, {});  // the mirrors' wall
    outerWall(w, {kFrontEast, 0, kFrontSouth}, {kFrontEast, 0, kFrontNorth},
              {{1.6f, 3.4f, 1.0f, 2.6f, true}, {4.6f, 6.4f, 1.0f, 2.6f, true}});
    // The hall's side walls, each with a door near the courtyard end.
    wall(w, {kHallWest, 0, kFrontSouth}, {kHallWest, 0, kFrontNorth}, kWallH, kTiledInside,
         {{6.2f, 7.6f, 0, 2.2f}});
    wall(w, {kHallEast, 0, kFrontSouth}, {kHallEast, 0, kFrontNorth}, kWallH, kInside,
         {{6.2f, 7.6f, 0, 2.2f}});
    slab(w, Surface::Tiles, kFrontWest, kHallWest, kFrontSouth, kFrontNorth, kFloor, 0.15f);
    slab(w, Surface::Tiles, kHallWest, kHallEast, kFrontSouth, kFrontNorth, kFloor, 0.15f);
    slab(w, Surface::Boards, kHallEast, kFrontEast, kFrontSouth, kFrontNorth, kFloor, 0.15f);
    shell(w, kFrontWest, kFrontEast, kFrontSouth, kFrontNorth);
}

void frontCanopy(Sitework& w) {
    // A flat canopy on two posts over the main doors, with the school's name board on its front.
    float z1 = kFrontSouth - kIn, z0 = z1 - 2.4f;
    Face roof{Color::hex("#EDE4D6"), 1, 0}, edge{Color::hex("#F0568F"), 1, 0};
    w.painted.box({-3.0f, 2.8f, z0}, {3.0f, 3.0f, z1}, roof, true);
    w.painted.box({-3.05f, 2.78f, z0 - 0.05f}, {3.05f, 2.84f, z1}, edge);
    for (float x : {-2.65f, 2.65f})
        w.painted.cylinder({x, 0.04f, z0 + 0.25f}, 0.1f, 0.1f, 2.78f, 8, Color::hex("#E0D6C8"));
    nameBoard(w, {0, 3.28f, z0 + 0.1f}, 180, 3.4f, 0.42f, "Tovrin High School");
    ceilingLight(w, {0, 2.8f, z0 + 1.2f}, 0, 1.2f);
    // The doorway's steel frame, standing a little into the opening so its faces never lie on the
    // wall's own.
    Face frame{Color::hex("#8E9AAF"), 1, 0};
    for (float x : {-kMainDoorHalf, kMainDoorHalf - 0.11f})
        w.painted.box({x, 0.04f, kFrontSouth - kIn - 0.03f}, {x + 0.11f, 2.6f, kFrontSouth + kIn + 0.03f},
                      frame);
    w.painted.box({-kMainDoorHalf, 2.49f, kFrontSouth - kIn - 0.03f},
                  {kMainDoorHalf, 2.6f, kFrontSouth + kIn + 0.03f}, frame);
    // A mat inside the doors, where shoes are wiped.
    w.painted.box({-1.3f, kFloor, kFrontSouth + kIn + 0.1f}, {1.3f, kFloor + 0.015f, kFrontSouth + 1.5f},
                  {Color::hex("#6F7C99"), 1, 0});
    // The clock over the courtyard doors, seen from the whole courtyard.
    wallClock(w, {0, 2.9f, kFrontNorth + kIn + 0.01f}, 0, 0.3f, false);  // its hour hand keeps time
}

void hall(Sitework& w) {
    // Shoe lockers in rows whose doors face north, either side of the way from the doors to the
    // courtyard: one row against the south wall and one across the middle.
    Color blue = Color::hex("#A9B8D6");
    float width = kLockerRunTo - kLockerRunFrom, mid = (kLockerRunTo + kLockerRunFrom) / 2;
    for (float z : {kLockerRowSouth, kLockerRowMiddle})
        for (float side : {-1.0f, 1.0f})
            lockers(w.painted, {side * mid, kFloor, z}, 0, width, kLockerHeight, kLockerColumns, 3, blue);
    // The middle rows stand back to back with a second row facing the doors.
    for (float side : {-1.0f, 1.0f})
        lockers(w.painted, {side * mid, kFloor, kLockerRowMiddle}, 180, width, kLockerHeight, kLockerColumns,
                3, Color::hex("#B7C4DE"));
    // A low board to step up onto in socks, before each row.
    Face duck{palette::lightWood, 1, 0.1f};
    for (float z : {kLockerRowSouth + 0.4f, kLockerRowMiddle + 0.4f})
        for (float side : {-1.0f, 1.0f})
            w.painted.box({side > 0 ? kLockerRunFrom : -kLockerRunTo, kFloor, z},
                          {side > 0 ? kLockerRunTo : -kLockerRunFrom, kFloor + 0.06f, z + 0.55f}, duck);
    lights(w, {kHallWest, kHallEast, kFrontSouth, kFrontNorth, kFloor}, 90, 4, 4);
    noticeBoard(w.painted, {-4.0f, kFloor + 1.3f, kFrontNorth - kIn - 0.01f}, 180, 2.6f, 1.0f, 61);
    poster(w.painted, {4.0f, kFloor + 1.4f, kFrontNorth - kIn - 0.01f}, 180, 0.6f, 0.8f, 62);
    poster(w.painted, {4.9f, kFloor + 1.4f, kFrontNorth - kIn - 0.01f}, 180, 0.6f, 0.8f, 63);
    for (float x : {-2.5f, 2.5f})
        pottedPlant(w.painted, {x, kFloor, kFrontNorth - kIn - 0.45f}, 1.2f, uint32_t(x + 70));
}

void washroom(Sitework& w) {
    // Basins with mirrors along the west wall, stalls along the south wall, a bench by the door.
    for (const Vec3& s : kSinks) basinWithMirror(w, {kFrontWest + kIn, kFloor, s.z}, 90);
    for (int i = 0; i < 4; ++i)
        stall(w.painted, {-11.85f + 1.5f * float(i), kFloor, kFrontSouth + kIn}, 0, 1.5f, 1.55f);
    bench(w.painted, {-8.0f, kFloor, kFrontNorth - kIn - 0.25f}, 180, 1.4f, false);
    lights(w, {kFrontWest, kHallWest, kFrontSouth, kFrontNorth, kFloor}, 0, 4, 4);
    // Pale blue tiles on the walls to shoulder height.
    Face tile{Color::hex("#D8E6EE"), surfaceTiling(Surface::Tiles), 0.05f};
    MeshBuilder& m = w.on(Surface::Tiles);
    float x0 = kFrontWest + kIn, x1 = kHallWest - 0.075f, z0 = kFrontSouth + kIn, z1 = kFrontNorth - kIn;
    m.quad({x0 + 0.005f, kFloor, z1}, {x0 + 0.005f, kFloor, z0}, {x0 + 0.005f, 1.1f, z0},
           {x0 + 0.005f, 1.1f, z1}, kRight, tile);
    m.quad({x0, kFloor, z0 + 0.005f}, {x1, kFloor, z0 + 0.005f}, {x1, 1.1f, z0 + 0.005f},
           {x0, 1.1f, z0 + 0.005f}, kForward, tile);
    nameBoard(w, {kHallWest - 0.1f, 2.5f, -1.1f}, -90, 0.6f, 0.2f, "Washroom");
}

void staffRoom(Sitework& w) {
    for (int i = 0; i < 6; ++i) {
        Vec3 d = kTeacherDesks[i];
        float yaw = kTeacherDeskYaw[i];
        teacherDesk(w.painted, d, yaw);
        Vec3 back = d - Vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * 0.7f;
        chair(w.painted, back, yaw);
        deskThings(w.painted, d + Vec3(0, 0.78f, 0), yaw + 180, uint32_t(i + 3));
    }
    // The head teacher's desk by the windows, facing the others.
    teacherDesk(w.painted, {13.0f, kFloor, -4.0f}, -90);
    deskThings(w.painted, {13.0f, kFloor + 0.78f, -4.0f}, 90, 11);
    sofa(w.painted, {9.0f, kFloor, -7.35f}, 0, 2.2f, Color::hex("#8FA0C7"));
    table(w.painted, {9.0f, kFloor, -6.3f}, 0, {1.2f, 0.42f, 0.6f}, palette::lightWood);
    counter(w, {12.3f, kFloor, kFrontSouth + kIn}, 0, 2.4f, false, true);
    bookshelf(w.painted, {9.6f, kFloor, kFrontNorth - kIn}, 180, 1.6f, 1.9f, 71);
    noticeBoard(w.painted, {kHallEast + 0.085f, kFloor + 1.2f, -5.3f}, 90, 2.4f, 1.1f, 72);
    wallClock(w, {kHallEast + 0.085f, 2.75f, -5.3f}, 90, 0.22f);
    pottedPlant(w.painted, {13.4f, kFloor, -2.2f}, 1.2f, 73);
    lights(w, {kHallEast, kFrontEast, kFrontSouth, kFrontNorth, kFloor}, 90, 4, 4);
    nameBoard(w, {kHallEast + 0.1f, 2.5f, -1.1f}, 90, 0.6f, 0.2f, "Staff room");
    nameBoard(w, {12.8f, 2.55f, kFrontNorth + kIn + 0.02f}, 0, 0.8f, 0.2f, "Staff room");
}

// ---------------------------------------------------------------- the west wing

void wingWalls(Sitework& w) {
    float len = kWingNorth - kWingSouth;
    auto along = [&](float z) { return z - kWingSouth; };
    // West face: windows into each room; the library's stand high over its shelves.
    std::vector<Opening> west = {
        {along(-6.5f), along(-4.5f), 1.0f, 2.6f, true}, {along(-2.5f), along(-0.5f), 1.0f, 2.6f, true},
        {along(3.5f), along(5.5f), 1.2f, 2.6f, true},   {along(8.5f), along(10.5f), 1.2f, 2.6f, true},
        {along(13.0f), along(15.0f), 2.0f, 2.8f, true}, {along(16.5f), along(18.5f), 2.0f, 2.8f, true},
        {along(19.8f), along(21.2f), 2.0f, 2.8f, true}};
    outerWall(w, {kWingWest, 0, kWingSouth}, {kWingWest, 0, kWingNorth}, west);
    // East face onto the passage: corridor windows and the side door.
    std::vector<Opening> east;
    for (float z : {-5.0f, 0.0f, 10.0f, 15.0f, 19.5f})
        east.push_back({along(z - 0.9f), along(z + 0.9f), 1.0f, 2.6f, true});
    east.push_back({along(kWingSideDoorZ - 1.0f), along(kWingSideDoorZ + 1.0f), 0, 2.4f});
    outerWall(w, {kWingEast, 0, kWingSouth}, {kWingEast, 0, kWingNorth}, east);
    (void)len;
    float cw = kWingEast - kWingCorridorWest;
    Opening end{kWingCorridorWest - kWingWest + 0.6f, kWingCorridorWest - kWingWest + cw - 0.6f, 0, 2.4f};
    // The end walls carry the music room's board and the library's shelves inside: no windows.
    outerWall(w, {kWingWest, 0, kWingSouth}, {kWingEast, 0, kWingSouth}, {end});
    outerWall(w, {kWingWest, 0, kWingNorth}, {kWingEast, 0, kWingNorth}, {end});
    // The rooms' wall on the corridor, a door into each, and the walls between the rooms.
    auto door = [&](float z) { return Opening{along(z - 0.7f), along(z + 0.7f), 0, 2.2f}; };
    wall(w, {kWingCorridorWest, 0, kWingSouth}, {kWingCorridorWest, 0, kWingNorth}, kWallH, kInside,
         {door(kMusicDoorZ), door(kCookingDoorZ), door(kLibraryDoorZ)});
    wall(w, {kWingWest, 0, kCookingRoom.z0}, {kWingCorridorWest, 0, kCookingRoom.z0}, kWallH, kInside);
    wall(w, {kWingWest, 0, kLibrary.z0}, {kWingCorridorWest, 0, kLibrary.z0}, kWallH, kInside);
    slab(w, Surface::Tiles, kWingCorridorWest, kWingEast, kWingSouth, kWingNorth, kFloor, 0.15f);
    slab(w, Surface::Boards, kWingWest, kWingCorridorWest, kWingSouth, kCookingRoom.z0, kFloor, 0.15f);
    slab(w, Surface::Tiles, kWingWest, kWingCorridorWest, kCookingRoom.z0, kLibrary.z0, kFloor, 0.15f);
    slab(w, Surface::Boards, kWingWest, kWingCorridorWest, kLibrary.z0, kWingNorth, kFloor, 0.15f);
    shell(w, kWingWest, kWingEast, kWingSouth, kWingNorth);
}

void wingCorridor(Sitework& w) {
    float x = kWingCorridorWest + 0.075f + 0.01f;
    lights(w, kWingCorridor, 0, 3, 5);
    for (float z : {-4.0f, 10.0f, 18.5f})
        noticeBoard(w.painted, {x, kFloor + 1.2f, z}, 90, 2.0f, 0.9f, uint32_t(z + 90));
    // Club posters between the doors, at eye height, flat on the wall so the way stays clear.
    for (float z : {3.0f, 4.6f, 12.2f, 20.9f})
        poster(w.painted, {x, kFloor + 1.45f, z}, 90, 0.6f, 0.8f, uint32_t(z * 3 + 5));
    bench(w.painted, {kWingEast - kIn - 0.25f, kFloor, 12.5f}, -90, 1.4f, false);
    for (auto [z, name] : {std::pair{kMusicDoorZ, "Music room"},
                           {kCookingDoorZ, "Cooking room"},
                           {kLibraryDoorZ, "Library"}}) {
        nameBoard(w, {kWingCorridorWest + 0.25f, 2.5f, z + 0.04f}, 0, 0.8f, 0.2f, name);
        nameBoard(w, {kWingCorridorWest + 0.25f, 2.5f, z - 0.04f}, 180, 0.8f, 0.2f, name);
    }
    wallClock(w, {x, 2.8f, 2.0f}, 90, 0.22f);
    pottedPlant(w.painted, {kWingEast - 0.6f, kFloor, kWingNorth - 0.6f}, 1.2f, 91);
    pottedPlant(w.painted, {kWingEast - 0.6f, kFloor, kWingSouth + 0.6f}, 1.2f, 92);
}

void library(Sitework& w) {
    const Area& a = kLibrary;
    float west = a.x0 + kIn, north = a.z1 - kIn;
    // Shelves under the high windows along the west wall, and along the north wall.
    for (float z : {13.4f, 16.4f, 19.4f})
        bookshelf(w.painted, {west, kFloor, z}, 90, 2.8f, 1.85f, uint32_t(z * 3));
    for (float x : {-24.8f, -22.5f})
        bookshelf(w.painted, {x, kFloor, north}, 180, 2.2f, 2.2f, uint32_t(-x * 5));
    // Reading tables with chairs either side.
    for (const Vec3& t : kReadingTables) {
        table(w.painted, t, 0, {1.8f, 0.72f, 0.9f}, palette::lightWood);
        for (float dx : {-0.5f, 0.5f}) {
            chair(w.painted, t + Vec3(dx, 0, -0.7f), 0);
            chair(w.painted, t + Vec3(dx, 0, 0.7f), 180);
        }
        Placer p{w.painted, t, 0};
        p.box({-0.6f, 0.72f, -0.15f}, {-0.3f, 0.77f, 0.1f}, {Color::hex("#E4566F"), 1, 0});
    }
    // The librarian's counter by the door, and a reading chair in the far corner.
    counter(w, {-22.3f, kFloor, a.z0 + 0.075f + 0.9f}, -90, 1.6f, false, false);
    sofa(w.painted, kCalmSpots[1] + Vec3(-0.6f, 0, 0.6f), 135, 1.0f, Color::hex("#C7826A"));
    lights(w, a, 0, 3.4f, 3.3f);
    wallClock(w, {a.x1 - 0.085f, 2.7f, 18.0f}, -90, 0.2f);
    poster(w.painted, {a.x1 - 0.085f, kFloor + 1.4f, 20.5f}, -90, 0.6f, 0.8f, 93);
    pottedPlant(w.painted, {a.x1 - 0.5f, kFloor, 21.4f}, 1.1f, 94);
}

void cookingRoom(Sitework& w) {
    const Area& a = kCookingRoom;
    float west = a.x0 + kIn;
    counter(w, {west, kFloor, 4.6f}, 90, 3.0f, true, false);
    counter(w, {west, kFloor, kCookingSink.z}, 90, 2.4f, false, true);
    // A tall fridge in the north-west corner, two work tables with stools in the middle.
    Placer fridge{w.painted, {west + 0.4f, kFloor, a.z1 - 0.5f}, 90};
    fridge.box({-0.4f, 0, -0.4f}, {0.4f, 1.9f, 0.35f}, {Color::hex("#F3F6FA"), 1, 0.12f});
    fridge.box({0.25f, 0.9f, 0.35f}, {0.3f, 1.5f, 0.39f}, {palette::metal, 1, 0});
    for (float z : {4.0f, kCupcakeTray.z}) {
        table(w.painted, {kCupcakeTray.x, kFloor, z}, 0, {2.2f, 0.86f, 1.1f}, Color::hex("#F3EEE6"));
        for (float dx : {-0.7f, 0.0f, 0.7f})
            for (float dz : {-0.8f, 0.8f})
                w.painted.cylinder({kCupcakeTray.x + dx, kFloor, z + dz}, 0.16f, 0.16f, 0.6f, 8,
                                   palette::wood);
    }
    // The tray's place on the far table, marked with a cloth.
    w.painted.box({kCupcakeTray.x - 0.3f, kCupcakeTray.y, kCupcakeTray.z - 0.2f},
                  {kCupcakeTray.x + 0.3f, kCupcakeTray.y + 0.005f, kCupcakeTray.z + 0.2f},
                  {Color::hex("#F9C1D4"), 1, 0});
    // A board of recipes, shelves of pots and plates over the counters.
    blackboard(w.painted, {a.x1 - 0.085f, kFloor, 7.0f + 2.4f}, -90, 2.6f);
    Placer shelf{w.painted, {west, kFloor, 4.6f}, 90};
    shelf.box({-1.5f, 1.8f, 0}, {1.5f, 1.84f, 0.35f}, {palette::lightWood, 1, 0});
    for (int i = 0; i < 6; ++i)
        w.painted.cylinder(shelf.point({-1.3f + 0.5f * float(i), 1.84f, 0.17f}), 0.13f, 0.15f, 0.16f, 8,
                           i % 2 ? Color::hex("#E4566F") : Color::hex("#DDE6EE"));
    // Aprons on pegs along the wall to the library, under a board of recipes.
    float north = a.z1 - 0.085f;
    noticeBoard(w.painted, {-24.2f, kFloor + 1.5f, north}, 180, 2.2f, 0.9f, 99);
    Color aprons[] = {Color::hex("#F9C1D4"), Color::hex("#8FCBF2"), Color::hex("#F6C85F"),
                      Color::hex("#FFFDF7")};
    for (int i = 0; i < 4; ++i) {
        Placer peg{w.painted, {-26.9f + 0.5f * float(i), kFloor, north}, 180};
        peg.box({-0.02f, 1.55f, 0}, {0.02f, 1.59f, 0.08f}, {palette::wood, 1, 0});
        peg.box({-0.18f, 0.85f, 0.02f}, {0.18f, 1.55f, 0.05f}, {aprons[i], 1, 0});
    }
    lights(w, a, 0, 3.4f, 3.3f);
    wallClock(w, {a.x1 - 0.085f, 2.8f, 4.0f}, -90, 0.2f);
    poster(w.painted, {(a.x0 + a.x1) / 2, kFloor + 1.5f, a.z0 + 0.085f}, 0, 0.6f, 0.8f, 95);
}

void musicRoom(Sitework& w) {
    const Area& a = kMusicRoom;
    piano(w.painted, kPiano, 90);
    // Chairs and stands in two arcs facing the piano.
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 5; ++i) {
            float ang = glm::radians(-40.0f + 20.0f * float(i)), r = 3.0f + 1.3f * float(ring);
            Vec3 c = kPiano + Vec3(std::cos(ang) * r, 0, std::sin(ang) * r + 2.0f);
            float yaw = glm::degrees(std::atan2(kPiano.x - c.x, kPiano.z + 2.0f - c.z));
            chair(w.painted, c, yaw);
            if (ring == 0)
                musicStand(w.painted,
                           c + Vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * 0.6f,
                           yaw + 180);
        }
    // The guitar's stand in the corner, a drum kit's shape, and shelves of scores.
    Placer stand{w.painted, kGuitarPlace, 0};
    stand.box({-0.2f, 0, -0.15f}, {0.2f, 0.04f, 0.15f}, {palette::iron, 1, 0});
    stand.box({-0.02f, 0.04f, -0.1f}, {0.02f, 0.75f, -0.06f}, {palette::iron, 1, 0});
    bookshelf(w.painted, {-24.5f, kFloor, a.z1 - 0.075f}, 180, 2.4f, 1.4f, 97);
    noticeBoard(w.painted, {-24.5f, kFloor + 1.75f, a.z1 - 0.085f}, 180, 2.4f, 0.8f, 96);
    for (float x : {-27.0f, -22.4f})
        poster(w.painted, {x, kFloor + 1.4f, a.z1 - 0.085f}, 180, 0.55f, 0.75f, uint32_t(-x));
    blackboard(w.painted, {-24.8f, kFloor, a.z0 + kIn + 0.005f}, 0, 3.2f);
    lights(w, a, 0, 3.4f, 3.3f);
    wallClock(w, {a.x1 - 0.085f, 2.8f, -4.0f}, -90, 0.2f);
    for (float z : {-7.0f, -6.2f, 1.2f})
        poster(w.painted, {a.x1 - 0.085f, kFloor + 1.5f, z}, -90, 0.55f, 0.75f, uint32_t(z * 10 + 100));
}

}  // namespace

void buildFrontBlock(Sitework& w) {
    frontWalls(w);
    frontCanopy(w);
    hall(w);
    washroom(w);
    staffRoom(w);
}

void buildWestWing(Sitework& w) {
    wingWalls(w);
    wingCorridor(w);
    library(w);
    cookingRoom(w);
    musicRoom(w);
}

}  // namespace tov::school
