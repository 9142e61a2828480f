#include "content/kit/motions_table.h"

#include <algorithm>
#include <cmath>

namespace tov::kit {
namespace {

bool isLeft(int b) { return (b >= LShoulder && b <= LFingers) || (b >= LUpperLeg && b <= LToe); }
bool isRight(int b) { return (b >= RShoulder && b <= RFingers) || (b >= RUpperLeg && b <= RToe); }
/// The same bone on the other side (itself in the middle).
int other(int b) {
    if (isLeft(b)) return b + (b >= LUpperLeg ? RUpperLeg - LUpperLeg : RShoulder - LShoulder);
    if (isRight(b)) return b - (b >= RUpperLeg ? RUpperLeg - LUpperLeg : RShoulder - LShoulder);
    return b;
}
/// A turn seen in a mirror across the figure's middle.
Turn flip(Turn t) { return {t.x, -t.y, -t.z}; }
Vec3 flipX(Vec3 v) { return {-v.x, v.y, v.z}; }
int limb(Side s, Bone rightBone) { return s == kRight ? int(rightBone) : other(rightBone); }

/// Degrees `q` turns about `axis`, signed.
float twistOf(Quat q, Vec3 axis) {
    float along = glm::dot(Vec3{q.x, q.y, q.z}, axis);
    float a = glm::degrees(2 * std::atan2(along, q.w));
    return a > 180 ? a - 360 : a < -180 ? a + 360 : a;
}

}  // namespace

Pose Pose::set(Bone b, Turn t) const {
    Pose p = *this;
    p.turn[size_t(b)] = isLeft(b) ? flip(t) : t;
    return p;
}

Pose Pose::add(Bone b, Turn t) const {
    Pose p = *this;
    p.turn[size_t(b)] += isLeft(b) ? flip(t) : t;
    return p;
}

Pose Pose::arm(Side s, Turn upper, float bend, Turn hand, float fingers) const {
    return set(Bone(limb(s, RUpperArm)), upper)
        .set(Bone(limb(s, RLowerArm)), {-bend, 0, 0})
        .set(Bone(limb(s, RHand)), hand)
        .curl(s, fingers);
}

Pose Pose::arms(Turn upper, float bend, Turn hand, float fingers) const {
    return arm(kLeft, upper, bend, hand, fingers).arm(kRight, upper, bend, hand, fingers);
}

Pose Pose::curl(Side s, float degrees) const { return set(Bone(limb(s, RFingers)), {0, 0, -degrees}); }

Pose Pose::aim(Side s, Vec3 along, Vec3 edge) const {
    // The grip frame's +Z runs along the held thing and its -Y toward the edge (weapons.h). The hand
    // keeps its turn relative to the forearm, so the turn wanted is the forearm's undone; what of it
    // rolls about the arm's length the forearm takes, and the wrist only what is left, each within
    // what a joint bears without wringing.
    constexpr float kMostRoll = 40;  // degrees
    int lower = limb(s, RLowerArm), hand = limb(s, RHand);
    Vec3 axis = normalized(restAt(Bone(hand)) - restAt(Bone(lower)));
    Pose p = *this;
    Quat want = lookRotation(normalized(along), -normalized(edge));
    for (int pass = 0; pass < 2; ++pass) {
        Quat fore = placeOf(solve(p), lower).turn;
        Quat local = glm::normalize(glm::inverse(fore) * want);
        float roll = twistOf(local, axis);
        float before = p.foreTwist[size_t(s)];
        p.foreTwist[size_t(s)] = std::clamp(before + roll, -kMostRoll, kMostRoll);
        local = glm::normalize(glm::angleAxis(glm::radians(before - p.foreTwist[size_t(s)]), axis) * local);
        float left = twistOf(local, axis);
        float kept = std::clamp(left, -kMostRoll, kMostRoll);
        local = glm::normalize(glm::angleAxis(glm::radians(kept - left), axis) * local);
        p.turn[size_t(hand)] = eulerAngles(local);
    }
    return p;
}

Pose Pose::lean(Turn t) const { return set(Spine, t * 0.6f).set(Chest, t * 0.4f); }

Pose Pose::look(float pitch, float yaw, float roll) const {
    Turn t{pitch, yaw, roll};
    return set(Neck, t * 0.4f).set(Head, t * 0.6f);
}

Pose Pose::hipsAt(Vec3 offset, Turn t) const {
    Pose p = set(Hips, t);
    p.hips = offset;
    return p;
}

Pose Pose::feet(Vec3 left, Vec3 right, float leftPitch, float rightPitch) const {
    Pose p = *this;
    p.ankle = {left, right};
    p.footPitch = {leftPitch, rightPitch};
    p.planted = {true, true};
    return p;
}

Pose Pose::reach(Side s, Vec3 at, Vec3 elbowDir) const {
    Pose p = *this;
    p.wrist[size_t(s)] = at;
    if (glm::length(elbowDir) > 0) p.elbow[size_t(s)] = elbowDir;
    return p;
}

Pose Pose::freeLeg(Side s, Turn upper, float knee, float foot) const {
    Pose p = set(Bone(limb(s, RUpperLeg)), upper)
                 .set(Bone(limb(s, RLowerLeg)), {knee, 0, 0})
                 .set(Bone(limb(s, RFoot)), {foot, 0, 0});
    p.planted[size_t(s)] = false;
    return p;
}

Pose Pose::mirrored() const {
    Pose p = *this;
    for (int b = 0; b < BoneCount; ++b) p.turn[size_t(b)] = flip(turn[size_t(other(b))]);
    p.hips = flipX(hips);
    for (int s = 0; s < 2; ++s) {
        size_t o = size_t(1 - s);
        p.ankle[size_t(s)] = flipX(ankle[o]);
        p.footPitch[size_t(s)] = footPitch[o];
        p.planted[size_t(s)] = planted[o];
        p.wrist[size_t(s)] = wrist[o] ? std::optional<Vec3>(flipX(*wrist[o])) : std::nullopt;
        p.elbow[size_t(s)] = flipX(elbow[o]);
        p.foreTwist[size_t(s)] = -foreTwist[o];
    }
    return p;
}

Pose Pose::whole(Turn t, Vec3 offset) const {
    Pose p = *this;
    p.turn[Hips] = eulerAngles(euler(t) * euler(turn[Hips]));
    p.hips += offset;
    return p;
}

Pose stand() {
    return Pose{}
        .hipsAt({-0.01f, -0.005f, 0}, {0, 2, -2})
        .set(Spine, {0, -1, 1})
        .set(Chest, {0, 0, 0.6f})
        .look(0, 0, -2)
        .arms({-2, 0, 6}, 12, {-3, 0, 2}, 22);
}

namespace {

void reachLegs(KeyPose& k, const std::array<Vec3, 2>& ankle, const std::array<float, 2>& pitch,
               const std::array<bool, 2>& planted) {
    for (int s = 0; s < 2; ++s)
        if (planted[size_t(s)])
            reachLeg(k, s == 0 ? LUpperLeg : RUpperLeg, ankle[size_t(s)], pitch[size_t(s)]);
}

void reachArms(KeyPose& k, const std::array<std::optional<Vec3>, 2>& wrist, const std::array<Vec3, 2>& elbow,
               const std::array<float, 2>& twist) {
    for (int s = 0; s < 2; ++s)
        if (wrist[size_t(s)])
            reachArm(k, s == 0 ? LUpperArm : RUpperArm, *wrist[size_t(s)], elbow[size_t(s)],
                     twist[size_t(s)]);
}

}  // namespace

KeyPose solve(const Pose& p) {
    KeyPose k;
    for (int b = 0; b < BoneCount; ++b)
        k.rotation[size_t(b)] = turn(p.turn[size_t(b)].x, p.turn[size_t(b)].y, p.turn[size_t(b)].z);
    k.hips = p.hips;
    reachLegs(k, p.ankle, p.footPitch, p.planted);
    reachArms(k, p.wrist, p.elbow, p.foreTwist);
    return k;
}

KeyPose between(const Pose& a, const Pose& b, float t) {
    KeyPose ka = solve(a), kb = solve(b), k;
    for (int i = 0; i < BoneCount; ++i)
        k.rotation[size_t(i)] = glm::normalize(glm::slerp(ka.rotation[size_t(i)], kb.rotation[size_t(i)], t));
    k.hips = glm::mix(a.hips, b.hips, t);
    std::array<Vec3, 2> ankle, elbow;
    std::array<float, 2> pitch, twist;
    std::array<bool, 2> planted;
    std::array<std::optional<Vec3>, 2> wrist;
    for (size_t s = 0; s < 2; ++s) {
        planted[s] = a.planted[s] && b.planted[s];
        ankle[s] = glm::mix(a.ankle[s], b.ankle[s], t);
        pitch[s] = glm::mix(a.footPitch[s], b.footPitch[s], t);
        // A foot planted in both poses but in two places steps there: it leaves the floor before
        // it moves over it and is set down after, rather than skating.
        Vec3 d = b.ankle[s] - a.ankle[s];
        float over = glm::length(Vec2{d.x, d.z});
        if (planted[s] && over > 0.02f) {
            // Over the floor only once it is up, and down onto it from above.
            float u = std::clamp(t, 0.0f, 1.0f), w = std::clamp((u - 0.12f) / 0.7f, 0.0f, 1.0f);
            float across = w * w * (3 - 2 * w);
            ankle[s] = a.ankle[s] + Vec3{d.x * across, d.y * u, d.z * across};
            ankle[s].y += std::clamp(0.5f * over, 0.03f, 0.1f) * std::sin(kPi * u);
            pitch[s] += 12 * std::sin(kPi * u);  // the toe hangs as the foot comes up
        }
        if (a.wrist[s] && b.wrist[s]) wrist[s] = glm::mix(*a.wrist[s], *b.wrist[s], t);
        elbow[s] = glm::mix(a.elbow[s], b.elbow[s], t);
        twist[s] = glm::mix(a.foreTwist[s], b.foreTwist[s], t);
    }
    reachLegs(k, ankle, pitch, planted);
    reachArms(k, wrist, elbow, twist);
    return k;
}

}  // namespace tov::kit
