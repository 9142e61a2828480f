// Shapes beyond boxes: bars at a slope, flat discs and soft patches on the ground.
#include <cmath>

#include "content/kit/builder.h"

namespace tov::kit {

void MeshBuilder::beam(Vec3 a, Vec3 b, float width, Color color) {
    Vec3 along = normalized(b - a);
    // Crossing two parallel vectors gives zero, which leaves no direction to normalise, so a bar
    // steeper than 0.9 in Y takes its side from the right axis instead of up.
    Vec3 side = normalized(glm::cross(std::abs(along.y) > 0.9f ? kRight : kUp, along));
    Vec3 up = glm::cross(along, side);
    Vec3 s = side * (width / 2), u = up * (width / 2);
    // Zero darkening keeps a level bar's upright sides in the plain colour.
    Face f{color, 1, 0};
    const Vec3 corners[4] = {s + u, -s + u, -s - u, s - u};
    for (int i = 0; i < 4; ++i) {
        Vec3 p = corners[i], q = corners[(i + 1) % 4];
        // Adding neighbouring corners cancels the axis they differ in: (s + u) + (-s + u) = 2u, so
        // the first side faces along `up`. The two ends stay open.
        quad(a + p, a + q, b + q, b + p, normalized(p + q), f);
    }
}

void MeshBuilder::disc(Vec3 center, Vec3 n, float radius, int sides, Color color) {
    n = normalized(n);
    Vec3 u = normalized(glm::cross(std::abs(n.y) > 0.9f ? kRight : kUp, n)), v = glm::cross(n, u);
    uint32_t mid = add(center, n, color, {0.5f, 0.5f});
    std::vector<uint32_t> rim;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * kPi * float(i) / float(sides);
        Vec3 d = u * std::cos(a) + v * std::sin(a);
        rim.push_back(
            add(center + d * radius, n, color, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
    }
    for (int i = 0; i < sides; ++i) tri(mid, rim[size_t(i)], rim[size_t((i + 1) % sides)], n);
}

void MeshBuilder::softPatch(Vec3 center, Vec2 radii, float yaw, Color inner, Color outer, int sides) {
    Quat q = euler(0, yaw, 0);
    uint32_t mid = add(center, kUp, inner, {0.5f, 0.5f});
    std::vector<uint32_t> half, rim;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * kPi * float(i) / float(sides);
        // Scaled before it is turned, so the oval's own axes follow `yaw`.
        Vec3 d = q * Vec3(std::cos(a) * radii.x, 0, std::sin(a) * radii.y);
        // At 60% of the way out only 35% of the fade is done; the remaining 65% falls in the outer
        // 40%, keeping the middle dense.
        half.push_back(add(center + d * 0.6f, kUp, lerp(inner, outer, 0.35f), {0.5f, 0.5f}));
        rim.push_back(add(center + d, kUp, outer, {0.5f, 0.5f}));
    }
    for (int i = 0; i < sides; ++i) {
        size_t j = size_t((i + 1) % sides), k = size_t(i);
        tri(mid, half[k], half[j], kUp);
        tri(half[k], rim[k], rim[j], kUp);
        tri(half[k], rim[j], half[j], kUp);
    }
}

}  // namespace tov::kit
