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

/// Raises the pose where a bone would be closer to the floor than the surface round it: while a
/// figure falls from her knees to lying, legs and hips turning together would swing through it.
KeyPose aboveFloor(KeyPose k) {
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
    return clip;
}

}  // namespace tov::kit
