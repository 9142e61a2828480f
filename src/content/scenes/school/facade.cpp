// The block's outside: a darker plinth, a band between the storeys, a cornice and coped parapet,
// sills under the windows, drainpipes, the entrance canopy with the school's name board, and the
// clock over the entrance that the avenue looks up to.
#include "content/kit/furniture.h"
#include "content/scenes/school/parts.h"

namespace tov::school {

using namespace kit;

namespace {

constexpr float kOut = kWallT / 2;  // the walls stand on their lines: outer faces lie this far out
const Color kPlinth = Color::hex("#D7C6B1"), kBand = Color::hex("#E8DCCB"), kCoping = Color::hex("#D9CFC2");

/// A band round the block between two heights, standing `proud` out of the walls' faces.
void band(Sitework& w, float y0, float y1, float proud, Color color, float gap = 0) {
    MeshBuilder& m = w.on(Surface::Plaster);
    Face f{color, surfaceTiling(Surface::Plaster), 0.1f};
    float x0 = kWest - kOut - proud, x1 = kEast + kOut + proud;
    float z0 = kSouth - kOut - proud, z1 = kNorth + kOut + proud;
    if (gap > 0) {
        m.box({x0, y0, z0}, {-gap, y1, kSouth}, f);
        m.box({gap, y0, z0}, {x1, y1, kSouth}, f);
    } else {
        m.box({x0, y0, z0}, {x1, y1, kSouth}, f);
    }
    m.box({x0, y0, kNorth}, {x1, y1, z1}, f);
    m.box({x0, y0, kSouth}, {kWest, y1, kNorth}, f);
    m.box({kEast, y0, kSouth}, {x1, y1, kNorth}, f);
}

void parapet(Sitework& w) {
    // A low wall round the roof, flush with the faces below, and a coping that overhangs it.
    float r = kRoof, top = r + 0.35f;
    MeshBuilder& m = w.on(Surface::Plaster);
    Face wall{Color::hex("#F4EBDD"), surfaceTiling(Surface::Plaster), 0.15f};
    m.box({kWest - kOut, r, kSouth - kOut}, {kEast + kOut, top, kSouth + kOut}, wall);
    m.box({kWest - kOut, r, kNorth - kOut}, {kEast + kOut, top, kNorth + kOut}, wall);
    m.box({kWest - kOut, r, kSouth + kOut}, {kWest + kOut, top, kNorth - kOut}, wall);
    m.box({kEast - kOut, r, kSouth + kOut}, {kEast + kOut, top, kNorth - kOut}, wall);
    Face cap{kCoping, 1, 0};
    float o = kOut + 0.07f, t = top + 0.07f;
    w.painted.box({kWest - o, top, kSouth - o}, {kEast + o, t, kSouth + o}, cap);
    w.painted.box({kWest - o, top, kNorth - o}, {kEast + o, t, kNorth + o}, cap);
    w.painted.box({kWest - o, top, kSouth + o}, {kWest + o, t, kNorth - o}, cap);
    w.painted.box({kEast - o, top, kSouth + o}, {kEast + o, t, kNorth - o}, cap);
}

/// Sills under a wall's windows: `origin` is where its openings are measured from, along `dir`,
/// and `out` the way its outer face looks.
void sills(Sitework& w, Vec3 origin, Vec3 dir, Vec3 out, const std::vector<Opening>& openings, float y) {
    Face f{Color::hex("#E3D7C7"), 1, 0};
    for (const Opening& o : openings) {
        if (!o.glazed) continue;
        Vec3 a = origin + dir * (o.from - 0.08f) + out * kOut,
             b = origin + dir * (o.to + 0.08f) + out * (kOut + 0.12f);
        w.painted.box(glm::min(a, b) + Vec3(0, y + o.bottom - 0.07f, 0),
                      glm::max(a, b) + Vec3(0, y + o.bottom, 0), f);
    }
}

void allSills(Sitework& w) {
    for (float y : {0.0f, kStorey}) {
        bool ground = y == 0;
        sills(w, {kWest, 0, kSouth}, kRight, -kForward, southWindows(ground), y);
        sills(w, {kWest, 0, kNorth}, kRight, kForward, northWindows(ground), y);
        sills(w, {kWest, 0, kSouth}, kForward, -kRight, westWindows(), y);
        sills(w, {kEast, 0, kSouth}, kForward, kRight, eastWindows(), y);
    }
}

void drainpipes(Sitework& w) {
    Color pipe = Color::hex("#A3ABBE");
    for (float x : {-13.75f, -9.1f, 9.1f, 13.75f})
        for (float z : {kSouth - kOut - 0.09f, kNorth + kOut + 0.09f}) {
            w.painted.cylinder({x, 0, z}, 0.065f, 0.065f, kRoof - 0.25f, 6, pipe);
            w.painted.box({x - 0.13f, kRoof - 0.45f, z - 0.1f}, {x + 0.13f, kRoof - 0.2f, z + 0.1f},
                          {pipe, 1, 0});
        }
}

void entrance(Sitework& w) {
    // A flat canopy on two posts over the entrance, and the school's name board on its front.
    float z0 = kSouth - kOut - 2.3f, z1 = kSouth - kOut;
    Face roof{Color::hex("#EDE4D6"), 1, 0}, edge{Color::hex("#F0568F"), 1, 0};
    w.painted.box({-2.9f, 2.8f, z0}, {2.9f, 3.0f, z1}, roof, true);
    w.painted.box({-2.95f, 2.78f, z0 - 0.05f}, {2.95f, 2.84f, z1}, edge);
    for (float x : {-2.55f, 2.55f})
        w.painted.cylinder({x, 0.04f, z0 + 0.25f}, 0.1f, 0.1f, 2.78f, 8, Color::hex("#E0D6C8"));
    nameBoard(w, {0, 3.28f, z0 + 0.1f}, 180, 2.6f, 0.42f, "Classrooms");
    ceilingLight(w, {0, 2.8f, z0 + 1.2f}, 0, 1.2f);
    // A metal frame round the doorway, and its glass doors slid open to either side.
    Face frame{Color::hex("#8E9AAF"), 1, 0};
    float zf = kSouth - kOut - 0.03f;
    // It stands a little into the opening, so its faces never lie on the wall's own.
    for (float x : {-1.28f, 1.17f})
        w.painted.box({x, 0.04f, zf}, {x + 0.11f, 2.48f, kSouth + kOut + 0.03f}, frame);
    w.painted.box({-1.28f, 2.37f, zf}, {1.28f, 2.48f, kSouth + kOut + 0.03f}, frame);
    for (float side : {-1.0f, 1.0f}) {
        float x0 = side * 1.28f, x1 = side * 2.45f;
        Vec3 lo{std::min(x0, x1), 0.06f, kSouth + kOut + 0.02f},
            hi{std::max(x0, x1), 2.38f, kSouth + kOut + 0.08f};
        w.painted.box(lo, {hi.x, lo.y + 0.1f, hi.z}, frame);
        w.painted.box({lo.x, hi.y - 0.08f, lo.z}, hi, frame);
        w.glass.box(lo + Vec3(0.06f, 0.1f, 0.02f), hi - Vec3(0.06f, 0.08f, 0.02f),
                    {Color(0.78f, 0.9f, 0.98f, 0.35f), 1, 0});
    }
}

void clockPanel(Sitework& w) {
    // A raised panel over the entrance carries the clock, so the roof line is not a flat box.
    float z0 = kSouth - kOut - 0.2f, z1 = kSouth - kOut + 0.1f;
    MeshBuilder& m = w.on(Surface::Plaster);
    m.box({-2.3f, kRoof - 0.3f, z0}, {2.3f, kRoof + 1.7f, z1},
          {Color::hex("#F4EBDD"), surfaceTiling(Surface::Plaster), 0});
    w.painted.box({-2.4f, kRoof + 1.7f, z0 - 0.07f}, {2.4f, kRoof + 1.8f, z1 + 0.05f}, {kCoping, 1, 0});
    w.painted.box({-2.36f, kRoof - 0.3f, z0 - 0.04f}, {2.36f, kRoof - 0.18f, z1}, {kBand, 1, 0});
    wallClock(w, {0, kRoof + 0.8f, z0 - 0.01f}, 180, 0.55f, false);  // its hour hand keeps time
}

}  // namespace

void buildFacade(Sitework& w) {
    band(w, 0, 0.55f, 0.04f, kPlinth, 1.2f);
    band(w, kStorey - 0.15f, kStorey + 0.05f, 0.06f, kBand);
    band(w, kRoof - 0.3f, kRoof, 0.1f, kBand);
    parapet(w);
    allSills(w);
    drainpipes(w);
    entrance(w);
    clockPanel(w);
}

}  // namespace tov::school
