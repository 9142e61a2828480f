#pragma once
// Vectors, rotations and the easing helpers that rules and engine share.
// Space: metres, left-handed, Y up, +Z forward. Euler angles are degrees, applied Z, X, Y;
// positive pitch looks down, positive yaw turns right.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace tov {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline const Quat kIdentity{1, 0, 0, 0};

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    /// From "#RRGGBB" or "#RRGGBBAA"; an unreadable text gives magenta, which is easy to spot.
    static Color hex(const std::string& text);
    Vec4 vec() const { return {r, g, b, a}; }
    Vec3 rgb() const { return {r, g, b}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};
Color lerp(const Color& a, const Color& b, float t);
/// The colour scaled toward black (factor < 1) or white (factor > 1), keeping its hue.
Color shade(const Color& c, float factor);

/// A rectangle in pixels or in units, from its lower left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    bool operator==(const Rect&) const = default;
};

/// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
/// Euler angles in degrees (each 0..360) that euler() turns back into the same rotation.
Vec3 eulerAngles(const Quat& q);
/// The rotation whose forward (+Z) points along `forward` with its up as close to `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat angleAxis(float degrees, Vec3 axis);
inline Vec3 forwardOf(const Quat& q) { return q * kForward; }
inline Vec3 rightOf(const Quat& q) { return q * kRight; }
inline Vec3 upOf(const Quat& q) { return q * kUp; }
/// Yaw in degrees of a horizontal heading, 0 along +Z, 90 along +X.
inline float yawOf(Vec3 dir) { return std::atan2(dir.x, dir.z) * kRad2Deg; }

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
/// The signed difference from `current` to `target`, reduced to -180..180 degrees.
float deltaAngle(float current, float target);
/// Critically damped approach to `target`; `velocity` carries the state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = INFINITY);
/// As smoothDamp, along the shorter way round the circle.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = INFINITY);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt);
/// Smooth 0..1 ramp with zero slope at both ends.
inline float smoothStep(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}
inline float length(Vec3 v) { return glm::length(v); }
inline float distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
/// The vector scaled to length 1, or zero when it is too short to have a direction.
inline Vec3 normalized(Vec3 v) {
    float l = glm::length(v);
    return l > kEpsilon ? v / l : Vec3{0};
}
/// Angle in degrees between two directions (0..180).
float angleBetween(Vec3 a, Vec3 b);
Mat4 trs(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace tov
