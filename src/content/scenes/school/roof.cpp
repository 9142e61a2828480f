// The walkable roof: a fence on the parapet with a gap where a section has come away, benches
// along the south side in the sun, vents and a water tank, and a housing over the stair's head
// with a door out onto the roof.
#include "content/kit/furniture.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

constexpr float kParapet = kRoof + 0.42f;  // the coping's top, where the fence stands
// The housing over the second flight, and its door on the west side where the flight arrives.
constexpr float kHeadWest = 5.2f, kHeadEast = 12.8f, kHeadSouth = 17.45f, kHeadNorth = 20.25f;
constexpr float kHeadHeight = 2.9f;

void fence(Sitework& w) {
    Color c = Color::hex("#7E8BA8");
    float in = kWallT / 2 - 0.02f, h = 1.2f, bars = 0.16f;
    railing(w, {kWest + in, kParapet, kSouth}, {kEast - in, kParapet, kSouth}, h, c, bars);
    railing(w, {kWest, kParapet, kSouth + in}, {kWest, kParapet, kNorth - in}, h, c, bars);
    railing(w, {kEast, kParapet, kSouth + in}, {kEast, kParapet, kNorth - in}, h, c, bars);
    // The north fence has a gap where a section has come away; the bent end leans outward.
    railing(w, {kWest + in, kParapet, kNorth}, {-2.0f, kParapet, kNorth}, h, c, bars);
    railing(w, {0.0f, kParapet, kNorth}, {kEast - in, kParapet, kNorth}, h, c, bars);
    w.painted.box({-2.15f, kParapet, kNorth - 0.05f}, {-2.0f, kParapet + 0.5f, kNorth + 0.05f}, {c, 1, 0});
    // A warning sign tied to the fence by the gap.
    nameBoard(w, {0.6f, kParapet + 0.75f, kNorth - 0.06f}, 180, 0.7f, 0.3f, "Keep away");
}

void stairHead(Sitework& w) {
    WallStyle st{Surface::Plaster, Color::hex("#F4EBDD"), 0.2f};
    st.skirting = Color::hex("#CDBFAE");
    float r = kRoof, h = kHeadHeight;
    float mid = (kFlight2South + kFlight2North) / 2;
    wall(w, {kHeadWest, r, kHeadSouth}, {kHeadEast, r, kHeadSouth}, h, st, {{2.6f, 3.8f, 1.2f, 2.2f, true}});
    wall(w, {kHeadWest, r, kHeadNorth}, {kHeadEast, r, kHeadNorth}, h, st);
    wall(w, {kHeadEast, r, kHeadSouth}, {kHeadEast, r, kHeadNorth}, h, st);
    // The door: 1.6 m wide and 2.45 m high, where the flight's top step comes out.
    float from = mid - 0.8f - kHeadSouth;
    wall(w, {kHeadWest, r, kHeadSouth}, {kHeadWest, r, kHeadNorth}, h, st, {{from, from + 1.6f, 0, 2.45f}});
    slab(w, Surface::Plaster, kHeadWest - 0.3f, kHeadEast + 0.3f, kHeadSouth - 0.3f, kHeadNorth + 0.3f,
         r + h + 0.2f, 0.2f, Color::hex("#E6DCCD"));
    w.painted.box({kHeadWest - 0.34f, r + h + 0.2f, kHeadSouth - 0.34f},
                  {kHeadEast + 0.34f, r + h + 0.28f, kHeadNorth + 0.34f}, {Color::hex("#D9CFC2"), 1, 0});
    // A door frame, a lamp over it and a light inside.
    Face frame{Color::hex("#8E9AAF"), 1, 0};
    float z0 = kHeadSouth + from, z1 = z0 + 1.6f;
    for (float z : {z0 - 0.06f, z1})
        w.painted.box({kHeadWest - 0.13f, r, z}, {kHeadWest + 0.13f, r + 2.45f, z + 0.06f}, frame);
    w.painted.box({kHeadWest - 0.13f, r + 2.45f, z0 - 0.06f}, {kHeadWest + 0.13f, r + 2.52f, z1 + 0.06f},
                  frame);
    // The steel door's leaf is an object of its own (see the doors), standing open.
    w.glow.box({kHeadWest - 0.22f, r + 2.62f, mid - 0.15f}, {kHeadWest - 0.1f, r + 2.74f, mid + 0.15f},
               {Color::hex("#FFF4D6"), 1, 0});
    ceilingLight(w, {(kHeadWest + kHeadEast) / 2, r + h, mid}, 90, 1.2f);
}

void waterTank(Sitework& w) {
    // On the housing's roof, out of reach, on a frame of four legs.
    Vec3 base{9.6f, kRoof + kHeadHeight + 0.28f, (kHeadSouth + kHeadNorth) / 2};
    Face leg{Color::hex("#7E8BA8"), 1, 0};
    for (float dx : {-0.7f, 0.7f})
        for (float dz : {-0.7f, 0.7f})
            w.painted.box(base + Vec3(dx - 0.05f, 0, dz - 0.05f), base + Vec3(dx + 0.05f, 0.6f, dz + 0.05f),
                          leg);
    w.painted.cylinder(base + Vec3(0, 0.6f, 0), 0.95f, 0.95f, 1.5f, 14, Color::hex("#DDE6EE"));
    w.painted.cylinder(base + Vec3(0, 2.1f, 0), 0.95f, 0.2f, 0.3f, 14, Color::hex("#C9D3DE"));
}

void vents(Sitework& w) {
    Face body{Color::hex("#C7CCD6"), 1, 0.15f}, cap{Color::hex("#A7AEBE"), 1, 0};
    const Vec3 spots[] = {{-12.2f, 0, 20.4f}, {-7.5f, 0, 21.0f}, {2.2f, 0, 21.0f}, {12.6f, 0, 11.4f}};
    for (Vec3 s : spots) {
        Vec3 at = s + Vec3(0, kRoof, 0);
        w.painted.box(at + Vec3(-0.35f, 0, -0.35f), at + Vec3(0.35f, 0.6f, 0.35f), body);
        w.painted.box(at + Vec3(-0.45f, 0.75f, -0.45f), at + Vec3(0.45f, 0.82f, 0.45f), cap);
        for (float x : {-0.3f, 0.25f})
            w.painted.box(at + Vec3(x, 0.6f, -0.3f), at + Vec3(x + 0.05f, 0.75f, 0.3f), cap);
    }
}

void seats(Sitework& w) {
    // Benches along the south fence look north over the roof; two more by the west end.
    for (float x : {-10.5f, -6.5f, -2.5f, 2.5f}) {
        bench(w.painted, {x, kRoof, kSouth + 0.75f}, 0);
        groundShadow(w, Vec3(x, kRoof, kSouth + 0.75f) + kShadowLean * 0.4f, {1.0f, 0.5f}, 0.8f);
    }
    for (float z : {14.0f, 18.0f}) {
        bench(w.painted, {kWest + 0.75f, kRoof, z}, 90);
        groundShadow(w, Vec3(kWest + 0.75f, kRoof, z) + kShadowLean * 0.4f, {0.5f, 1.0f}, 0.8f);
    }

    // Pots of green by the stair head.
    for (float z : {kHeadSouth - 0.5f, kHeadNorth + 0.5f}) {
        Vec3 at{kHeadWest - 0.5f, kRoof, z};
        w.painted.cylinder(at, 0.22f, 0.3f, 0.45f, 10, Color::hex("#C98E6F"));
        w.painted.blob(at + Vec3(0, 0.7f, 0), {0.38f, 0.4f, 0.38f}, 0.25f, uint32_t(z * 10),
                       Color::hex("#7DB85E"), 6, 9);
    }
}

void gardenBoxes(Sitework& w) {
    // Two long boxes of flowers the gardening club keeps, in the roof's open middle.
    Face box{Color::hex("#C9A27E"), 1, 0.2f}, soil{Color::hex("#7A5A46"), 1, 0};
    const Color flowers[] = {Color::hex("#F9C1D4"), Color::hex("#F6C85F"), Color::hex("#FFFDF7"),
                             Color::hex("#B7A3E0")};
    for (float x0 : {-9.5f, -1.0f}) {
        float x1 = x0 + 3.6f, z0 = 15.6f, z1 = 16.3f, r = kRoof;
        w.painted.box({x0, r, z0}, {x1, r + 0.5f, z1}, box);
        w.painted.box({x0 + 0.06f, r + 0.4f, z0 + 0.06f}, {x1 - 0.06f, r + 0.51f, z1 - 0.06f}, soil);
        for (int i = 0; i < 9; ++i) {
            float x = x0 + 0.3f + float(i) * 0.375f;
            uint32_t k = uint32_t(i) + uint32_t(x0 * 10 + 100);
            w.painted.blob({x, r + 0.62f, (z0 + z1) / 2}, {0.24f, 0.16f, 0.24f}, 0.3f, k,
                           Color::hex("#74B35A"), 4, 6);
            w.painted.blob({x + 0.05f, r + 0.78f, (z0 + z1) / 2 + 0.05f}, Vec3(0.09f), 0.2f, k + 7,
                           flowers[k % 4], 3, 6);
        }
        wallShadow(w, {x0, r, z1}, {x1, r, z1}, 0.8f, 0.8f);
    }
}

}  // namespace

void buildRoof(Sitework& w) {
    gardenBoxes(w);
    fence(w);
    stairHead(w);
    waterTank(w);
    vents(w);
    seats(w);
}

}  // namespace tov::school
