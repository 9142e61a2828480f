/*
 * Builds colours, rotations and transforms, and moves values toward targets step by step. Angles
 * are taken and returned in degrees and become radians just where the trigonometry needs them.
 * euler() and eulerAngles() rely on the same Z, X, Y order, so a change to one needs the matching
 * change in the other. Nothing is remembered here between calls: smoothDamp() keeps its speed in
 * the caller's velocity, which has to be handed back on the next step.
 */
#include "platform/math/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tov {

Color Color::hex(const std::string& text) {
    std::string s = text.starts_with('#') ? text.substr(1) : text;
    if (s.size() != 6 && s.size() != 8) return {1, 0, 1, 1};
    // Reads two hex digits starting at i: "80" gives 8 * 16 + 0 = 128, or about 0.502. A character
    // that is no hex digit gives -1, which no valid channel can be, and the check below turns that
    // into magenta.
    auto channel = [&](size_t i) -> float {
        unsigned v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char c = s[k];
            v *= 16;
            if (c >= '0' && c <= '9')
                v += unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v += unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v += unsigned(c - 'A' + 10);
            else
                return -1;
        }
        return float(v) / 255.0f;
    };
    Color c{channel(0), channel(2), channel(4), s.size() == 8 ? channel(6) : 1.0f};
    if (c.r < 0 || c.g < 0 || c.b < 0 || c.a < 0) return {1, 0, 1, 1};
    return c;
}

Color lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color shade(const Color& c, float f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    // The excess over 1 is the share of the way to white: 1.5 goes half way, and 2 or more gives
    // white. Alpha stays as it was.
    float t = std::min(f - 1, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// The axis may have any length except zero, which cannot be normalised.
Quat angleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)); }

Quat euler(Vec3 d) {
    // Z first, then X, then Y: q = qy * qx * qz.
    return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

static float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // An angle a hair below zero would otherwise come out as nearly 360: -0.0001 becomes 359.9999
    // and then 0.
    if (a >= 359.9995f) a = 0;
    return a;
}

Vec3 eulerAngles(const Quat& qin) {
    // Inverse of euler(): rotation matrix R = Ry * Rx * Rz.
    Mat3 m = glm::mat3_cast(glm::normalize(qin));
    // m[col][row]. Row 1, column 2 holds -sin(x).
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis and only
        // their combination can be recovered, so roll is set to 0.
        z = 0;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = normalized(forward);
    if (glm::length(f) < kEpsilon) return kIdentity;
    Vec3 r = glm::cross(up, f);
    // Here up and forward are parallel and their cross product has no direction. With -Z in place
    // of up, looking straight up gives +X as right.
    if (glm::length(r) < kEpsilon) r = glm::cross(Vec3{0, 0, -1}, f);  // looking straight up or down
    if (glm::length(r) < kEpsilon) r = kRight;
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshooting and lands exactly: from 0.9 toward 1 by 0.3
    // gives 1.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float l = glm::length(d);
    if (l <= maxDelta || l < kEpsilon) return target;
    return current + d / l * maxDelta;
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the difference is -340, which becomes 20, the short way round.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // Leaves velocity untouched, and keeps the division by dt below from dividing by zero.
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance still to cover is what limits the speed to about maxSpeed.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step passed the target, so it stops there and velocity becomes 0.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = (out - original) / dt;
    }
    return out;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed) {
    // The target is moved next to current, so the result may leave 0..360: from 350 toward 10 it
    // heads for 370.
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, dt, maxSpeed);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

float angleBetween(Vec3 a, Vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < kEpsilon || lb < kEpsilon) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

Mat4 trs(Vec3 p, const Quat& r, Vec3 s) {
    Mat4 m = glm::mat4_cast(r);
    // Scaling the rotation's columns applies scale first, then rotation, then the translation set
    // below.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(p, 1);
    return m;
}

}  // namespace tov
