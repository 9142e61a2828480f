// Things on walls that say something: clocks, posters, notice boards and name boards.
#include <algorithm>
#include <cmath>

#include "content/kit/furniture.h"
#include "content/kit/furniture_util.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene.h"

namespace tov::kit {

using namespace palette;
using detail::bright;
using detail::unit;

void wallClock(Sitework& w, Vec3 at, float yaw, float r, bool hourHand) {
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
    if (hourHand) p.box({0, -0.012f, 0.05f}, {r * 0.55f, 0.012f, 0.06f}, hand);
}

Object& clockHourHand(Scene& scene, Object& clock, float r) {
    MeshBuilder m;
    // A little broader than the minute hand, so the two read apart from across a room.
    m.box({-0.016f, -0.02f, 0.05f}, {0.016f, r * 0.55f, 0.062f}, Face{ink, 1, 0});
    Object& o = scene.create("Hour hand", &clock);
    auto& renderer = o.add<MeshRenderer>();
    renderer.mesh = m.build("Hour hand");
    renderer.materials = {std::make_shared<Material>("Hour hand")};
    return o;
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

void nameBoard(Sitework& w, Vec3 at, float yaw, float width, float height, const std::string& text) {
    Placer frame{w.painted, at, yaw}, plate{w.glow, at, yaw};
    float hw = width / 2, hh = height / 2;
    frame.box({-hw - 0.05f, -hh - 0.05f, -0.06f}, {hw + 0.05f, hh + 0.05f, 0}, {Color::hex("#8A6A4F"), 1, 0});
    plate.box({-hw, -hh, 0}, {hw, hh, 0.01f}, {Color::hex("#FFF8EC"), 1, 0});
    if (!text.empty()) {
        // Letters as tall as the plate allows, but never so tall that the words run off its ends:
        // a letter of the heading face is about 0.62 of its height wide.
        float letters = 0;
        for (unsigned char ch : text) letters += (ch & 0xC0) != 0x80;  // one per character, not per byte
        float fit = width * 0.9f / (0.62f * std::max(1.0f, letters));
        w.signs.push_back(
            {at + euler(0, yaw, 0) * Vec3(0, 0, 0.015f), yaw, std::min(height * 0.55f, fit), text});
        return;
    }
    // Without words: each letter a few strokes across and down, the same every time for the board.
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

}  // namespace tov::kit
