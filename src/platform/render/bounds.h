#pragma once
// Axis-aligned boxes in metres: what culling, levels of detail and shadow fitting measure.

#include <limits>

#include "platform/math/math.h"

namespace tov {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};

    Bounds() = default;
    Bounds(Vec3 lo, Vec3 hi) : min(lo), max(hi) {}
    static Bounds around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    /// False for the empty box that nothing has been added to yet.
    bool valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void add(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void add(const Bounds& b) {
        if (!b.valid()) return;
        add(b.min);
        add(b.max);
    }
    void expand(float by) {
        min -= Vec3(by);
        max += Vec3(by);
    }
    bool contains(Vec3 p) const {
        return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThanEqual(p, max));
    }
    bool intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
    }
    /// The box around this one carried by a transform (rotations make it grow).
    Bounds transformed(const Mat4& m) const {
        if (!valid()) return *this;
        Bounds out;
        for (int i = 0; i < 8; ++i)
            out.add(Vec3(m * Vec4(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z, 1)));
        return out;
    }
};

}  // namespace tov
