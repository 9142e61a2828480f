#pragma once
// The floor plan of the school, in metres: x runs east toward the sea, z north, y up.
// Everything that scenes, routes and scripts need to agree on is named here: rooms as rectangles
// on the floor, and the places people go to as points on the floor they stand on.
//
//   z 50 +----------------------------------------------------------------+
//        |  gym (store) |        running track        | garden, shed      | quay
//   z 25 +----------------------------------------------------------------+ jetty
//        | library      |  classroom block (2 storeys, roof), stairs east  |  sea
//        | cooking room |  courtyard, cherry tree, outdoor sinks           |  (+x)
//        | music room   |  washroom | lockers (entrance) | staff room      |
//   z -8 +--------------+------------- entrance --------------------------+
//        |                  avenue of cherry trees, gate at z -30          |

#include "platform/math/math.h"

namespace tov::school {

/// A rectangle of floor between two x and two z, at the level `y` of that floor.
struct Area {
    float x0, x1, z0, z1, y = 0;
    constexpr float midX() const { return (x0 + x1) / 2; }
    constexpr float midZ() const { return (z0 + z1) / 2; }
    constexpr bool contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
    Vec3 middle() const { return {midX(), y, midZ()}; }
};

// ---- The grounds inside the boundary wall ----
inline constexpr float kGroundWest = -36, kGroundEast = 36, kGroundSouth = -30, kGroundNorth = 50;
/// The floor of rooms stands this far over the yard; furniture is placed on it.
inline constexpr float kFloor = 0.05f;

// ---- The classroom block: two storeys of classrooms on a corridor, a stairwell, a walkable roof ----
inline constexpr float kWest = -14, kEast = 14;   // outer faces of the end walls
inline constexpr float kSouth = 10, kNorth = 22;  // outer faces of the long walls
inline constexpr float kStorey = 3.6f;            // floor to floor; ceilings stand 3.5 m
inline constexpr float kRoof = 2 * kStorey;       // the walkable roof's surface
inline constexpr float kCorridorNorth = 13.6f;    // the corridor runs along the south wall
inline constexpr float kWallT = 0.25f;

// The stairwell in the block's east end: two flights, one above the other's landing.
inline constexpr float kStairWest = 6.8f, kStairEast = 12.4f;  // 20 steps of 0.28 m
// The stairwell's west wall, leaving a landing before the first flight's foot.
inline constexpr float kStairwellWest = 5.2f;
inline constexpr float kFlight1South = 19.9f, kFlight1North = 21.75f;
inline constexpr float kFlight2South = 17.9f, kFlight2North = 19.7f;
inline constexpr int kSteps = 20;
inline constexpr float kRise = kStorey / kSteps, kRun = (kStairEast - kStairWest) / kSteps;

// The classrooms: 1-A and 1-B on the ground floor, 2-A and 2-B above them. Pupils face the board
// on each room's west wall, so every desk faces -x.
inline constexpr float kRoomSouth = kCorridorNorth + 0.075f;  // the classrooms' inner faces
inline constexpr float kRoomNorth = kNorth - kWallT / 2;
inline constexpr Area kClassA{kWest + kWallT / 2, -0.175f, kRoomSouth, kRoomNorth, kFloor};
inline constexpr Area kClassB{-0.025f, kStairwellWest - 0.075f, kRoomSouth, kRoomNorth, kFloor};
inline constexpr Area kClass2A{kClassA.x0, kClassA.x1, kRoomSouth, kRoomNorth, kStorey};
inline constexpr Area kClass2B{kClassB.x0, kClassB.x1, kRoomSouth, kRoomNorth, kStorey};
inline constexpr Area kCorridor{kWest, kEast, kSouth, kCorridorNorth, kFloor};
inline constexpr Area kCorridor2{kWest, kEast, kSouth, kCorridorNorth, kStorey};
inline constexpr Area kStairwell{kStairwellWest, kEast, kCorridorNorth, kNorth, kFloor};
inline constexpr Area kRoofArea{kWest, kEast, kSouth, kNorth, kRoof};

// Desks stand in rows back from the board (along x) and columns across the room (along z).
inline constexpr float kDeskFirstRow = 2.6f, kDeskRowPitch = 1.5f;
// The aisles between columns are wide enough for a pupil to walk to her seat.
inline constexpr float kDeskFirstColumn = 1.4f, kDeskColumnPitch = 1.7f;
inline constexpr int kDeskColumns = 4;
/// Where a classroom's desk stands (its middle, on the floor): `row` 0 is nearest the board,
/// `column` 0 nearest the corridor. The chair is 0.42 m behind it, to the east.
constexpr Vec3 classDesk(const Area& room, int row, int column) {
    return {room.x0 + kDeskFirstRow + kDeskRowPitch * float(row), room.y,
            kRoomSouth + kDeskFirstColumn + kDeskColumnPitch * float(column)};
}
inline constexpr float kChairBehind = 0.42f;

/// Kyoko's desk in 1-A: the fifth row, by the windows. Its pupil faces -x.
inline const Vec3 kPlayerDesk = classDesk(kClassA, 4, kDeskColumns - 1);
/// Senpai's desk in 2-A, above hers: the fourth row, one in from the windows. Faces -x.
inline const Vec3 kSenpaiDesk = classDesk(kClass2A, 3, kDeskColumns - 2);
/// The teacher's desk at the front of each classroom, facing the pupils (+x).
constexpr Vec3 teacherDeskOf(const Area& room) { return {room.x0 + 1.4f, room.y, room.midZ() + 0.3f}; }

// ---- The front block: entrance hall with the shoe lockers, the washroom, the staff room ----
inline constexpr float kFrontSouth = -8, kFrontNorth = 0;  // outer faces; one storey, roof not walked
inline constexpr float kFrontWest = kWest, kFrontEast = kEast;
inline constexpr float kHallWest = -6, kHallEast = 6;  // the inner walls either side of the hall
inline constexpr Area kEntranceHall{kHallWest, kHallEast, kFrontSouth, kFrontNorth, kFloor};
inline constexpr Area kWashroom{kFrontWest, kHallWest, kFrontSouth, kFrontNorth, kFloor};
inline constexpr Area kStaffRoom{kHallEast, kFrontEast, kFrontSouth, kFrontNorth, kFloor};
/// The main doors in the hall's south face and its doors onto the courtyard, 3 m wide.
inline constexpr float kMainDoorHalf = 1.5f;
/// Rows of shoe lockers in the hall, their fronts facing +z (north): one against the south wall
/// either side of the main doors, and one free-standing row across the hall's middle.
inline constexpr float kLockerRowSouth = kFrontSouth + kWallT / 2, kLockerRowMiddle = -4.4f;
inline constexpr float kLockerRunFrom = 1.9f, kLockerRunTo = 5.6f;  // |x| either side of the aisle
inline constexpr float kLockerHeight = 1.8f;
inline constexpr int kLockerColumns = 8;
/// Kyoko's locker: in the middle row west of the aisle, third from the aisle; its door faces +z,
/// and this is where she stands to open it.
inline const Vec3 kPlayerLocker{-(kLockerRunFrom + 2.5f * (kLockerRunTo - kLockerRunFrom) / kLockerColumns),
                                kFloor, kLockerRowMiddle + 0.9f};
/// The staff room's desks: two facing rows of three in its middle, each teacher facing across.
/// Each desk's middle; its teacher sits 0.7 m behind it.
inline const Vec3 kTeacherDesks[6] = {{8.0f, kFloor, -4.2f},  {9.6f, kFloor, -4.2f},
                                      {11.2f, kFloor, -4.2f}, {8.0f, kFloor, -3.42f},
                                      {9.6f, kFloor, -3.42f}, {11.2f, kFloor, -3.42f}};
/// Which way each teacher faces at the desk (degrees about y): the south row north, the north row south.
inline constexpr float kTeacherDeskYaw[6] = {0, 0, 0, 180, 180, 180};
/// The washroom's sinks along its west wall, each with a mirror; where one stands to wash.
inline const Vec3 kSinks[4] = {
    {-13.2f, kFloor, -6.2f}, {-13.2f, kFloor, -5.2f}, {-13.2f, kFloor, -4.2f}, {-13.2f, kFloor, -3.2f}};
/// The washroom's stalls along its south wall, and the room's open middle.
inline constexpr float kStallsNorth = -6.3f;

// ---- The courtyard between the front block and the classroom block ----
inline constexpr Area kCourtyard{-16, 16, kFrontNorth, kSouth, 0.04f};
/// The courtyard's cherry tree, with benches round it where pupils eat.
inline const Vec3 kCherryTree{-8.5f, 0.04f, 5};
/// The long outdoor sink with taps by the courtyard's west edge (it faces east), a place to wash.
inline const Vec3 kOutdoorSink{-15.3f, 0.04f, 5.5f};

// ---- The west wing: library, cooking room, music room, on a corridor along its east side ----
inline constexpr float kWingWest = -28, kWingEast = -18, kWingSouth = -8, kWingNorth = 22;
inline constexpr float kWingCorridorWest = -21;  // the rooms' east wall, on the corridor
inline constexpr Area kWingCorridor{kWingCorridorWest, kWingEast, kWingSouth, kWingNorth, kFloor};
inline constexpr Area kMusicRoom{kWingWest, kWingCorridorWest, kWingSouth, 2, kFloor};
inline constexpr Area kCookingRoom{kWingWest, kWingCorridorWest, 2, 12, kFloor};
inline constexpr Area kLibrary{kWingWest, kWingCorridorWest, 12, kWingNorth, kFloor};
/// The wing's doors from the corridor into each room, 1.4 m wide: their middles along z.
inline constexpr float kMusicDoorZ = -0.4f, kCookingDoorZ = 7, kLibraryDoorZ = 14;
/// The corridor's door onto the courtyard's west passage, its middle along z.
inline constexpr float kWingSideDoorZ = 5;
/// The library's two book racks that stand free (they can be pushed over), and where one stands
/// to push them; the rest of its shelves stand against the walls.
inline const Vec3 kBookRacks[2] = {{-25.2f, kFloor, 16.0f}, {-25.2f, kFloor, 18.6f}};
inline const Vec3 kRackSpot{-23.2f, kFloor, 17.3f};
/// The library's reading tables and a quiet chair in its corner, a calm place.
inline const Vec3 kReadingTables[2] = {{-23.0f, kFloor, 20.4f}, {-26.3f, kFloor, 13.6f}};
/// The cooking room's counters with their stoves along the west wall, the sink, the table in
/// the middle where the cupcake tray is left, and the knife on the counter by the sink.
inline const Vec3 kCupcakeTray{-24.5f, kFloor + 0.86f, 7.6f};
inline const Vec3 kCookingSink{-26.8f, kFloor, 9.8f};
/// The music room's piano, the chairs in an arc facing it, and the guitar on its stand.
inline const Vec3 kPiano{-27.5f, kFloor, -5.6f};

// ---- The north of the grounds: gym, running track, garden ----
inline constexpr Area kGym{-34, -14, 27, 47, kFloor};
inline constexpr float kGymHeight = 7.5f;
/// The gym's store behind a wall in its north-west corner: mats, the vaulting box, balls.
inline constexpr Area kGymStore{-34, -28, 42, 47, kFloor};
/// The gym's doors: on its east face toward the track and on its south face toward the wing.
inline constexpr float kGymEastDoorZ = 31, kGymSouthDoorX = -20;
/// Five places along the gym floor and the track, for a club's warm-up.
inline const Vec3 kGymPoints[5] = {
    {-28, kFloor, 32}, {-20, kFloor, 32}, {-20, kFloor, 40}, {-4, 0.03f, 30}, {14, 0.03f, 45}};
/// The basketball's place, at the foot of the east hoop.
inline const Vec3 kBasketball{-16.4f, kFloor, 37};
/// The track's oval: two straights along x joined by half circles, lanes 1.2 m wide.
inline constexpr float kTrackWest = -10, kTrackEast = 22, kTrackSouth = 27, kTrackNorth = 48;
inline constexpr float kTrackWidth = 3.6f;
inline constexpr Area kGarden{24, 35.5f, 26, 49.5f, 0};
/// The garden shed in the garden's north-east corner, its door on its west side.
inline constexpr Area kShed{31, 35.4f, 43, 49.2f, kFloor};
/// Beds of flowers the gardening club keeps, and the bare earth by the shed where a thing can be
/// buried (the soil is freshly turned there).
inline const Vec3 kGardenBeds[6] = {{26.5f, 0, 29.5f}, {30.0f, 0, 29.5f}, {33.5f, 0, 29.5f},
                                    {26.5f, 0, 34.0f}, {30.0f, 0, 34.0f}, {33.5f, 0, 34.0f}};
inline const Vec3 kBurialSpots[3] = {{26.0f, 0, 45.5f}, {28.2f, 0, 47.2f}, {26.0f, 0, 40.5f}};
/// The incinerator behind the classroom block's east end, out of the courtyard's sight.
inline const Vec3 kIncinerator{22.0f, 0, 23.6f};

// ---- The seafront ----
/// The quay east of the garden wall: a walk of boards along the wall and a jetty out over the bay.
inline constexpr float kQuay = 40;  // the stone edge the bay begins at
inline constexpr Area kQuayWalk{36.25f, 39.2f, 14.5f, 47.5f, 0.05f};
inline constexpr Area kJetty{39.2f, 47.0f, 29.6f, 32.4f, 0.13f};  // a step up over the quay's kerb
/// The gap in the garden's east wall onto the quay, along z.
inline constexpr float kQuayGateSouth = 30.0f, kQuayGateNorth = 32.5f;
/// The jetty's end, where what is thrown goes into the water.
inline const Vec3 kSeaEdge{46.3f, 0.13f, 31};

// ---- The gate and the avenue ----
/// Where the player begins a day: the gate end of the avenue.
inline const Vec3 kPlayerStart{0, 0, -18};
/// The school's way in, outside the main doors.
inline const Vec3 kEntrance{0, 0, kFrontSouth};
/// Where pupils leave the grounds when the day is over: inside the gate.
inline const Vec3 kExit{0, 0, kGroundSouth + 1.5f};
inline constexpr float kGateHalf = 2.6f;

// ---- The roof ----
/// The gap in the roof's north fence, and where one is pushed from: the edge, and the path
/// below it where a fall ends.
inline constexpr float kFenceGapWest = -2, kFenceGapEast = 0;
inline const Vec3 kRoofPushSpot{-1, kRoof, kNorth - 0.7f};
inline const Vec3 kRoofFallTo{-1, 0.04f, kNorth + 1.6f};

// ---- Places on the rivals' days ----
/// The cleaning cupboard at the ground floor corridor's west end (its doors face +x), and where
/// one stands to take a broom from it or leave one.
inline const Vec3 kBroomCupboard{kWest + kWallT / 2, kFloor, 12.6f};
inline const Vec3 kBroomSpot{kWest + 1.1f, kFloor, 12.6f};
/// Where a club member leaves her bag: on the gym's bench nearest its doors (a place for the bag).
inline const Vec3 kBagSpot{-16.5f, kFloor + 0.46f, kGym.z0 + kWallT / 2 + 0.25f};
/// A locker a letter is slipped into: the middle row east of the aisle, its door facing +z; where
/// one stands to do it.
inline const Vec3 kLetterLocker{kLockerRunFrom + 1.5f * (kLockerRunTo - kLockerRunFrom) / kLockerColumns,
                                kFloor, kLockerRowMiddle + 0.9f};
/// Where two meet unseen: the strip behind the gym, between its north wall and the boundary wall.
inline const Vec3 kMeetingSpot{-24.0f, 0, kGym.z1 + 1.5f};
/// Where two talk in the open: under the courtyard's cherry, on its east side.
inline const Vec3 kTalkSpot{kCherryTree.x + 2.0f, 0.04f, kCherryTree.z - 1.5f};
/// Corners out of everyone's sight, where a thing can be done unseen: behind the gym, the gym's
/// store, the shed, the washroom's corner past its basins, behind the incinerator, and the roof's west end.
inline const Vec3 kHidingSpots[6] = {{-32.0f, 0, kGym.z1 + 1.4f}, {-32.5f, kFloor, 43.6f},
                                     {33.0f, kFloor, 47.8f},      {-13.2f, kFloor, -7.3f},
                                     {22.0f, 0, 25.6f},           {kWest + 1.0f, kRoof, 20.5f}};

// ---- Places for people: lunch, chat, calm, patrols ----
/// Seats where pupils eat: on the benches round the courtyard's tree, along the roof's south
/// fence, and by the track. Each is a seat's middle; the sitter faces `kLunchFacing`.
inline const Vec3 kLunchSeats[16] = {
    {-11.9f, 0.04f, 5.0f},   {-11.9f, 0.04f, 4.2f},   {-5.1f, 0.04f, 5.0f},   {-5.1f, 0.04f, 5.8f},
    {-8.5f, 0.04f, 1.6f},    {-7.7f, 0.04f, 1.6f},    {-8.5f, 0.04f, 7.6f},   {-9.3f, 0.04f, 7.6f},
    {-10.9f, kRoof, 10.75f}, {-10.1f, kRoof, 10.75f}, {-6.9f, kRoof, 10.75f}, {-6.1f, kRoof, 10.75f},
    {-2.9f, kRoof, 10.75f},  {-2.1f, kRoof, 10.75f},  {2.1f, kRoof, 10.75f},  {2.9f, kRoof, 10.75f}};
/// The way each lunch seat's sitter faces, degrees about y.
inline constexpr float kLunchFacing[16] = {90, 90, -90, -90, 0, 0, 180, 180, 0, 0, 0, 0, 0, 0, 0, 0};
/// Spots where groups stand and talk, three to a group: each group stands round its middle in
/// `kChatGroups`, and `kChatSpots[3 * g + i]` is the i-th place of group g, facing the middle.
/// None stands in a doorway or across a way people walk: in the corridors they stand against the
/// classrooms' wall midway between two doors, leaving the windows' side free to walk along.
inline const Vec3 kChatGroups[8] = {{4.0f, 0.04f, 4.5f},      // the courtyard, east of the tree
                                    {10.5f, 0.04f, 6.5f},     // the courtyard by the classroom block's door
                                    {-7.3f, kFloor, 12.2f},   // the ground floor corridor
                                    {-7.3f, kStorey, 12.2f},  // the first floor corridor
                                    {6.0f, kRoof, 13.0f},     // the roof
                                    {-19.5f, kFloor, 16.0f},  // the west wing's corridor, by the library
                                    {6.0f, 0.03f, 24.6f},     // the path behind the block, by the track
                                    {-6.0f, 0.04f, -12.0f}};  // the forecourt, aside of the way in
inline const Vec3 kChatSpots[24] = {
    {4.0f, 0.04f, 5.4f},      {3.2f, 0.04f, 4.05f},     {4.8f, 0.04f, 4.05f},     {10.5f, 0.04f, 7.4f},
    {9.7f, 0.04f, 6.05f},     {11.3f, 0.04f, 6.05f},    {-7.3f, kFloor, 13.1f},   {-8.1f, kFloor, 11.75f},
    {-6.5f, kFloor, 11.75f},  {-7.3f, kStorey, 13.1f},  {-8.1f, kStorey, 11.75f}, {-6.5f, kStorey, 11.75f},
    {6.0f, kRoof, 13.9f},     {5.2f, kRoof, 12.55f},    {6.8f, kRoof, 12.55f},    {-19.5f, kFloor, 16.9f},
    {-20.3f, kFloor, 15.55f}, {-18.7f, kFloor, 15.55f}, {6.0f, 0.03f, 25.5f},     {5.2f, 0.03f, 24.15f},
    {6.8f, 0.03f, 24.15f},    {-6.0f, 0.04f, -11.1f},   {-6.8f, 0.04f, -12.45f},  {-5.2f, 0.04f, -12.45f}};
/// Quiet places where a troubled mind settles: before the roof's west benches, the library's
/// corner chair and the garden's bench, and the jetty's end.
/// Each is where one stands; the seat, where there is one, is just behind.
inline const Vec3 kCalmSpots[4] = {
    {kWest + 1.4f, kRoof, 14}, {-26.2f, kFloor, 20.2f}, {25.8f, 0, 43.0f}, {45.5f, 0.13f, 31}};
/// The teachers' rounds, each a loop of points walked in order from the staff room and back. Where
/// they stop a moment is out of the doorways and off the middle of the ways the pupils take.
inline const Vec3 kPatrolFront[5] = {
    {10, kFloor, -1.2f}, {-3.5f, kFloor, -1.5f}, {-3, 0.04f, 3}, {-12, 0.04f, 3}, {12, 0.04f, 8}};
inline const Vec3 kPatrolBlock[6] = {{8, kFloor, 10.9f},   {-12, kFloor, 10.9f},  {6, kFloor, 16},
                                     {10, kStorey, 10.9f}, {-12, kStorey, 10.9f}, {2, kRoof, 14}};
inline const Vec3 kPatrolGrounds[6] = {{-19.5f, kFloor, -6}, {-19.5f, kFloor, 20}, {-24, kFloor, 35},
                                       {6, 0.03f, 25},       {30, 0, 38},          {20, 0, 10}};

// ---- Weapons lying in the school, where each is found ----
inline const Vec3 kKnifePlace{-27.5f, kFloor + 0.92f, 8.8f};  // on the cooking room's counter by the sink
inline const Vec3 kGuitarPlace{-22.0f, kFloor, -7.0f};        // on its stand in the music room's corner
inline const Vec3 kAxePlace{32.4f, 0.5f, 42.2f};       // in the chopping block by the shed's south wall
inline const Vec3 kShovelPlace{34.9f, kFloor, 46.0f};  // leaning in the shed, by its tool rack
inline const Vec3 kChainsawPlace{34.7f, kFloor + 0.86f, 44.2f};  // on the shed's workbench

// ---- Clocks, where a glance tells the hour ----
/// The big clock over the classroom block's entrance, the courtyard's clock on the front block, and
/// the corridors' clocks.
inline const Vec3 kClocks[4] = {{0, kRoof + 0.8f, kSouth - kWallT / 2 - 0.21f},
                                {0, 2.9f, kFrontNorth + 0.14f},
                                {0, kFloor + 2.8f, kCorridorNorth - 0.09f},
                                {0, kStorey + 2.8f, kCorridorNorth - 0.09f}};

/// The sun before class, as Euler angles: the light, and the soft shadows baked under trees and
/// walls, both follow it.
inline const Vec3 kMorningSun{50.2f, -30, 0};

}  // namespace tov::school
