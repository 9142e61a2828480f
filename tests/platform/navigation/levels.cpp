#include "levels.h"

#include <algorithm>
#include <vector>

namespace tov::test {

Boxes& Boxes::box(Vec3 lo, Vec3 hi) {
    int first = int(input.vertices.size());
    for (int k = 0; k < 8; ++k)
        input.vertices.push_back({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
    static const int faces[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    for (int i : faces) input.indices.push_back(first + i);
    return *this;
}

namespace {
/// The solid pieces of a wall from a to b with gaps (centre, width) cut out.
std::vector<Vec2> spans(float a, float b, std::initializer_list<Vec2> doors) {
    std::vector<Vec2> gaps(doors);
    std::sort(gaps.begin(), gaps.end(), [](Vec2 l, Vec2 r) { return l.x < r.x; });
    std::vector<Vec2> out;
    float from = a;
    for (Vec2 g : gaps) {
        out.push_back({from, g.x - g.y / 2});
        from = g.x + g.y / 2;
    }
    out.push_back({from, b});
    return out;
}
}  // namespace

Boxes& Boxes::wallX(float x0, float x1, float z, float height, std::initializer_list<Vec2> doors) {
    float h = thickness / 2;
    for (Vec2 s : spans(x0, x1, doors))
        if (s.y > s.x) box({s.x, 0, z - h}, {s.y, height, z + h});
    return *this;
}

Boxes& Boxes::wallZ(float z0, float z1, float x, float height, std::initializer_list<Vec2> doors) {
    float h = thickness / 2;
    for (Vec2 s : spans(z0, z1, doors))
        if (s.y > s.x) box({x - h, 0, s.x}, {x + h, height, s.y});
    return *this;
}

Boxes& Boxes::stairs(Vec3 start, float width, int steps, float rise, float run) {
    for (int i = 0; i < steps; ++i)
        box({start.x, start.y, start.z + float(i) * run},
            {start.x + width, start.y + float(i + 1) * rise, start.z + float(i + 1) * run});
    return *this;
}

NavBuildInput twoRooms(float door) {
    Boxes b;
    b.box({-12.5f, -0.3f, -5.5f}, {12.5f, 0, 5.5f});
    b.wallX(-12.1f, 12.1f, -5.1f, 2.5f).wallX(-12.1f, 12.1f, 5.1f, 2.5f);
    b.wallZ(-5.1f, 5.1f, -12.1f, 2.5f).wallZ(-5.1f, 5.1f, 12.1f, 2.5f);
    b.wallZ(-5.1f, 5.1f, 0, 2.5f, {{0, door}});
    return b.input;
}

NavBuildInput houseWithRoof() {
    Boxes b;
    b.box({-15, -0.3f, -15}, {15, 0, 15});
    b.wallX(-5, 5, -5, 3, {{0, 1.4f}}).wallX(-5, 5, 5, 3).wallZ(-5, 5, -5, 3).wallZ(-5, 5, 5, 3);
    b.box({-5.1f, 3, -5.1f}, {5.1f, 3.2f, 5.1f});      // the roof
    b.stairs({5.1f, 0, -5.1f}, 1.5f, 16, 0.2f, 0.3f);  // up along the east wall, to 3.2 m
    b.box({5.1f, 0, -0.3f}, {6.6f, 3.2f, 1.2f});       // the landing beside the roof
    // An island walled in, that nobody can reach.
    b.wallX(-13, -9, -13, 2).wallX(-13, -9, -9, 2).wallZ(-13, -9, -13, 2).wallZ(-13, -9, -9, 2);
    return b.input;
}

namespace {
/// A row of classrooms 8 m wide along x from `x0`, between z0 and z1, each with a door onto the
/// corridor at `doorZ` and 24 desks.
void classrooms(Boxes& b, float x0, int rooms, float z0, float z1, float doorZ) {
    for (int r = 0; r < rooms; ++r) {
        float x = x0 + float(r) * 8;
        b.wallZ(z0, z1, x, 3.5f);
        b.wallX(x, x + 8, doorZ, 3.5f, {{x + 6.5f, 1.4f}});
        for (int d = 0; d < 24; ++d) {
            float dx = x + 1.5f + float(d % 6) * 1.0f, dz = z0 + 2 + float(d / 6) * 1.6f;
            b.box({dx, 0, dz}, {dx + 0.6f, 0.75f, dz + 0.4f});
        }
    }
}
}  // namespace

NavBuildInput school() {
    Boxes b;
    b.box({-35, -0.5f, -40}, {35, 0, 40});
    b.wallX(-35, 35, -40, 2).wallX(-35, 35, 40, 2).wallZ(-40, 40, -35, 2).wallZ(-40, 40, 35, 2, {{-30, 6}});
    // The main building: x -30..10, z 0..21, a 3 m corridor at z 9..12 open at both ends.
    b.wallX(-30, 10, 0, 3.5f).wallX(-30, 10, 21, 3.5f);
    b.wallZ(0, 21, -30, 3.5f, {{10.5f, 3}}).wallZ(0, 21, 10, 3.5f, {{10.5f, 3}});
    classrooms(b, -30, 5, 0, 9, 9);
    classrooms(b, -30, 5, 12, 21, 12);
    b.box({-30.1f, 3.5f, -0.1f}, {10.1f, 3.7f, 21.1f});  // the roof
    b.stairs({10.1f, 0, 1}, 1.6f, 20, 0.185f, 0.3f);     // up to 3.7 m along the east wall
    b.box({10.1f, 0, 7}, {11.7f, 3.7f, 8.6f});           // the landing beside the roof
    // The gym: one hall with two doors.
    b.wallX(12, 32, -35, 6, {{22, 2}})
        .wallX(12, 32, -15, 6, {{22, 2}})
        .wallZ(-35, -15, 12, 6)
        .wallZ(-35, -15, 32, 6);
    b.box({11.9f, 6, -35.1f}, {32.1f, 6.2f, -14.9f});
    // Trees along the fence.
    for (int i = 0; i < 30; ++i) {
        float x = -32 + float(i) * 2.2f;
        b.box({x, 0, 36}, {x + 0.5f, 4, 36.5f});
    }
    return b.input;
}

}  // namespace tov::test
