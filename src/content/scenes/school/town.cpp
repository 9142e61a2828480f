// The town beyond the school's walls, as simple house shapes with gabled roofs, so that no view
// over the wall ends in empty fields. Nobody walks there.
#include <cmath>

#include "content/kit/nature.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

float unit(uint32_t x) {
    x ^= x >> 15;
    x *= 0x2c1b3c6du;
    x ^= x >> 12;
    x *= 0x297a2d39u;
    x ^= x >> 15;
    return float(x & 0xFFFF) / 65535.0f;
}

const Color kWalls[] = {Color::hex("#F4EBDD"), Color::hex("#EADCF0"), Color::hex("#DDEBF2"),
                        Color::hex("#F6E3C8"), Color::hex("#F2DCD6")};
const Color kRoofs[] = {Color::hex("#5E6F96"), Color::hex("#B36A5E"), Color::hex("#6F8F8A"),
                        Color::hex("#8D6E9E"), Color::hex("#4F5F82")};

/// A house: a box and a roof of two slopes over it, its ridge along X or Z.
void house(MeshBuilder& m, Vec3 at, Vec3 size, bool ridgeAlongX, uint32_t seed) {
    Vec3 lo = at - Vec3(size.x / 2, 0, size.z / 2), hi = at + Vec3(size.x / 2, size.y, size.z / 2);
    m.box(lo - Vec3(0, 0.5f, 0), hi, {kWalls[seed % 5], 1, 0.2f});
    // A dark band of windows round the upper floor.
    Face glass{Color::hex("#9FB6CF"), 1, 0};
    m.box({lo.x - 0.02f, hi.y - 1.6f, lo.z - 0.02f}, {hi.x + 0.02f, hi.y - 0.9f, hi.z + 0.02f}, glass);
    float o = 0.4f, rise = (ridgeAlongX ? size.z : size.x) * 0.35f;
    Color rc = kRoofs[(seed / 5) % 5];
    Vec3 a{lo.x - o, hi.y, lo.z - o}, b{hi.x + o, hi.y, lo.z - o}, c{hi.x + o, hi.y, hi.z + o},
        d{lo.x - o, hi.y, hi.z + o};
    if (ridgeAlongX) {
        Vec3 r0{a.x, hi.y + rise, at.z}, r1{b.x, hi.y + rise, at.z};
        m.quad(a, b, r1, r0, {0, 1, -0.7f}, {rc, 1, 0});
        m.quad(d, c, r1, r0, {0, 1, 0.7f}, {shade(rc, 0.9f), 1, 0});
        m.triangle({lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y + rise, at.z}, -kRight,
                   kWalls[seed % 5]);
        m.triangle({hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y + rise, at.z}, kRight,
                   kWalls[seed % 5]);
    } else {
        Vec3 r0{at.x, hi.y + rise, a.z}, r1{at.x, hi.y + rise, d.z};
        m.quad(a, d, r1, r0, {-0.7f, 1, 0}, {rc, 1, 0});
        m.quad(b, c, r1, r0, {0.7f, 1, 0}, {shade(rc, 0.9f), 1, 0});
        m.triangle({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {at.x, hi.y + rise, lo.z}, -kForward,
                   kWalls[seed % 5]);
        m.triangle({lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {at.x, hi.y + rise, hi.z}, kForward,
                   kWalls[seed % 5]);
    }
}

/// A row of houses along a line, each a little different, set back from the school's wall.
void street(MeshBuilder& m, Vec3 from, Vec3 to, bool ridgeAlongX, uint32_t seed) {
    float len = glm::length(to - from);
    int n = int(len / 11);
    for (int i = 0; i < n; ++i) {
        uint32_t k = seed * 31u + uint32_t(i);
        Vec3 at = from + (to - from) * ((float(i) + 0.3f + 0.4f * unit(k)) / float(n));
        Vec3 size{7 + 3 * unit(k + 1), 4 + 3.5f * unit(k + 2), 7 + 2.5f * unit(k + 3)};
        house(m, at, size, ridgeAlongX, k);
    }
}

/// Trees along the street past the gate and between the houses to the west, seen over the wall.
void streetTrees(MeshBuilder& m) {
    for (int i = 0; i < 14; ++i) {
        float x = -84 + float(i) * 12;
        if (std::abs(x) < 8) continue;  // the gate looks straight down the street
        uint32_t k = uint32_t(i) * 7u + 3u;
        if (i % 4 == 1)
            cherryTree(m, {x, 0, -37.6f}, 5 + unit(k), k, 1);
        else
            roundTree(m, {x, 0, -37.6f}, 5.5f + unit(k), k, 1);
    }
    for (int i = 0; i < 6; ++i) {
        uint32_t k = uint32_t(i) * 11u + 5u;
        pineTree(m, {-57.5f, 0, -20.0f + float(i) * 15}, 7 + 2 * unit(k), k, 1);
    }
}

}  // namespace

void buildTown(Sitework& beyond) {
    // The street past the gate, and the pavement along the school's wall.
    Face road{Color::hex("#B8B4BF"), surfaceTiling(Surface::Paving), 0};
    beyond.on(Surface::Paving).box({-160, -0.3f, -38}, {160, 0, -31.2f}, road);
    MeshBuilder& m = beyond.painted;
    // Two rows to the south, where the town lies, and one to the west and north.
    street(m, {-90, 0, -42}, {90, 0, -42}, true, 1);
    street(m, {-100, 0, -62}, {100, 0, -62}, true, 2);
    street(m, {-48, 0, -25}, {-48, 0, 60}, false, 3);
    street(m, {-68, 0, -30}, {-68, 0, 80}, false, 4);
    street(m, {-60, 0, 64}, {40, 0, 64}, true, 5);
    street(m, {-70, 0, 86}, {30, 0, 86}, true, 6);
    // Fewer to the east, where the land runs down to the sea.
    street(m, {48, 0, -35}, {48, 0, 10}, false, 7);
    streetTrees(m);
}

}  // namespace tov::school
