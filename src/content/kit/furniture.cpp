/*
 * Builds classroom and yard furniture by appending coloured boxes, quads and cylinders to meshes
 * the caller owns. All the builders but the potted plant wrap a mesh, a spot and a yaw in a
 * Placer, lay their parts out in local metres and let Placer turn and shift them, so the numbers
 * read the same wherever the piece ends up. Nothing is kept between calls here; variation comes
 * from numbers drawn from a seed or a fixed index. Painted details sit a few millimetres in front
 * of the surface behind them, since faces sharing a plane would flicker.
 */
#include "content/kit/furniture.h"

#include "content/kit/furniture_util.h"
#include "content/kit/nature.h"

#include <cmath>

namespace tov::kit {

using namespace palette;
using detail::bright;
using detail::unit;

// Turns first and shifts second; the other order would swing the piece around the world's origin
// instead of its own spot.
Vec3 Placer::point(Vec3 local) const { return at + euler(0, yaw, 0) * local; }

// The box's middle goes through point, while its size stays in local axes and the mesh gets the
// yaw to turn it. lo must hold the smaller value on each axis, or hi - lo goes negative.
void Placer::box(Vec3 lo, Vec3 hi, const Face& f) const {
    mesh.box(point((lo + hi) * 0.5f), hi - lo, yaw, f);
}

// The underside of the top is at 0.7 m, where the legs and the front panel end, so these heights
// have to change together.
void desk(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face top{lightWood, 1, 0}, frame{metal, 1, 0.1f};
    p.box({-0.32f, 0.7f, -0.23f}, {0.32f, 0.74f, 0.23f}, top);
    p.box({-0.29f, 0.56f, -0.2f}, {0.29f, 0.59f, 0.2f}, frame);  // the shelf for books
    p.box({-0.29f, 0.42f, 0.18f}, {0.29f, 0.7f, 0.2f}, frame);   // the panel toward the board
    // Legs too thin to show a darker foot are left even, which spares them the extra faces.
    Face leg{metal, 1, 0};
    for (float x : {-0.28f, 0.28f})
        for (float z : {-0.19f, 0.19f})
            p.box({x - 0.015f, 0, z - 0.015f}, {x + 0.015f, 0.7f, z + 0.015f}, leg);
}

void chair(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face seat{lightWood, 1, 0}, frame{metal, 1, 0};
    p.box({-0.2f, 0.42f, -0.19f}, {0.2f, 0.45f, 0.19f}, seat);
    p.box({-0.2f, 0.58f, -0.23f}, {0.2f, 0.82f, -0.2f}, seat);
    // The rear legs run on past the seat to 0.8 m and carry the backrest; the front ones stop at
    // the seat's underside, 0.42 m.
    for (float x : {-0.18f, 0.18f}) {
        p.box({x - 0.012f, 0, -0.2f}, {x + 0.012f, 0.8f, -0.176f}, frame);
        p.box({x - 0.012f, 0, 0.156f}, {x + 0.012f, 0.42f, 0.18f}, frame);
    }
}

void teacherDesk(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    // palette:: is needed here: within its own initialiser the name wood already means the new
    // Face and hides the colour.
    Face wood{palette::wood, 1, 0.12f}, top{lightWood, 1, 0}, knob{metal, 1, 0};
    p.box({-0.75f, 0.74f, -0.38f}, {0.75f, 0.78f, 0.38f}, top);
    p.box({-0.72f, 0, -0.34f}, {-0.25f, 0.74f, 0.34f}, wood);  // drawers on one side
    p.box({0.62f, 0, -0.34f}, {0.72f, 0.74f, 0.34f}, wood);
    p.box({-0.25f, 0.3f, 0.3f}, {0.62f, 0.74f, 0.34f}, wood);  // the front panel
    for (float y : {0.2f, 0.44f, 0.64f}) p.box({-0.53f, y, -0.36f}, {-0.44f, y + 0.03f, -0.34f}, knob);
}

void blackboard(MeshBuilder& m, Vec3 at, float yaw, float width) {
    Placer p{m, at, yaw};
    float w = width / 2;
    Face board{Color::hex("#3F6B57"), 1, 0}, frame{wood, 1, 0}, chalk{Color::hex("#F3F1E8"), 1, 0};
    p.box({-w, 0.9f, 0}, {w, 2.1f, 0.03f}, board);
    p.box({-w - 0.05f, 0.85f, 0}, {w + 0.05f, 0.9f, 0.05f}, frame);
    p.box({-w - 0.05f, 2.1f, 0}, {w + 0.05f, 2.15f, 0.05f}, frame);
    for (float x : {-w - 0.05f, w}) p.box({x, 0.85f, 0}, {x + 0.05f, 2.15f, 0.05f}, frame);
    p.box({-w, 0.84f, 0}, {w, 0.87f, 0.1f}, frame);  // the chalk ledge
    p.box({-w * 0.6f, 0.87f, 0.04f}, {-w * 0.6f + 0.08f, 0.89f, 0.06f}, chalk);
    // A few lines of writing and the date in the corner, as pale strokes.
    for (int i = 0; i < 4; ++i) {
        // The lines start at 1.85 m and step down 0.18 m, the last at 1.31 m. Their lengths come
        // from the fixed seeds 7 to 10, so boards of equal width carry the same writing.
        float y = 1.85f - float(i) * 0.18f, len = w * (0.9f - 0.25f * unit(uint32_t(i) + 7));
        p.box({-w + 0.25f, y, 0.03f}, {-w + 0.25f + len, y + 0.025f, 0.032f}, chalk);
    }
    p.box({w - 0.5f, 1.85f, 0.03f}, {w - 0.2f, 1.88f, 0.032f}, chalk);
}

void cubbies(MeshBuilder& m, Vec3 at, float yaw, float width, float height, int cols, int rows,
             uint32_t seed) {
    Placer p{m, at, yaw};
    Face body{lightWood, 1, 0.12f}, hole{Color::hex("#7A5A40"), 1, 0};
    float w = width / 2, cw = width / float(cols), rh = height / float(rows);
    p.box({-w, 0, 0}, {w, height, 0.38f}, body);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            float x0 = -w + cw * float(c) + 0.03f, y0 = rh * float(r) + 0.03f;
            // The opening is not cut into the body: a dark panel ending 5 mm in front of it stands
            // in for the hole. A bag ends 7 mm further out still, so it covers the panel.
            p.box({x0, y0, 0.37f}, {x0 + cw - 0.06f, y0 + rh - 0.06f, 0.385f}, hole);
            // A number per cell, so that the choice and colour of a bag are repeatable. The step
            // of 7 per column keeps cells distinct for up to seven rows; at an eighth, column 0
            // row 7 would match column 1 row 0.
            uint32_t k = seed * 31u + uint32_t(c * 7 + r);
            if (unit(k) < 0.45f) {
                Face bag{bright(k), 1, 0};
                p.box({x0 + 0.05f, y0, 0.36f}, {x0 + cw - 0.12f, y0 + rh * 0.6f, 0.392f}, bag);
            }
        }
}

void lockers(MeshBuilder& m, Vec3 at, float yaw, float width, float height, int cols, int rows, Color color) {
    Placer p{m, at, yaw};
    Face body{shade(color, 0.9f), 1, 0.12f}, door{color, 1, 0}, dark{shade(color, 0.6f), 1, 0};
    float w = width / 2, cw = width / float(cols), rh = height / float(rows);
    p.box({-w, 0, 0}, {w, height, 0.34f}, body);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            float x0 = -w + cw * float(c) + 0.02f, y0 = rh * float(r) + 0.02f;
            p.box({x0, y0, 0.34f}, {x0 + cw - 0.04f, y0 + rh - 0.04f, 0.35f}, door);
            // The handle scales with the door's height but the vent below is in fixed metres, so
            // on low doors they share a height. They still stay apart sideways while a column is
            // wider than 0.2 m.
            p.box({x0 + cw - 0.1f, y0 + rh * 0.45f, 0.35f}, {x0 + cw - 0.07f, y0 + rh * 0.6f, 0.365f}, dark);
            p.box({x0 + 0.06f, y0 + rh - 0.14f, 0.35f}, {x0 + cw * 0.5f, y0 + rh - 0.1f, 0.355f}, dark);
        }
}

void bench(MeshBuilder& m, Vec3 at, float yaw, float length, bool back) {
    Placer p{m, at, yaw};
    float h = length / 2;
    Face slat{wood, 1, 0}, frame{iron, 1, 0};
    for (int i = 0; i < 3; ++i) {
        float z = -0.2f + float(i) * 0.14f;
        p.box({-h, 0.43f, z}, {h, 0.46f, z + 0.11f}, slat);
    }
    for (int i = 0; back && i < 2; ++i) {
        float y = 0.62f + float(i) * 0.16f;
        p.box({-h, y, -0.26f}, {h, y + 0.11f, -0.23f}, slat);
    }
    for (float x : {-h + 0.12f, h - 0.12f}) {
        for (float z : {-0.2f, 0.15f}) p.box({x - 0.03f, 0, z}, {x + 0.03f, 0.43f, z + 0.05f}, frame);
        p.box({x - 0.03f, 0.36f, -0.2f}, {x + 0.03f, 0.43f, 0.2f}, frame);
        if (back) p.box({x - 0.03f, 0.43f, -0.27f}, {x + 0.03f, 0.92f, -0.22f}, frame);
    }
}

void curtain(MeshBuilder& m, Vec3 at, float yaw, float width, float bottom, float top, Color color) {
    // Folds as a zigzag of panels, alternately lit and shaded, so the cloth reads as hanging.
    Placer p{m, at, yaw};
    // One panel per 12 cm, rounded down: a width of 1 m gives 8 panels of 12.5 cm. The floor of
    // two keeps a narrow curtain folded and the division below away from zero.
    int folds = std::max(2, int(width / 0.12f));
    float step = width / float(folds);
    for (int i = 0; i < folds; ++i) {
        float x0 = -width / 2 + step * float(i), x1 = x0 + step;
        // Even panels run from 3 cm out to 9 cm and odd ones back again, so neighbours meet at the
        // same depth and the cloth has no slits.
        float z0 = (i % 2) ? 0.09f : 0.03f, z1 = (i % 2) ? 0.03f : 0.09f;
        Vec3 a = p.point({x0, bottom, z0}), b = p.point({x1, bottom, z1});
        Vec3 c = p.point({x1, top, z1}), d = p.point({x0, top, z0});
        // Level and at right angles to the panel. The quad goes in twice with opposite normals
        // because a curtain is seen from both sides.
        Vec3 n = glm::cross(kUp, b - a);
        Face f{shade(color, (i % 2) ? 0.92f : 1.0f), 1, 0.08f};
        m.quad(a, b, c, d, n, f);
        m.quad(a, b, c, d, -n, f);
    }
    p.box({-width / 2 - 0.05f, top, 0.02f}, {width / 2 + 0.05f, top + 0.04f, 0.1f}, {iron, 1, 0});
}

void pottedPlant(MeshBuilder& m, Vec3 at, float height, uint32_t seed) {
    // The proportions follow the height, but the rim stays a 6 cm band. At 1 m the pot is 0.35 m
    // tall and the bush 0.69 m across.
    float pot = height * 0.35f, r = height * 0.3f;
    m.cylinder(at, r * 0.6f, r * 0.8f, pot, 10, Color::hex("#C98E6F"));
    m.cylinder(at + Vec3(0, pot - 0.04f, 0), r * 0.85f, r * 0.85f, 0.06f, 10, Color::hex("#B97D60"));
    Color leaf = unit(seed) < 0.5f ? Color::hex("#7DB85E") : Color::hex("#68A655");
    // Leaves in a few soft clusters, shaded as one round mass.
    bush(m, at + Vec3(0, pot - 0.05f, 0), {r * 2.3f, (height - pot) * 1.05f, r * 2.3f}, leaf, seed);
}

void ceilingLight(Sitework& w, Vec3 at, float yaw, float length) {
    // Two placers share one frame but fill different meshes, so the panel glows while its surround
    // is painted. Heights are negative because the lamp hangs down from at.
    Placer frame{w.painted, at, yaw}, panel{w.glow, at, yaw};
    float h = length / 2;
    frame.box({-h - 0.04f, -0.06f, -0.2f}, {h + 0.04f, 0, 0.2f}, {Color::hex("#E4E1DA"), 1, 0});
    Vec3 a = panel.point({-h, -0.065f, -0.16f}), b = panel.point({h, -0.065f, -0.16f});
    Vec3 c = panel.point({h, -0.065f, 0.16f}), d = panel.point({-h, -0.065f, 0.16f});
    w.glow.quad(a, b, c, d, -kUp, {Color::hex("#FFFDF4"), 1, 0});
}

}  // namespace tov::kit
