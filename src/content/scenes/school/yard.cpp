// Things in the yard: planters of bushes along the block's front, benches round the courtyard's
// cherry, a low hedge along the forecourt, the flagpole, lamp posts along the avenue, the gate's
// posts and name plate, and fallen petals.
#include <cmath>

#include "content/kit/furniture.h"
#include "content/kit/nature.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

const Color kLeaf = Color::hex("#74B35A"), kLeafDark = Color::hex("#5E9E4E");

/// A long box of soil planted with bushes, azaleas in flower among the green, from x0 to x1 and
/// z0 to z1 on the courtyard's paving.
void planter(Sitework& w, float x0, float x1, float z0, float z1, uint32_t seed) {
    Face box{Color::hex("#D6B49A"), 1, 0.2f}, soil{Color::hex("#7A5A46"), 1, 0};
    w.painted.box({x0, 0.04f, z0}, {x1, 0.55f, z1}, box);
    w.painted.box({x0 + 0.08f, 0.45f, z0 + 0.08f}, {x1 - 0.08f, 0.56f, z1 - 0.08f}, soil);
    int n = std::max(1, int((x1 - x0) / 1.25f));
    for (int i = 0; i < n; ++i) {
        float x = x0 + 0.5f + (x1 - x0 - 1) * (float(i) + 0.5f) / float(n);
        Color c = i % 3 == 1 ? kLeafDark : kLeaf;
        bool azalea = (i + seed) % 4 == 2;
        if (azalea) c = Color::hex("#F2A7C3");
        bush(w.painted, {x, 0.5f, (z0 + z1) / 2}, {1.25f, 0.75f, 0.85f}, c, uint32_t(i) + seed, azalea);
    }
    groundShadow(w, Vec3((x0 + x1) / 2, 0.05f, (z0 + z1) / 2) + kShadowLean * 0.5f,
                 {(x1 - x0) / 2 + 0.3f, 0.8f}, 0.5f);
}

void planters(Sitework& w) {
    // Along the block's front, either side of its doors.
    for (float side : {-1.0f, 1.0f}) {
        float a = side * 3.3f, b = side * 13.4f;
        planter(w, std::min(a, b), std::max(a, b), kSouth - 1.35f, kSouth - 0.45f, side > 0 ? 40 : 0);
    }
    // And along the front block's courtyard face, either side of the hall's doorway, so that the
    // wall in the shade has green at its foot.
    for (float side : {-1.0f, 1.0f}) {
        float a = side * 2.3f, b = side * 5.7f;
        planter(w, std::min(a, b), std::max(a, b), kFrontNorth + 0.15f, kFrontNorth + 0.95f,
                side > 0 ? 71 : 90);
    }
}

void drinksMachine(Sitework& w, Vec3 at, float yaw) {
    // A drinks machine against a wall, its front lit: a row of cans behind glass, the slot below.
    Placer body{w.painted, at, yaw}, face{w.glow, at, yaw};
    body.box({-0.5f, 0, 0}, {0.5f, 1.85f, 0.75f}, {Color::hex("#4F8FD0"), 1, 0.15f});
    body.box({-0.52f, 1.85f, -0.02f}, {0.52f, 1.95f, 0.78f}, {Color::hex("#F4F7FB"), 1, 0});
    face.box({-0.42f, 0.95f, 0.75f}, {0.42f, 1.7f, 0.76f}, {Color::hex("#F4F7FB"), 1, 0});
    const Color drinks[] = {Color::hex("#F0568F"), Color::hex("#F6C85F"), Color::hex("#8CC66D"),
                            Color::hex("#F9C1D4"), Color::hex("#8FCBF2")};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) {
            float x = -0.36f + float(c) * 0.13f, y = 1.05f + float(r) * 0.33f;
            face.box({x, y, 0.76f}, {x + 0.08f, y + 0.2f, 0.78f}, {drinks[(r * 6 + c) % 5], 1, 0});
        }
    body.box({-0.3f, 0.2f, 0.75f}, {0.3f, 0.4f, 0.8f}, {Color::hex("#3D4660"), 1, 0});
    body.box({0.22f, 0.62f, 0.75f}, {0.36f, 0.85f, 0.79f}, {Color::hex("#C7CCD6"), 1, 0});
    groundShadow(w, at + Vec3(0, 0.01f, 0) + kShadowLean * 0.6f, {0.8f, 0.7f}, 0.6f);
}

void flagpole(Sitework& w, Vec3 at) {
    Face stone{Color::hex("#CFC3B2"), 1, 0.15f};
    w.painted.box(at + Vec3(-0.6f, 0, -0.6f), at + Vec3(0.6f, 0.3f, 0.6f), stone);
    w.painted.cylinder(at + Vec3(0, 0.3f, 0), 0.07f, 0.04f, 8.5f, 8, Color::hex("#DDE3EC"));
    w.painted.blob(at + Vec3(0, 8.85f, 0), Vec3(0.09f), 0, 3, Color::hex("#F6C85F"), 4, 6);
    // The school's flag: pink, with a white blossom of five petals on both sides.
    Vec3 f0 = at + Vec3(0.05f, 7.6f, 0);
    w.painted.box(f0, f0 + Vec3(1.5f, 1.0f, 0.02f), {Color::hex("#F0568F"), 1, 0});
    for (float s : {-1.0f, 1.0f}) {
        Vec3 mid = f0 + Vec3(0.75f, 0.5f, 0.01f + s * 0.012f), n{0, 0, s};
        for (int i = 0; i < 5; ++i) {
            float a = float(i) * 1.2566f;
            w.painted.disc(mid + Vec3(std::sin(a), std::cos(a), 0) * 0.14f, n, 0.12f, 10,
                           Color::hex("#FFFDF7"));
        }
        w.painted.disc(mid + n * 0.002f, n, 0.07f, 10, Color::hex("#F6C85F"));
    }
}

void courtyardSeats(Sitework& w) {
    // Benches round the courtyard's cherry, where pupils eat their lunch in its shade, and a ring
    // of flowers about its foot.
    const Vec3 t = kCherryTree;
    flowerBed(w.painted, t, 1.3f, 17);
    struct Seat {
        Vec3 at;
        float yaw;
    };
    const Seat seats[] = {{t + Vec3(-3.4f, 0, -0.4f), 90},
                          {t + Vec3(3.4f, 0, 0.4f), -90},
                          {t + Vec3(0.4f, 0, -3.4f), 0},
                          {t + Vec3(-0.4f, 0, 2.6f), 180}};
    for (const Seat& s : seats) {
        bench(w.painted, s.at, s.yaw);
        groundShadow(w, s.at + kShadowLean * 0.4f, {0.9f, 0.9f}, 0.6f);
    }
}

void lampPost(Sitework& w, Vec3 at, float toward) {
    Color iron = palette::iron;
    w.painted.cylinder(at, 0.09f, 0.06f, 3.4f, 8, iron);
    Vec3 arm = at + Vec3(toward * 0.35f, 3.4f, 0);
    w.painted.box(at + Vec3(std::min(0.0f, toward * 0.45f), 3.35f, -0.03f),
                  at + Vec3(std::max(0.0f, toward * 0.45f), 3.42f, 0.03f), {iron, 1, 0});
    w.painted.box(arm + Vec3(-0.2f, -0.05f, -0.2f), arm + Vec3(0.2f, 0.12f, 0.2f), {iron, 1, 0});
    w.glow.box(arm + Vec3(-0.15f, -0.3f, -0.15f), arm + Vec3(0.15f, -0.05f, 0.15f),
               {Color::hex("#FFF3D1"), 1, 0});
}

void gate(Sitework& w, float south) {
    // Two stone posts with caps; the school's name runs down a plate on the west one.
    Face post{Color::hex("#CFC3B2"), 1, 0.2f}, cap{Color::hex("#B9AE9F"), 1, 0};
    // The posts stand a little proud of the wall's ends, so their faces never meet in one plane.
    for (float x : {-3.25f, 2.55f}) {
        w.painted.box({x, 0, south - 0.4f}, {x + 0.7f, 2.3f, south + 0.4f}, post);
        w.painted.box({x - 0.08f, 2.3f, south - 0.48f}, {x + 0.78f, 2.45f, south + 0.48f}, cap);
        w.glow.box({x + 0.23f, 2.0f, south - 0.47f}, {x + 0.47f, 2.2f, south - 0.4f},
                   {Color::hex("#FFF3D1"), 1, 0});
    }
    nameBoard(w, {-2.9f, 1.25f, south - 0.41f}, 180, 0.34f, 1.3f);
    // The sliding gate is a leaf of its own (see the doors), pushed back along the wall's inside;
    // here, the rail it runs on.
    w.painted.box({-2.6f, 0, south + 0.4f}, {8.5f, 0.02f, south + 0.5f}, {Color::hex("#8E9AAF"), 1, 0});
}

void washTrough(Sitework& w, Vec3 at, float length) {
    // The long outdoor sink pupils wash at, a row of taps along a back board; it faces east.
    Face stone{Color::hex("#D9D4CC"), 1, 0.2f}, inside{Color::hex("#B9C3CC"), 1, 0};
    float h = length / 2;
    w.painted.box(at + Vec3(-0.35f, 0, -h), at + Vec3(0.35f, 0.8f, h), stone);
    w.painted.box(at + Vec3(-0.27f, 0.62f, -h + 0.08f), at + Vec3(0.27f, 0.805f, h - 0.08f), inside);
    w.painted.box(at + Vec3(-0.42f, 0, -h), at + Vec3(-0.32f, 1.3f, h), stone);
    Color tap = Color::hex("#C7CCD6");
    for (float z = -h + 0.5f; z < h - 0.3f; z += 0.7f) {
        Vec3 base = at + Vec3(-0.32f, 1.1f, z);
        w.painted.beam(base, base + Vec3(0.18f, 0, 0), 0.04f, tap);
        w.painted.beam(base + Vec3(0.18f, 0.02f, 0), base + Vec3(0.18f, -0.1f, 0), 0.035f, tap);
    }
}

void bikeShelter(Sitework& w, Vec3 at, float length) {
    // A lean-to roof on posts over rows of bicycle stands, behind the block.
    Face post{Color::hex("#8E9AAF"), 1, 0}, roof{Color::hex("#9FB3C9"), 1, 0};
    float h = length / 2;
    for (float x = -h; x <= h + 0.01f; x += length / 3)
        for (float z : {0.0f, 2.2f})
            w.painted.box(at + Vec3(x - 0.05f, 0, z - 0.05f),
                          at + Vec3(x + 0.05f, z > 0 ? 2.2f : 2.5f, z + 0.05f), post);
    Vec3 a = at + Vec3(-h - 0.2f, 2.5f, -0.3f), b = at + Vec3(h + 0.2f, 2.5f, -0.3f);
    Vec3 c = at + Vec3(h + 0.2f, 2.15f, 2.5f), d = at + Vec3(-h - 0.2f, 2.15f, 2.5f);
    w.painted.quad(a, b, c, d, {0, 1, 0.13f}, roof);
    w.painted.quad(a, b, c, d, {0, -1, -0.13f}, {shade(Color::hex("#9FB3C9"), 0.9f), 1, 0});
    for (float x = -h + 0.4f; x < h - 0.2f; x += 0.6f) {
        Vec3 s = at + Vec3(x, 0, 0.7f);
        w.painted.beam(s, s + Vec3(0, 0.7f, 0), 0.04f, palette::metal);
        w.painted.beam(s + Vec3(0, 0.7f, 0), s + Vec3(0, 0.7f, 0.6f), 0.04f, palette::metal);
        w.painted.beam(s + Vec3(0, 0.7f, 0.6f), s + Vec3(0, 0, 0.6f), 0.04f, palette::metal);
    }
}

}  // namespace

bool onPaving(float x, float z) {
    for (const PavedArea& a : kPaved)
        if (x >= a.x0 && x <= a.x1 && z >= a.z0 && z <= a.z1) return true;
    return false;
}

void buildYard(Sitework& w, float gateZ) {
    planters(w);
    // Low clipped hedges along the forecourt's edge, open where the avenue comes in.
    hedgeRow(w.painted, {-15.5f, 0, -15.2f}, {-3.3f, 0, -15.2f}, 0.75f, 0.6f, 1);
    hedgeRow(w.painted, {3.3f, 0, -15.2f}, {15.5f, 0, -15.2f}, 0.75f, 0.6f, 2);
    flagpole(w, {8.5f, 0.04f, -11.0f});
    courtyardSeats(w);
    // A drinks machine and a bench against the front block's courtyard face, between the staff
    // room's window and its door; and a bench under the washroom's windows.
    drinksMachine(w, {10.6f, 0.04f, kFrontNorth + 0.13f}, 0);
    bench(w.painted, {-10.4f, 0.04f, kFrontNorth + 0.35f}, 0, 1.6f, false);
    for (int i = 0; i < 2; ++i) {
        float z = gateZ + 8 + float(i) * 7.5f;
        lampPost(w, {-3.1f, 0, z}, 1);
        lampPost(w, {3.1f, 0, z + 3.5f}, -1);
    }
    gate(w, gateZ);
    flowerBed(w.painted, {-9.5f, 0, -18}, 1.2f, 1);
    flowerBed(w.painted, {9.5f, 0, -19}, 1.2f, 2);
    flowerBed(w.painted, {-12, 0, -24}, 1.0f, 3);
    flowerBed(w.painted, {12, 0, -25}, 1.0f, 4);
    washTrough(w, {-15.3f, 0.04f, 5.5f}, 4.0f);
    bikeShelter(w, {-24.0f, 0, gateZ + 1.8f}, 7.0f);
}

void scatterPetals(Sitework& w, Vec3 at, float reach, uint32_t seed) {
    // Small flat pink shapes on the ground under a cherry, thicker near the trunk.
    Color pink = Color::hex("#F9C1D4");
    for (int i = 0; i < 26; ++i) {
        uint32_t k = seed * 97u + uint32_t(i) * 13u;
        float a = float(k % 628) * 0.01f, d = reach * std::sqrt(float((k / 7) % 100) * 0.01f);
        float x = at.x + std::sin(a) * d, z = at.z + std::cos(a) * d;
        float y = onPaving(x, z) ? 0.046f : 0.012f;
        float s = 0.05f + 0.03f * float(k % 3), t = float(k % 90) * 0.035f;
        Vec3 u{std::cos(t) * s, 0, std::sin(t) * s}, v{-std::sin(t) * s * 0.7f, 0, std::cos(t) * s * 0.7f};
        Vec3 c{x, y, z};
        w.painted.quad(c - u, c - v, c + u, c + v, kUp, {shade(pink, 0.95f + 0.1f * float(k % 2)), 1, 0});
    }
}

}  // namespace tov::school
