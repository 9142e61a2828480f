// Blood on the face after a kill, drawn flat and stylised: splashes of crimson with ragged edges,
// a scatter of drops flung outward, and drips running down the cheek. Placed by a fixed sequence
// so every bloody face is spattered the same way.
#include <fmt/format.h>

#include <vector>

#include "content/kit/face_eyes.h"

namespace tov::kit {
namespace {

/// A repeatable sequence of numbers in 0..1 (the picture must not change from run to run).
struct Scatter {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / 16777216.0f;
    }
};

constexpr const char* kDeep = "#8C0F1F";
constexpr const char* kBright = "#B8162C";

/// A splash at (x, y) of radius `r`: a ragged blob with spikes, drops thrown along `angle` (degrees,
/// 0 toward +x, 90 down) and `drips` running down from its lower edge.
std::string splash(Scatter& rng, float x, float y, float r, float angle, int drops, int drips) {
    std::string d;
    const int points = 22;
    for (int i = 0; i < points; ++i) {
        float a = float(i) / points * 2 * kPi,
              spike = i % 3 == 0 ? 1.25f + 0.5f * rng.next() : 0.8f + 0.25f * rng.next();
        d += fmt::format("{}{:.2f} {:.2f} ", i ? "L" : "M", x + std::cos(a) * r * spike,
                         y + std::sin(a) * r * spike * 0.85f);
    }
    std::string out = fmt::format(R"s(<path d="{}Z" fill="{}"/>)s", d, kDeep);
    out += fmt::format(R"s(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)s", x - r * 0.15f,
                       y - r * 0.15f, r * 0.55f, r * 0.45f, kBright);
    for (int i = 0; i < drops; ++i) {
        float a = (angle + (rng.next() - 0.5f) * 80) * kDeg2Rad, dist = r * (1.6f + 2.2f * rng.next());
        float size = r * (0.12f + 0.22f * rng.next()) * (1.4f - dist / (r * 4));
        out += fmt::format(
            R"s(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" transform="rotate({} {} {})"/>)s",
            x + std::cos(a) * dist, y + std::sin(a) * dist, size * 1.6f, size, i % 2 ? kDeep : kBright,
            a / kDeg2Rad, x + std::cos(a) * dist, y + std::sin(a) * dist);
    }
    for (int i = 0; i < drips; ++i) {
        float dx = x + (rng.next() - 0.5f) * r, top = y + r * 0.5f, len = r * (0.9f + 1.2f * rng.next()),
              w = r * 0.16f;
        out += fmt::format(
            R"s(<path d="M {0} {1} L {0} {2} Q {0} {3} {4} {3} Q {5} {3} {5} {2} L {5} {1} Z" fill="{6}"/>)s",
            dx - w, top, top + len, top + len + w * 1.6f, dx, dx + w, kDeep);
    }
    return out;
}

}  // namespace

std::string bloodSvg() {
    Scatter rng{20260101u};
    // A heavy splash on one cheek, a lighter one across the other brow, fine drops between.
    std::string out = splash(rng, 176, 150, 9, -30, 9, 2);
    out += splash(rng, 92, 84, 5.5f, 200, 7, 0);
    out += splash(rng, 150, 186, 3.5f, 20, 4, 1);
    out += splash(rng, 112, 168, 4, 160, 5, 1);
    for (int i = 0; i < 10; ++i)
        out += fmt::format(R"s(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)s", 110 + 80 * rng.next(),
                           100 + 60 * rng.next(), 0.6f + 1.3f * rng.next(), i % 2 ? kDeep : kBright);
    return out;
}

}  // namespace tov::kit
