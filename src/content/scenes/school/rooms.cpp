// The rooms inside the block, furnished for their use: classrooms with desks in rows facing the
// board, cubbies along the back, lamps, curtains, posters and a clock; the corridor with shoe
// lockers by the entrance, notice boards and benches.
#include <cmath>
#include <vector>

#include "content/kit/furniture.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

constexpr float kCeiling = kStorey - 0.3f;  // a storey's ceiling over its floor

void desks(Sitework& w, const Area& room) {
    // Pupils face the board on the west wall: rows run back toward the east wall, with aisles
    // wide enough to walk between the columns to each seat.
    for (int row = 0; room.x0 + kDeskFirstRow + kDeskRowPitch * float(row) < room.x1 - 1.5f; ++row)
        for (int col = 0; col < kDeskColumns; ++col) {
            Vec3 at = classDesk(room, row, col);
            desk(w.painted, at, -90);
            chair(w.painted, at + Vec3(kChairBehind, 0, 0), -90);
        }
}

void frontOfRoom(Sitework& w, float x0, float y, uint32_t seed) {
    float mid = (kRoomSouth + kRoomNorth) / 2 + 0.3f;
    blackboard(w.painted, {x0 + 0.005f, y, mid}, 90, 4.2f);
    teacherDesk(w.painted, {x0 + 1.4f, y, mid}, 90);
    // The register, the teacher's papers and a mug on the desk, and a vase of blossom at its end.
    deskThings(w.painted, {x0 + 1.4f, y + 0.78f, mid}, -90, seed + 9);
    Vec3 vase{x0 + 1.25f, y + 0.78f, mid - 0.62f};
    w.painted.cylinder(vase, 0.05f, 0.07f, 0.2f, 10, Color::hex("#8FCBF2"));
    for (int i = 0; i < 3; ++i) {
        Vec3 at = vase + Vec3(0.05f * float(i - 1), 0.26f + 0.04f * float(i % 2), 0.03f * float(i - 1));
        w.painted.beam(vase + Vec3(0, 0.15f, 0), at, 0.012f, Color::hex("#6B4A3A"));
        w.painted.blob(at, Vec3(0.06f), 0.3f, seed + uint32_t(i), Color::hex("#F9C1D4"), 3, 6);
    }
    wallClock(w, {x0 + 0.03f, y + 2.55f, mid}, 90, 0.2f);
    // A raised step for the teacher along the board.
    w.on(Surface::Boards)
        .box({x0, y, mid - 2.6f}, {x0 + 0.9f, y + 0.12f, mid + 2.6f}, {{1, 1, 1, 1}, 0.5f, 0.2f});
    poster(w.painted, {x0 + 0.01f, y + 1.2f, mid - 3.0f}, 90, 0.5f, 0.7f, seed);
}

void backOfRoom(Sitework& w, float x1, float y, uint32_t seed) {
    float width = std::min(5.6f, kRoomNorth - kRoomSouth - 2.4f);
    float mid = (kRoomSouth + kRoomNorth) / 2 + 0.4f;
    cubbies(w.painted, {x1, y, mid}, -90, width, 1.1f, int(width / 0.4f), 3, seed);
    noticeBoard(w.painted, {x1 - 0.01f, y + 1.45f, mid}, -90, width * 0.7f, 0.9f, seed + 1);
    poster(w.painted, {x1 - 0.01f, y + 1.5f, mid + width / 2 + 0.5f}, -90, 0.5f, 0.7f, seed + 2);
}

float ceilingOver(float floor) { return (floor < 1 ? 0.0f : kStorey) + kCeiling; }

void lampsAndCurtains(Sitework& w, float x0, float x1, float y) {
    for (float x = x0 + 1.8f; x < x1 - 0.8f; x += 2.6f)
        for (float z : {kRoomSouth + 2.2f, kRoomNorth - 2.2f})
            ceilingLight(w, {x, ceilingOver(y), z}, 0, 1.3f);
    Color cloth = Color::hex("#FFF1D6");
    for (const Opening& o : northWindows())
        if (kWest + o.from > x0 && kWest + o.to < x1)
            for (float s : {o.from - 0.05f, o.to + 0.05f})
                curtain(w.painted, {kWest + s, y, kRoomNorth}, 180, 0.5f, o.bottom - 0.15f, o.top + 0.2f,
                        cloth);
}

void sideWalls(Sitework& w, float x0, float x1, float y, uint32_t seed) {
    // The wall to the corridor carries the timetable and pupils' work; a plant by the windows.
    std::vector<float> doors;
    for (float d : {-11.3f, -3.3f, 2.7f})
        if (d > x0 && d < x1) doors.push_back(d);
    float from = x0 + 0.3f;
    for (float d : doors) {
        float to = d - 1.0f;
        if (to - from > 1.4f) {
            float mid = (from + to) / 2, width = std::min(3.0f, to - from - 0.4f);
            noticeBoard(w.painted, {mid, y + 1.2f, kRoomSouth + 0.01f}, 0, width, 0.9f, seed++);
        }
        from = d + 1.0f;
    }
    if (x1 - from > 1.4f)
        poster(w.painted, {(from + x1) / 2, y + 1.3f, kRoomSouth + 0.01f}, 0, 0.6f, 0.8f, seed++);
    pottedPlant(w.painted, {x1 - 0.45f, y, kRoomNorth - 0.45f}, 1.1f, seed);
}

void classroom(Sitework& w, const Area& room, uint32_t seed) {
    float x0 = room.x0, x1 = room.x1, y = room.y;
    desks(w, room);
    sideWalls(w, x0, x1, y, seed + 5);
    frontOfRoom(w, x0, y, seed);
    backOfRoom(w, x1, y, seed + 3);
    lampsAndCurtains(w, x0, x1, y);
}

void corridor(Sitework& w, float y, bool ground) {
    float south = kSouth + kWallT / 2, north = kCorridorNorth - 0.075f;
    float mid = (south + north) / 2;
    for (float x = kWest + 1.5f; x < kEast - 1; x += 3) ceilingLight(w, {x, ceilingOver(y), mid}, 90, 1.3f);
    if (ground) {
        // Shoe lockers either side of the entrance, under the windows' sills.
        Color blue = Color::hex("#A9B8D6");
        for (float x : {-5.6f, 5.6f}) lockers(w.painted, {x, y, south}, 0, 3.2f, 0.95f, 8, 3, blue);
    } else {
        // Upstairs, pupils' lockers under the windows, across from nothing that narrows the way.
        Color grey = Color::hex("#C3CAD8");
        for (float x : {-11.0f, 9.2f}) lockers(w.painted, {x, y, south}, 0, 3.0f, 0.95f, 6, 2, grey);
    }
    // Plants at the corridor's closed ends, where nobody needs to pass, and downstairs the tall
    // cleaning cupboard where the brooms are kept.
    for (float x : {kWest + 0.55f, kEast - 0.55f})
        pottedPlant(w.painted, {x, y, south + 0.5f}, 1.2f, uint32_t(x + 40));
    if (ground) {
        Vec3 c = kBroomCupboard;
        lockers(w.painted, {c.x, y, c.z}, 90, 1.0f, 1.9f, 2, 1, Color::hex("#C9D3C0"));
        nameBoard(w, {c.x + 0.36f, y + 2.15f, c.z}, 90, 0.6f, 0.16f, "Cleaning");
    }
    // Notice boards between the classroom doors on the corridor's north wall, with benches under
    // them wherever the lockers across the way leave the corridor 3 m clear.
    uint32_t seed = ground ? 11 : 23;
    for (float x : {-7.5f, -0.8f, 5.0f}) {
        noticeBoard(w.painted, {x, y + 1.2f, north - 0.01f}, 180, 2.0f, 1.0f, seed++);
        if (!ground || std::abs(x) < 2) bench(w.painted, {x, y, north - 0.2f}, 180, 1.4f, false);
    }
    // Each classroom's sign stands out over its door, readable from along the corridor.
    const char* grade = ground ? "1" : "2";
    for (float door : {-11.3f, -3.3f, 2.7f}) {
        float x = door + 0.95f, z = north - 0.25f;
        std::string room = std::string(grade) + (door < 0 ? "-A" : "-B");
        nameBoard(w, {x + 0.04f, y + 2.5f, z}, 90, 0.44f, 0.18f, room);
        nameBoard(w, {x - 0.04f, y + 2.5f, z}, -90, 0.44f, 0.18f, room);
    }
    poster(w.painted, {-12.5f, y + 1.3f, north - 0.01f}, 180, 0.55f, 0.75f, seed + 4);
    poster(w.painted, {12.5f, y + 1.3f, north - 0.01f}, 180, 0.55f, 0.75f, seed + 5);
    wallClock(w, {0.0f, y + 2.8f, north - 0.01f}, 180, 0.22f, false);  // its hour hand keeps time
}

void stairwell(Sitework& w) {
    // A drinks machine against the east wall at the stair's foot, its front lit.
    float x1 = kEast - kWallT / 2, z = 17.7f, y = 0.05f;
    Placer body{w.painted, {x1, y, z}, -90}, face{w.glow, {x1, y, z}, -90};
    body.box({-0.5f, 0, 0}, {0.5f, 1.85f, 0.75f}, {Color::hex("#E4566F"), 1, 0.15f});
    face.box({-0.42f, 0.95f, 0.75f}, {0.42f, 1.7f, 0.76f}, {Color::hex("#F4F7FB"), 1, 0});
    const Color drinks[] = {Color::hex("#8FCBF2"), Color::hex("#F6C85F"), Color::hex("#8CC66D"),
                            Color::hex("#F9C1D4")};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) {
            float x = -0.36f + float(c) * 0.13f, yy = 1.05f + float(r) * 0.33f;
            face.box({x, yy, 0.76f}, {x + 0.08f, yy + 0.2f, 0.78f}, {drinks[(r * 6 + c) % 4], 1, 0});
        }
    body.box({-0.3f, 0.2f, 0.75f}, {0.3f, 0.4f, 0.8f}, {Color::hex("#4A4F63"), 1, 0});
    poster(w.painted, {kStairWest - 0.21f, y + 1.3f, 16.0f}, 90, 0.6f, 0.8f, 77);
}

}  // namespace

void furnishBlock(Sitework& w) {
    stairwell(w);
    classroom(w, kClassA, 7);
    classroom(w, kClassB, 19);
    classroom(w, kClass2A, 41);
    classroom(w, kClass2B, 53);
    for (float y : {kFloor, kStorey}) corridor(w, y, y < 1);
}

}  // namespace tov::school
