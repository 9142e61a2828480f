// Sampling a table of key poses into a clip, with breathing and a shift of weight laid over it.
#include "content/kit/motions_table.h"

namespace tov::kit {
namespace {

constexpr float kBreathSeconds = 3.2f;  // one breath at rest
constexpr float kShiftSeconds = 6.0f;   // one shift of weight, left and back

/// Whole cycles in a loop of `length`, so that the end meets the start; free otherwise.
float cycles(const Motion& m, float period) {
    if (!m.loop) return m.length / period;
    return std::max(1.0f, std::round(m.length / period));
}

/// Breathing and weight shift at `seconds`: the chest lifts, the hips move over one foot.
Pose overlay(const Motion& m, Pose p, float seconds) {
    float u = seconds / std::max(m.length, 1e-3f);
    float breath = 0.5f - 0.5f * std::cos(2 * kPi * cycles(m, kBreathSeconds) * u);
    float weight = std::sin(2 * kPi * cycles(m, kShiftSeconds) * u);
    p.turn[Chest].x -= m.breath * breath;
    p.turn[Neck].x += 0.4f * m.breath * breath;
    p.turn[LShoulder].z += 0.8f * m.breath * breath;
    p.turn[RShoulder].z -= 0.8f * m.breath * breath;
    p.hips.x += m.shift * weight;
    p.turn[Hips].z -= 120 * m.shift * weight;
    p.turn[Spine].z += 60 * m.shift * weight;
    return p;
}

/// A hand that would go into the floor is laid on it instead, the arm bending in its own plane to
/// reach it: a falling body catches itself on its hands rather than being held up by them.
void handsOnFloor(KeyPose& k) {
    for (int upper : {int(LUpperArm), int(RUpperArm)}) {
        Vec3 hand = placeOf(k, upper + 2).at, fingers = placeOf(k, upper + 3).at;
        float need = std::max({0.03f - hand.y, 0.015f - fingers.y, 0.0f});
        if (need <= 0) continue;
        Vec3 shoulder = placeOf(k, upper).at, elbow = placeOf(k, upper + 1).at;
        Vec3 pole = elbow - 0.5f * (shoulder + hand);
        if (length(pole) < 1e-4f) pole = Vec3{upper == LUpperArm ? -1.0f : 1.0f, 0, 0};
        reachArm(k, upper, hand + Vec3{0, need, 0}, normalize(pole));
    }
}

/// Turns `bone` about its own pitch a few degrees at a time, whichever way raises `probe`, until
/// `probe` is `clear` metres over the floor or turning no longer helps.
void unbury(KeyPose& k, int bone, int probe, float clear) {
    for (int i = 0; i < 18; ++i) {
        float y = placeOf(k, probe).at.y;
        if (y >= clear) return;
        KeyPose up = k, down = k;
        up.rotation[size_t(bone)] = k.rotation[size_t(bone)] * turn(5);
        down.rotation[size_t(bone)] = k.rotation[size_t(bone)] * turn(-5);
        float yUp = placeOf(up, probe).at.y, yDown = placeOf(down, probe).at.y;
        if (std::max(yUp, yDown) <= y) return;
        k = yUp > yDown ? up : down;
    }
}

/// Feet that would go into the floor as the legs fold under a falling body: the toes turn up and
/// the knees fold until they clear it, rather than the whole body being lifted off the ground.
void feetOnFloor(KeyPose& k) {
    for (int upper : {int(LUpperLeg), int(RUpperLeg)}) {
        unbury(k, upper + 1, upper + 2, 0.035f);  // the knee folds, lifting the ankle
        unbury(k, upper + 2, upper + 3, 0.005f);  // the foot turns, lifting the toe
    }
}

/// Raises the pose where a bone would be closer to the floor than the surface round it: while a
/// figure falls from her knees to lying, legs and hips turning together would swing through it.
KeyPose aboveFloor(KeyPose k) {
    handsOnFloor(k);
    feetOnFloor(k);
    struct Clearance {
        Bone bone;
        float metres;
    };
    static const Clearance bones[] = {
        {LToe, 0.005f},      {RToe, 0.005f},  {LFoot, 0.035f}, {RFoot, 0.035f},    {LLowerLeg, 0.045f},
        {RLowerLeg, 0.045f}, {LHand, 0.025f}, {RHand, 0.025f}, {LFingers, 0.01f},  {RFingers, 0.01f},
        {Head, 0.09f},       {Chest, 0.08f},  {Hips, 0.08f},   {LUpperArm, 0.04f}, {RUpperArm, 0.04f}};
    float lift = 0;
    for (const Clearance& c : bones) lift = std::max(lift, c.metres - placeOf(k, c.bone).at.y);
    k.hips.y += lift;
    return k;
}

}  // namespace

KeyPose poseAt(const Motion& m, float seconds) {
    const auto& keys = m.keys;
    if (keys.empty()) return aboveFloor(solve(overlay(m, stand(), seconds)));
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= seconds) ++i;
    if (i + 1 >= keys.size() || seconds <= keys[i].time)
        return aboveFloor(solve(overlay(m, keys[i].pose, seconds)));
    const Key &a = keys[i], &b = keys[i + 1];
    float u = (seconds - a.time) / std::max(b.time - a.time, 1e-4f);
    float t = a.ease == Ease::Cubic ? smoothStep(u) : easeFraction(a.ease, u);
    return aboveFloor(between(overlay(m, a.pose, seconds), overlay(m, b.pose, seconds), t));
}

ClipRef makeClip(const Motion& m) {
    auto clip = std::make_shared<Clip>(m.name, m.length, m.loop);
    int samples = std::max(2, int(std::ceil(m.length * m.rate)));
    for (int i = 0; i <= samples; ++i) {
        float s = m.length * float(i) / float(samples);
        keyPose(*clip, s, poseAt(m, s), Ease::Linear);
    }
    for (const auto& [time, name] : m.events) clip->event(time, name);
    // Sampled at the table's rate, a bone the motion leaves still repeats one key; held for the run.
    clip->compact();
    return clip;
}

}  // namespace tov::kit
