// The north of the grounds and the seafront: the gym with its store, the running track, the
// garden with its beds, shed and bare earth, the incinerator behind the block, and the quay with
// a jetty out over the bay.
#include <cmath>

#include "content/kit/furniture.h"
#include "content/kit/nature.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

const WallStyle kGymWall = [] {
    WallStyle st{Surface::Plaster, Color::hex("#EFE6F2"), kWallT};
    st.skirting = Color::hex("#B7A3C9");
    return st;
}();
constexpr float kIn = kWallT / 2;

void gymShell(Sitework& w) {
    const Area& g = kGym;
    float h = kGymHeight - 0.1f;
    // High windows all round, under the eaves, so the floor stays bright and nobody sees in.
    auto high = [&](float length, int n) { return windows(length, n, 2.2f, 4.4f, 6.4f, 1.2f); };
    auto south = high(g.x1 - g.x0, 6), east = high(g.z1 - g.z0, 6), north = high(g.x1 - g.x0, 6),
         west = high(g.z1 - g.z0, 6);
    // A door takes the place of the windows over it: a wall's openings may not overlap.
    auto door = [](std::vector<Opening>& list, float mid) {
        std::erase_if(list, [&](const Opening& o) { return o.to > mid - 1.6f && o.from < mid + 1.6f; });
        list.push_back({mid - 1.4f, mid + 1.4f, 0, 2.6f});
    };
    door(south, kGymSouthDoorX - g.x0);
    door(east, kGymEastDoorZ - g.z0);
    wall(w, {g.x0, 0, g.z0}, {g.x1, 0, g.z0}, h, kGymWall, south);
    wall(w, {g.x1, 0, g.z0}, {g.x1, 0, g.z1}, h, kGymWall, east);
    wall(w, {g.x0, 0, g.z1}, {g.x1, 0, g.z1}, h, kGymWall, north);
    wall(w, {g.x0, 0, g.z0}, {g.x0, 0, g.z1}, h, kGymWall, west);
    slab(w, Surface::Boards, g.x0, g.x1, g.z0, g.z1, kFloor, 0.15f, Color::hex("#F1D9B8"));
    slab(w, Surface::Roof, g.x0 - kIn, g.x1 + kIn, g.z0 - kIn, g.z1 + kIn, kGymHeight, 0.3f);
    for (auto [a, b] : {std::pair{Vec3{g.x0, kGymHeight, g.z0}, Vec3{g.x0, kGymHeight, g.z1}},
                        {Vec3{g.x0, kGymHeight, g.z1}, Vec3{g.x1, kGymHeight, g.z1}},
                        {Vec3{g.x1, kGymHeight, g.z1}, Vec3{g.x1, kGymHeight, g.z0}},
                        {Vec3{g.x1, kGymHeight, g.z0}, Vec3{g.x0, kGymHeight, g.z0}}})
        roofEdge(w, a, b, 0.5f, Color::hex("#EFE6F2"));
    // The store's walls, with a wide door onto the hall.
    WallStyle in{Surface::Plaster, Color::hex("#FBF5EA"), 0.15f};
    in.trimDoors = true;
    const Area& s = kGymStore;
    wall(w, {s.x0, 0, s.z0}, {s.x1, 0, s.z0}, 3.4f, in, {{2.6f, 4.4f, 0, 2.3f}});
    wall(w, {s.x1, 0, s.z0}, {s.x1, 0, s.z1}, 3.4f, in);
    slab(w, Surface::Plaster, s.x0, s.x1, s.z0, s.z1, 3.5f, 0.1f, Color::hex("#E6DCCD"));
    // Over each door a canopy and the name board.
    nameBoard(w, {kGymSouthDoorX, 3.1f, g.z0 - kIn - 0.02f}, 180, 1.4f, 0.34f, "Gym");
    nameBoard(w, {g.x1 + kIn + 0.02f, 3.1f, kGymEastDoorZ}, 90, 1.4f, 0.34f, "Gym");
    Face roof{Color::hex("#EDE4D6"), 1, 0};
    w.painted.box({kGymSouthDoorX - 2, 2.8f, g.z0 - kIn - 1.4f}, {kGymSouthDoorX + 2, 2.95f, g.z0 - kIn},
                  roof, true);
    w.painted.box({g.x1 + kIn, 2.8f, kGymEastDoorZ - 2}, {g.x1 + kIn + 1.4f, 2.95f, kGymEastDoorZ + 2}, roof,
                  true);
}

void courtLines(Sitework& w) {
    // The basketball court's lines, a hair above the boards.
    const Area& g = kGym;
    Color line = Color::hex("#FFFDF7"), keyColor = Color::hex("#E4566F");
    float y = kFloor + 0.004f, x0 = g.x0 + 1.6f, x1 = g.x1 - 1.6f, z0 = g.z0 + 1.6f, z1 = kGymStore.z0 - 0.8f;
    auto strip = [&](Vec3 a, Vec3 b, Color c) {
        // A line 8 cm wide from a to b, a little longer so that lines meeting at a corner join.
        Vec3 along = normalized(b - a) * 0.04f, side{-along.z, 0, along.x};
        Vec3 p = a - along, q = b + along, up{0, y, 0};
        w.painted.quad(p - side + up, p + side + up, q + side + up, q - side + up, kUp, {c, 1, 0});
    };
    strip({x0, 0, z0}, {x1, 0, z0}, line);
    strip({x0, 0, z1}, {x1, 0, z1}, line);
    strip({x0, 0, z0}, {x0, 0, z1}, line);
    strip({x1, 0, z0}, {x1, 0, z1}, line);
    float mx = g.midX(), mz = (z0 + z1) / 2;
    strip({mx, 0, z0}, {mx, 0, z1}, line);
    for (int i = 0; i < 16; ++i) {
        float a0 = float(i) * 0.3927f, a1 = a0 + 0.3927f;
        strip({mx + std::sin(a0) * 1.8f, 0, mz + std::cos(a0) * 1.8f},
              {mx + std::sin(a1) * 1.8f, 0, mz + std::cos(a1) * 1.8f}, line);
    }
    // The painted keys under each hoop.
    for (float side : {-1.0f, 1.0f}) {
        float xe = side < 0 ? x0 : x1, xk = xe - side * 4.6f;
        Vec3 lo{std::min(xe, xk), y - 0.002f, mz - 1.8f}, hi{std::max(xe, xk), y - 0.002f, mz + 1.8f};
        w.painted.quad(lo, {lo.x, lo.y, hi.z}, hi, {hi.x, lo.y, lo.z}, kUp, {keyColor, 1, 0});
    }
}

void gymPanelling(Sitework& w) {
    // Pale wooden panels round the hall to above head height, capped by a darker rail, so a ball
    // thrown hard meets wood, and the long walls under the windows are not bare plaster.
    const Area& g = kGym;
    const Area& s = kGymStore;
    Face panel{palette::lightWood, 1, 0.12f}, rail{palette::wood, 1, 0};
    const float top = kFloor + 1.7f, t = 0.03f, x0 = g.x0 + kIn, x1 = g.x1 - kIn, z0 = g.z0 + kIn,
                z1 = g.z1 - kIn;
    Color seam = shade(palette::lightWood, 0.86f);
    // A run of panels on the wall's inner face from `a` to `b`; `out` is the way into the hall.
    auto run = [&](Vec3 a, Vec3 b, Vec3 out) {
        Vec3 lo = glm::min(a, b), hi = glm::max(a, b);
        auto slabOut = [&](float from, float to, float y0, float y1, const Face& f) {
            Vec3 p = lo + out * from, q = hi + out * to;
            w.painted.box({std::min(p.x, q.x), y0, std::min(p.z, q.z)},
                          {std::max(p.x, q.x), y1, std::max(p.z, q.z)}, f);
        };
        slabOut(0, t, kFloor, top, panel);
        slabOut(0, t * 1.8f, top, top + 0.08f, rail);
        // Seams between the boards every 1.2 m.
        Vec3 along = hi - lo;
        float len = glm::length(along);
        Vec3 dir = along / len;
        for (float d = 1.2f; d < len - 0.3f; d += 1.2f) {
            Vec3 m = lo + dir * d;
            Vec3 p = m - dir * 0.012f + out * t, q = m + dir * 0.012f + out * (t + 0.006f);
            w.painted.box({std::min(p.x, q.x), kFloor + 0.1f, std::min(p.z, q.z)},
                          {std::max(p.x, q.x), top - 0.02f, std::max(p.z, q.z)}, {seam, 1, 0});
        }
    };
    float south = kGymSouthDoorX, east = kGymEastDoorZ;
    const Vec3 north{0, 0, 1}, west{-1, 0, 0};
    run({x0, 0, z0}, {south - 1.45f, 0, z0}, north);
    run({south + 1.45f, 0, z0}, {x1, 0, z0}, north);
    run({x1, 0, z0}, {x1, 0, east - 1.45f}, west);
    run({x1, 0, east + 1.45f}, {x1, 0, z1}, west);
    run({s.x1 + 0.08f, 0, z1}, {x1, 0, z1}, -north);
    run({x0, 0, z0}, {x0, 0, s.z0 - 0.08f}, -west);
}

void gymInside(Sitework& w) {
    const Area& g = kGym;
    gymPanelling(w);
    float mz = (g.z0 + 1.6f + kGymStore.z0 - 0.8f) / 2;
    basketballHoop(w.painted, {g.x1 - 1.0f, kFloor, mz}, -90);
    basketballHoop(w.painted, {g.x0 + 1.0f, kFloor, mz}, 90);
    // Benches along the south wall, a clock and the score board high on the east wall.
    for (float x : {-31.0f, -27.0f, -16.5f})
        bench(w.painted, {x, kFloor, g.z0 + kIn + 0.25f}, 0, 1.8f, false);
    wallClock(w, {g.x1 - kIn - 0.01f, 5.6f, mz}, -90, 0.35f);
    Placer score{w.painted, {g.x0 + kIn, kFloor, mz}, 90};
    score.box({-1.2f, 4.4f, 0}, {1.2f, 5.4f, 0.08f}, {Color::hex("#2E2B33"), 1, 0});
    Placer digits{w.glow, {g.x0 + kIn, kFloor, mz}, 90};
    for (float x : {-0.9f, -0.55f, 0.55f, 0.9f})
        digits.box({x - 0.12f, 4.6f, 0.08f}, {x + 0.12f, 5.1f, 0.09f}, {Color::hex("#F6C85F"), 1, 0});
    // The school's banner high on the north wall, pink with its white blossom, and pennants of the
    // clubs along the west wall.
    Placer banner{w.painted, {g.midX() + 3, kFloor, g.z1 - kIn}, 180};
    banner.box({-2.4f, 3.6f, 0}, {2.4f, 5.0f, 0.03f}, {Color::hex("#F0568F"), 1, 0});
    for (int i = 0; i < 5; ++i) {
        float a = float(i) * 1.2566f;
        w.painted.disc(banner.point({std::sin(a) * 0.28f, 4.3f + std::cos(a) * 0.28f, 0.035f}), -kForward,
                       0.24f, 10, Color::hex("#FFFDF7"));
    }
    w.painted.disc(banner.point({0, 4.3f, 0.04f}), -kForward, 0.14f, 10, Color::hex("#F6C85F"));
    const Color pennants[] = {Color::hex("#8FCBF2"), Color::hex("#8CC66D"), Color::hex("#F6C85F"),
                              Color::hex("#A58FD6")};
    for (int i = 0; i < 4; ++i) {
        Vec3 top{g.x0 + kIn + 0.02f, 3.9f, 30.0f + 2.6f * float(i)};
        w.painted.triangle(top - Vec3(0, 0, 0.5f), top + Vec3(0, 0, 0.5f), top - Vec3(0, 1.1f, 0), kRight,
                           pennants[i]);
    }
    // Lamps hung from the high ceiling.
    for (float x = g.x0 + 3; x < g.x1; x += 4.5f)
        for (float z = g.z0 + 4; z < g.z1 - 2; z += 6) ceilingLight(w, {x, kGymHeight - 0.8f, z}, 90, 1.4f);
    for (float x = g.x0 + 3; x < g.x1; x += 4.5f)
        for (float z = g.z0 + 4; z < g.z1 - 2; z += 6)
            w.painted.beam({x, kGymHeight - 0.8f, z}, {x, kGymHeight - 0.3f, z}, 0.03f, palette::iron);
    // The store: mats in a stack, the vaulting box, a basket of balls, a rack of hurdles.
    const Area& s = kGymStore;
    for (int i = 0; i < 4; ++i)
        gymMat(w.painted, {s.x0 + 1.6f, kFloor + 0.08f * float(i), s.z1 - 1.4f}, 0, {2.0f, 1.4f},
               i % 2 ? Color::hex("#8FA0C7") : Color::hex("#6F8BC0"));
    vaultingBox(w.painted, {s.x1 - 1.6f, kFloor, s.z1 - 1.6f}, 90);
    Vec3 basket{s.x0 + 3.6f, kFloor, s.z1 - 1.0f};
    w.painted.cylinder(basket, 0.4f, 0.45f, 0.6f, 10, palette::iron);
    for (int i = 0; i < 4; ++i)
        w.painted.blob(basket + Vec3(-0.15f + 0.1f * float(i), 0.62f + 0.06f * float(i % 2),
                                     0.12f * float(i % 3) - 0.1f),
                       Vec3(0.12f), 0, uint32_t(i), Color::hex("#F08A3C"), 5, 8);
    ceilingLight(w, {s.midX(), 3.45f, s.midZ()}, 0, 1.2f);
    // The club's mats laid out on the hall floor by the store.
    gymMat(w.painted, {-25.0f, kFloor, 44.6f}, 0, {3.0f, 2.0f}, Color::hex("#8FA0C7"));
    // The ball's stand by the east hoop.
    Placer rack{w.painted, kBasketball + Vec3(0.6f, 0, 1.0f), -90};
    rack.box({-0.4f, 0, -0.2f}, {0.4f, 0.5f, 0.2f}, {palette::iron, 1, 0.1f});
}

void track(Sitework& w) {
    // An oval of two straights and two half circles, with white lane lines, round a lawn field.
    float r = (kTrackNorth - kTrackSouth) / 2, cz = (kTrackNorth + kTrackSouth) / 2;
    float cx0 = kTrackWest + r, cx1 = kTrackEast - r;
    Face surface{Color(1, 1, 1, 1), surfaceTiling(Surface::Track), 0};
    MeshBuilder& m = w.on(Surface::Track);
    // Points round the oval at a distance `d` in from its outer edge, `n` a half circle.
    const int n = 16;
    auto ring = [&](float d) {
        std::vector<Vec3> pts;
        float rr = r - d;
        for (int i = 0; i <= n; ++i) {
            float a = glm::pi<float>() * float(i) / float(n);
            pts.push_back({cx1 + std::sin(a) * rr, 0, cz + std::cos(a) * rr});
        }
        for (int i = 0; i <= n; ++i) {
            float a = glm::pi<float>() * (1 + float(i) / float(n));
            pts.push_back({cx0 + std::sin(a) * rr, 0, cz + std::cos(a) * rr});
        }
        return pts;
    };
    auto band = [&](MeshBuilder& b, float dOut, float dIn, float y, const Face& f) {
        auto o = ring(dOut), in = ring(dIn);
        for (size_t i = 0; i < o.size(); ++i) {
            size_t j = (i + 1) % o.size();
            Vec3 up{0, y, 0};
            b.quad(o[i] + up, in[i] + up, in[j] + up, o[j] + up, kUp, f);
        }
    };
    band(m, 0, kTrackWidth, 0.03f, surface);
    // The kerbs along both edges, and the lines between the three lanes.
    Face white{Color::hex("#FFFDF7"), 1, 0};
    band(w.painted, 0, 0.08f, 0.042f, white);
    band(w.painted, kTrackWidth - 0.08f, kTrackWidth, 0.042f, white);
    for (int lane = 1; lane < 3; ++lane) {
        float d = kTrackWidth * float(lane) / 3;
        band(w.painted, d - 0.025f, d + 0.025f, 0.042f, white);
    }
    // The start line across the south straight.
    float xs = (cx0 + cx1) / 2;
    w.painted.quad({xs - 0.05f, 0.042f, kTrackSouth}, {xs - 0.05f, 0.042f, kTrackSouth + kTrackWidth},
                   {xs + 0.05f, 0.042f, kTrackSouth + kTrackWidth}, {xs + 0.05f, 0.042f, kTrackSouth}, kUp,
                   white);
    // Benches along the south side for those who watch, and hurdles on the field.
    for (float x : {0.0f, 6.0f, 12.0f}) {
        bench(w.painted, {x, 0.03f, kTrackSouth - 0.8f}, 180, 1.8f);
        groundShadow(w, Vec3(x, 0.03f, kTrackSouth - 0.8f) + kShadowLean * 0.4f, {1.0f, 0.5f}, 0.8f);
    }
    for (float x : {2.0f, 4.5f, 7.0f}) {
        Vec3 at{x, 0, cz + 2.5f};
        Color hurdle = Color::hex("#F0568F");
        w.painted.beam(at + Vec3(0, 0, -0.5f), at + Vec3(0, 0.76f, -0.5f), 0.04f, palette::iron);
        w.painted.beam(at + Vec3(0, 0, 0.5f), at + Vec3(0, 0.76f, 0.5f), 0.04f, palette::iron);
        w.painted.box(at + Vec3(-0.02f, 0.66f, -0.5f), at + Vec3(0.02f, 0.78f, 0.5f), {hurdle, 1, 0});
    }
}

void shed(Sitework& w) {
    const Area& s = kShed;
    WallStyle st{Surface::Boards, Color::hex("#B98E63"), 0.12f};
    st.skirting = Color::hex("#8A6A4F");
    float h = 2.5f, mid = s.midZ();
    wall(w, {s.x0, 0, s.z0}, {s.x0, 0, s.z1}, h, st, {{mid - 0.8f - s.z0, mid + 0.8f - s.z0, 0, 2.1f}});
    wall(w, {s.x0, 0, s.z0}, {s.x1, 0, s.z0}, h, st, {{1.6f, 2.6f, 1.2f, 1.9f, true}});
    wall(w, {s.x0, 0, s.z1}, {s.x1, 0, s.z1}, h, st);
    wall(w, {s.x1, 0, s.z0}, {s.x1, 0, s.z1}, h, st);
    slab(w, Surface::Boards, s.x0, s.x1, s.z0, s.z1, kFloor, 0.1f, Color::hex("#C9A27E"));
    // A lean-to roof sloping down toward the east.
    Face roof{Color::hex("#6F8F8A"), 1, 0};
    Vec3 a{s.x0 - 0.4f, h + 0.5f, s.z0 - 0.4f}, b{s.x0 - 0.4f, h + 0.5f, s.z1 + 0.4f},
        c{s.x1 + 0.4f, h, s.z1 + 0.4f}, d{s.x1 + 0.4f, h, s.z0 - 0.4f};
    w.painted.quad(a, b, c, d, normalized(Vec3{0.1f, 1, 0}), roof);
    w.painted.quad(a, d, c, b, normalized(Vec3{-0.1f, -1, 0}), {shade(roof.color, 0.8f), 1, 0});
    // The gable ends above the walls.
    Color boards = st.color;
    w.painted.triangle({s.x0, h, s.z0 - 0.06f}, {s.x1, h, s.z0 - 0.06f}, {s.x0, h + 0.5f, s.z0 - 0.06f},
                       -kForward, boards);
    w.painted.triangle({s.x0, h, s.z1 + 0.06f}, {s.x0, h + 0.5f, s.z1 + 0.06f}, {s.x1, h, s.z1 + 0.06f},
                       kForward, boards);
    w.painted.box({s.x0 - 0.06f, h, s.z0}, {s.x0 + 0.06f, h + 0.5f, s.z1}, {boards, 1, 0});
    nameBoard(w, {s.x0 - 0.08f, 2.3f, mid}, -90, 0.8f, 0.22f, "Shed");
    // A ceiling of pale planks over the room, hiding the roof's dark underside and the gap under
    // its slope.
    float in = st.thickness / 2;
    w.ceilings.quad({s.x0 + in, h - 0.01f, s.z0 + in}, {s.x1 - in, h - 0.01f, s.z0 + in},
                    {s.x1 - in, h - 0.01f, s.z1 - in}, {s.x0 + in, h - 0.01f, s.z1 - in}, -kUp,
                    {Color::hex("#E3C9A2"), 1, 0});
    // Inside: the tool rack on the east wall, the workbench on the north wall, a light.
    toolRack(w.painted, {s.x1 - 0.06f, kFloor, 45.6f}, -90, 2.2f);
    workbench(w.painted, {kChainsawPlace.x - 0.9f, kFloor, s.z0 + 0.06f}, 0, 1.8f);
    ceilingLight(w, {s.midX(), h - 0.03f, mid}, 0, 1.0f);
    for (int i = 0; i < 3; ++i)
        w.painted.box({s.x0 + 0.3f + 0.5f * float(i), kFloor, s.z1 - 0.7f},
                      {s.x0 + 0.7f + 0.5f * float(i), kFloor + 0.5f, s.z1 - 0.1f},
                      {Color::hex("#E2C49A"), 1, 0.1f});  // sacks of soil
    woodpile(w.painted, {kAxePlace.x - 0.9f, 0, kAxePlace.z}, 0);
}

void garden(Sitework& w) {
    const Area& g = kGarden;
    // A low fence of pales round the garden, a gate in its west and its south side.
    Color pale = Color::hex("#F4EBDD");
    fenceWithGap(w, {g.x0, 0, g.z0}, {g.x0, 0, g.z1}, 0.9f, pale, 0.45f, 10.0f, 12.4f);
    fenceWithGap(w, {g.x0, 0, g.z0}, {kGroundEast - 0.3f, 0, g.z0}, 0.9f, pale, 0.45f, 4.0f, 6.4f);
    // Raised beds of flowers in rows, each edged in boards, and vegetables by the shed.
    Face soil{Color::hex("#7A5A46"), 1, 0}, edge{Color::hex("#B08357"), 1, 0.1f};
    for (int i = 0; i < 6; ++i) {
        Vec3 at = kGardenBeds[i];
        w.painted.box(at + Vec3(-1.3f, 0, -0.55f), at + Vec3(1.3f, 0.2f, 0.55f), edge);
        // What grows in a bed is its own object (the bed can be planted afresh): see addThings.
        w.painted.box(at + Vec3(-1.25f, 0, -0.5f), at + Vec3(1.25f, 0.22f, 0.5f), soil);
        groundShadow(w, at + kShadowLean * 0.2f, {1.5f, 0.8f}, 0.4f);
    }
    for (int row = 0; row < 2; ++row) {
        float z = 38.0f + 1.6f * float(row);
        w.painted.box({28.4f, 0, z}, {34.6f, 0.18f, z + 0.9f}, edge);
        w.painted.box({28.45f, 0, z + 0.05f}, {34.55f, 0.2f, z + 0.85f}, soil);
        for (float x = 28.8f; x < 34.4f; x += 0.6f)
            w.painted.blob({x, 0.32f, z + 0.45f}, {0.22f, 0.16f, 0.22f}, 0.3f, uint32_t(x * 10 + float(row)),
                           row == 1 ? Color::hex("#5E9E4E") : Color::hex("#86C46B"), 4, 6);
    }
    // Freshly turned earth where a thing could be buried, a little raised and darker.
    Face dug{Color::hex("#6A4C3B"), 1, 0};
    for (const Vec3& b : kBurialSpots) {
        w.painted.box(b + Vec3(-0.9f, 0, -0.55f), b + Vec3(0.9f, 0.06f, 0.55f), dug);
        w.painted.blob(b + Vec3(0.6f, 0.06f, 0.25f), {0.3f, 0.12f, 0.25f}, 0.4f, uint32_t(b.z * 7),
                       Color::hex("#7A5A46"), 4, 6);
    }
    // The bench where one sits among the flowers, looking east toward the sea.
    Vec3 seat = kCalmSpots[2] - Vec3(0.8f, 0, 0);
    bench(w.painted, seat, 90, 1.6f);
    groundShadow(w, seat + kShadowLean * 0.4f, {0.5f, 1.0f}, 0.8f);
    // A water butt and watering cans by the shed.
    w.painted.cylinder({30.4f, 0, 43.6f}, 0.4f, 0.42f, 0.9f, 12, Color::hex("#6FAF8E"));
    shed(w);
}

void quay(Sitework& w, Sitework& beyond) {
    // Boards along the outside of the garden wall, the jetty on posts, bollards, railings at the
    // walk's ends, and a sandy bed under the water so that nothing falls for ever.
    Face boards{Color::hex("#FFFFFF"), surfaceTiling(Surface::Boards), 0.1f};
    MeshBuilder& b = w.on(Surface::Boards);
    const Area& q = kQuayWalk;
    b.box({q.x0, -0.25f, q.z0}, {q.x1, q.y, q.z1}, boards);
    // The gate's threshold, bridging the lawn's edge under the wall to the boards.
    w.on(Surface::Paving)
        .box({kGroundEast - 0.3f, -0.2f, kQuayGateSouth}, {q.x0, q.y, kQuayGateNorth},
             {Color::hex("#E6DED2"), surfaceTiling(Surface::Paving), 0});
    const Area& j = kJetty;
    b.box({j.x0, j.y - 0.14f, j.z0}, {j.x1, j.y, j.z1}, boards, true);
    Color post = Color::hex("#8A6A4F");
    for (float x = j.x0 + 1.2f; x < j.x1; x += 2.0f)
        for (float z : {j.z0 + 0.15f, j.z1 - 0.15f})
            w.painted.cylinder({x, -1.6f, z}, 0.13f, 0.13f, 1.6f, 8, post);
    Color iron = palette::iron;
    for (Vec3 at : {Vec3{j.x1 - 0.4f, j.y, j.z0 + 0.4f}, Vec3{j.x1 - 0.4f, j.y, j.z1 - 0.4f},
                    Vec3{j.x0 + 3.2f, j.y, j.z0 + 0.3f}}) {
        w.painted.cylinder(at, 0.16f, 0.14f, 0.45f, 10, iron);
        w.painted.cylinder(at + Vec3{0, 0.45f, 0}, 0.2f, 0.2f, 0.06f, 10, iron);
    }
    // A life ring on its post by the jetty's root.
    Vec3 ring{j.x0 + 0.3f, j.y, j.z1 + 0.4f};
    w.painted.box(ring - Vec3(0.05f, 0, 0.05f), ring + Vec3(0.05f, 1.4f, 0.05f),
                  {Color::hex("#FFFDF7"), 1, 0});
    w.painted.cylinder(ring + Vec3(0, 0.8f, 0.08f), 0.3f, 0.3f, 0.12f, 12, Color::hex("#E4566F"));
    for (float z : {q.z0, q.z1}) railing(w, {q.x0, q.y, z}, {q.x1, q.y, z}, 1.1f, iron);
    // The bed is solid, but no way is baked over it: nobody walks under the water.
    beyond.on(Surface::Sand)
        .box({kGroundEast + 0.3f, -2.2f, 12}, {70, -1.6f, 60},
             {Color::hex("#D8C9A8"), surfaceTiling(Surface::Sand), 0});
    nameBoard(w, {kGroundEast - 0.25f, 1.95f, (kQuayGateSouth + kQuayGateNorth) / 2}, -90, 0.9f, 0.22f,
              "Quay");
}

void quietCorners(Sitework& w) {
    // Benches along the path east of the blocks, facing the lawn, and old crates stacked behind
    // the gym where nobody comes.
    for (float z : {-2.0f, 6.0f, 14.0f}) {
        bench(w.painted, {20.9f, 0.04f, z}, -90, 1.6f);
        groundShadow(w, Vec3(20.9f, 0.04f, z) + kShadowLean * 0.4f, {0.5f, 1.0f}, 0.8f);
    }
    Face crate{Color::hex("#B08357"), 1, 0.1f}, slat{Color::hex("#8A6A4F"), 1, 0};
    const Vec3 crates[] = {{-29.0f, 0, 48.8f}, {-28.1f, 0, 49.0f}, {-28.6f, 0.7f, 48.9f}};
    for (const Vec3& c : crates) {
        Placer p{w.painted, c, c.y > 0 ? 12.0f : 0};
        p.box({-0.4f, 0, -0.4f}, {0.4f, 0.7f, 0.4f}, crate);
        p.box({-0.42f, 0.3f, -0.42f}, {0.42f, 0.4f, 0.42f}, slat);
    }
    groundShadow(w, Vec3(-28.6f, 0, 48.9f) + kShadowLean * 0.6f, {1.2f, 0.8f}, 0.8f);
}

}  // namespace

void buildGym(Sitework& w) {
    gymShell(w);
    courtLines(w);
    gymInside(w);
}

void buildNorthGrounds(Sitework& w, Sitework& beyond) {
    quietCorners(w);
    track(w);
    garden(w);
    quay(w, beyond);
    incinerator(w.painted, kIncinerator, 180);
    groundShadow(w, kIncinerator + kShadowLean * 0.6f, {1.1f, 1.0f}, 0.9f);
}

}  // namespace tov::school
