#include "content/kit/furniture.h"

#include <cmath>

namespace tov::kit {

using namespace palette;

namespace {
float unit(uint32_t x) {
    x = (x ^ 61u) ^ (x >> 16);
    x *= 9u;
    x ^= x >> 4;
    x *= 0x27d4eb2du;
    x ^= x >> 15;
    return float(x & 0xFFFF) / 65535.0f;
}
const Color kBright[] = {Color::hex("#F0568F"), Color::hex("#8FCBF2"), Color::hex("#F9C1D4"),
                         Color::hex("#8CC66D"), Color::hex("#F6C85F"), Color::hex("#A58FD6")};
Color bright(uint32_t seed) { return kBright[seed % 6]; }
}  // namespace

Vec3 Placer::point(Vec3 local) const { return at + euler(0, yaw, 0) * local; }

void Placer::box(Vec3 lo, Vec3 hi, const Face& f) const {
    mesh.box(point((lo + hi) * 0.5f), hi - lo, yaw, f);
}

void desk(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face top{lightWood, 1, 0}, frame{metal, 1, 0.1f};
    p.box({-0.32f, 0.7f, -0.23f}, {0.32f, 0.74f, 0.23f}, top);
    p.box({-0.29f, 0.56f, -0.2f}, {0.29f, 0.59f, 0.2f}, frame);  // the shelf for books
    p.box({-0.29f, 0.42f, 0.18f}, {0.29f, 0.7f, 0.2f}, frame);   // the panel toward the board
    for (float x : {-0.28f, 0.28f})
        for (float z : {-0.19f, 0.19f})
            p.box({x - 0.015f, 0, z - 0.015f}, {x + 0.015f, 0.7f, z + 0.015f}, frame);
}

void chair(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face seat{lightWood, 1, 0}, frame{metal, 1, 0.1f};
    p.box({-0.2f, 0.42f, -0.19f}, {0.2f, 0.45f, 0.19f}, seat);
    p.box({-0.2f, 0.58f, -0.23f}, {0.2f, 0.82f, -0.2f}, seat);
    for (float x : {-0.18f, 0.18f}) {
        p.box({x - 0.012f, 0, -0.2f}, {x + 0.012f, 0.8f, -0.176f}, frame);
        p.box({x - 0.012f, 0, 0.156f}, {x + 0.012f, 0.42f, 0.18f}, frame);
    }
}

void teacherDesk(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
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
            p.box({x0, y0, 0.37f}, {x0 + cw - 0.06f, y0 + rh - 0.06f, 0.385f}, hole);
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

void wallClock(Sitework& w, Vec3 at, float yaw, float r) {
    Quat q = euler(0, yaw, 0);
    Vec3 out = q * kForward;
    w.painted.disc(at + out * 0.03f, out, r * 1.1f, 24, Color::hex("#F0568F"));
    w.glow.disc(at + out * 0.04f, out, r, 24, Color::hex("#FFFDF7"));
    Placer p{w.painted, at, yaw};
    Face hand{ink, 1, 0};
    for (int i = 0; i < 12; ++i) {
        Vec3 d = euler(0, 0, float(i) * 30) * kUp;
        Vec3 c = d * (r * 0.85f);
        p.box(c + Vec3(-0.012f, -0.012f, 0.04f), c + Vec3(0.012f, 0.012f, 0.05f), hand);
    }
    p.box({-0.012f, 0, 0.045f}, {0.012f, r * 0.8f, 0.055f}, hand);  // the minute hand
    p.box({0, -0.012f, 0.05f}, {r * 0.55f, 0.012f, 0.06f}, hand);   // the hour hand
}

void poster(MeshBuilder& m, Vec3 at, float yaw, float width, float height, uint32_t seed) {
    Placer p{m, at, yaw};
    float w = width / 2;
    Face sheet{paper, 1, 0}, a{bright(seed), 1, 0}, b{bright(seed + 3), 1, 0}, text{ink, 1, 0};
    p.box({-w, 0, 0}, {w, height, 0.012f}, sheet);
    p.box({-w + 0.05f, height * 0.45f, 0.012f}, {w - 0.05f, height - 0.05f, 0.016f}, a);
    p.box({-w * 0.4f, height * 0.55f, 0.016f}, {w * 0.5f, height * 0.8f, 0.02f}, b);
    for (int i = 0; i < 3; ++i) {
        float y = height * 0.33f - float(i) * height * 0.09f;
        p.box({-w + 0.06f, y, 0.012f}, {w * (0.3f + 0.4f * unit(seed + uint32_t(i))), y + 0.02f, 0.016f},
              text);
    }
}

void noticeBoard(MeshBuilder& m, Vec3 at, float yaw, float width, float height, uint32_t seed) {
    Placer p{m, at, yaw};
    float w = width / 2;
    p.box({-w - 0.04f, -0.04f, 0}, {w + 0.04f, height + 0.04f, 0.03f}, {wood, 1, 0});
    p.box({-w, 0, 0.03f}, {w, height, 0.04f}, {Color::hex("#C89D6E"), 1, 0});
    int n = int(width / 0.35f);
    for (int i = 0; i < n; ++i) {
        uint32_t k = seed * 13u + uint32_t(i);
        float x = -w + 0.1f + (width - 0.45f) * (float(i) + unit(k) * 0.5f) / float(n);
        float y = 0.1f + unit(k + 5) * (height - 0.55f);
        Face sheet{unit(k + 9) < 0.5f ? paper : shade(bright(k), 1.1f), 1, 0};
        p.box({x, y, 0.04f}, {x + 0.24f, y + 0.32f, 0.046f}, sheet);
        p.box({x + 0.1f, y + 0.27f, 0.046f}, {x + 0.14f, y + 0.31f, 0.055f}, {bright(k + 1), 1, 0});
    }
}

/// A made-up letter of a few strokes on a 3 by 3 grid, `half` wide either way of `mid`.
static void letter(const Placer& p, Vec3 mid, float half, uint32_t seed, const Face& ink) {
    float t = half * 0.16f;
    auto bar = [&](float x0, float y0, float x1, float y1) {
        p.box(mid + Vec3(x0 * half - t / 2, y0 * half - t / 2, 0.01f),
              mid + Vec3(x1 * half + t / 2, y1 * half + t / 2, 0.02f), ink);
    };
    int strokes = 0;
    for (int k = 0; k < 40 && (k < 9 || strokes < 3); ++k) {
        uint32_t h = seed ^ (uint32_t(k) * 0x9E3779B9u);
        if (unit(h) > 0.42f || strokes >= 5) continue;
        ++strokes;
        float a = float(int(unit(h + 1) * 3)) - 1;  // which row or column: -1, 0 or 1
        float from = unit(h + 2) < 0.5f ? -1.0f : -0.3f, to = unit(h + 3) < 0.5f ? 1.0f : 0.3f;
        if (k % 2 == 0)
            bar(from, a * 0.8f, to, a * 0.8f);  // across
        else
            bar(a * 0.7f, from, a * 0.7f, to);  // down
    }
}

void nameBoard(Sitework& w, Vec3 at, float yaw, float width, float height) {
    Placer frame{w.painted, at, yaw}, plate{w.glow, at, yaw};
    float hw = width / 2, hh = height / 2;
    frame.box({-hw - 0.05f, -hh - 0.05f, -0.06f}, {hw + 0.05f, hh + 0.05f, 0}, {Color::hex("#8A6A4F"), 1, 0});
    plate.box({-hw, -hh, 0}, {hw, hh, 0.01f}, {Color::hex("#FFF8EC"), 1, 0});
    // Each letter a few strokes across and down, the same every time for the same board.
    bool tall = height > width;
    float len = tall ? height : width, cell = (tall ? width : height) * 0.8f;
    int letters = std::max(1, int(len * 0.85f / cell));
    Face ink{palette::ink, 1, 0};
    for (int i = 0; i < letters; ++i) {
        float c = -len / 2 + len * (float(i) + 0.5f) / float(letters);
        Vec3 mid = tall ? Vec3(0, -c, 0) : Vec3(c, 0, 0);
        letter(frame, mid, cell * 0.42f, uint32_t(i) * 2654435761u + uint32_t(letters) * 40503u, ink);
    }
}

void curtain(MeshBuilder& m, Vec3 at, float yaw, float width, float bottom, float top, Color color) {
    // Folds as a zigzag of panels, alternately lit and shaded, so the cloth reads as hanging.
    Placer p{m, at, yaw};
    int folds = std::max(2, int(width / 0.12f));
    float step = width / float(folds);
    for (int i = 0; i < folds; ++i) {
        float x0 = -width / 2 + step * float(i), x1 = x0 + step;
        float z0 = (i % 2) ? 0.09f : 0.03f, z1 = (i % 2) ? 0.03f : 0.09f;
        Vec3 a = p.point({x0, bottom, z0}), b = p.point({x1, bottom, z1});
        Vec3 c = p.point({x1, top, z1}), d = p.point({x0, top, z0});
        Vec3 n = glm::cross(kUp, b - a);
        Face f{shade(color, (i % 2) ? 0.92f : 1.0f), 1, 0.08f};
        m.quad(a, b, c, d, n, f);
        m.quad(a, b, c, d, -n, f);
    }
    p.box({-width / 2 - 0.05f, top, 0.02f}, {width / 2 + 0.05f, top + 0.04f, 0.1f}, {iron, 1, 0});
}

void pottedPlant(MeshBuilder& m, Vec3 at, float height, uint32_t seed) {
    float pot = height * 0.35f, r = height * 0.3f;
    m.cylinder(at, r * 0.6f, r * 0.8f, pot, 10, Color::hex("#C98E6F"));
    m.cylinder(at + Vec3(0, pot - 0.04f, 0), r * 0.85f, r * 0.85f, 0.06f, 10, Color::hex("#B97D60"));
    Color leaf = unit(seed) < 0.5f ? Color::hex("#7DB85E") : Color::hex("#68A655");
    m.blob(at + Vec3(0, pot + (height - pot) * 0.45f, 0), {r * 1.1f, (height - pot) * 0.55f, r * 1.1f}, 0.35f,
           seed, leaf, 6, 9);
}

void ceilingLight(Sitework& w, Vec3 at, float yaw, float length) {
    Placer frame{w.painted, at, yaw}, panel{w.glow, at, yaw};
    float h = length / 2;
    frame.box({-h - 0.04f, -0.06f, -0.2f}, {h + 0.04f, 0, 0.2f}, {Color::hex("#E4E1DA"), 1, 0});
    Vec3 a = panel.point({-h, -0.065f, -0.16f}), b = panel.point({h, -0.065f, -0.16f});
    Vec3 c = panel.point({h, -0.065f, 0.16f}), d = panel.point({-h, -0.065f, 0.16f});
    w.glow.quad(a, b, c, d, -kUp, {Color::hex("#FFFDF4"), 1, 0});
}

}  // namespace tov::kit
