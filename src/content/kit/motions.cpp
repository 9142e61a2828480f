#include "content/kit/motions.h"

#include "content/kit/figure.h"
#include "content/kit/motions_gait.h"

namespace tov::kit {
namespace {

/// Standing or crouching still: breathing, and the weight moving slowly from foot to foot.
struct Stance {
    std::string name;
    float period = 4;  ///< seconds of one loop: two breaths and one shift of weight
    float drop = 0, lean = 0, headPitch = 0, hipPitch = 0;
    Vec3 leftFoot{-0.085f, 0.075f, 0.01f}, rightFoot{0.09f, 0.075f, -0.025f};
    float shift = 0.014f;  ///< metres the hips move over each foot
    float breath = 1.6f;   ///< degrees the chest lifts
    float armForward = 0, elbow = 12, curl = 22;
};

KeyPose stancePose(const Stance& s, float t) {
    KeyPose pose;
    // Weight on the left for the first half, the right for the second, eased between.
    float weight = std::cos(2 * kPi * t);
    float breath = 0.5f - 0.5f * std::cos(4 * kPi * t);  // in, out, twice a loop
    pose.hips = {-s.shift * weight, -s.drop - 0.004f * std::abs(weight), 0.004f * std::sin(2 * kPi * t)};
    pose.rotation[Hips] = turn(s.hipPitch, 2 * weight, -2.2f * weight);
    pose.rotation[Spine] = turn(s.lean * 0.6f, -1.2f * weight, 1.4f * weight);
    pose.rotation[Chest] = turn(s.lean * 0.4f - s.breath * breath, 0, 0.8f * weight);
    pose.rotation[Neck] = turn(-s.lean * 0.4f + 0.6f * breath, 0, 0);
    pose.rotation[Head] =
        turn(-s.lean * 0.5f + s.headPitch, 3 * std::sin(2 * kPi * t + 0.6f), -2.5f * weight);
    reachLeg(pose, LUpperLeg, s.leftFoot, 0);
    reachLeg(pose, RUpperLeg, s.rightFoot, 0);
    for (int side = 0; side < 2; ++side) {
        float sign = side == 0 ? -1.0f : 1.0f;
        int arm = side == 0 ? LUpperArm : RUpperArm;
        pose.rotation[size_t(arm - 1)] = turn(0, 0, -sign * 1.5f * breath);
        pose.rotation[size_t(arm)] = turn(-s.armForward - 2 + breath, 0, sign * (6 + breath));
        pose.rotation[size_t(arm + 1)] = turn(-s.elbow - 2 * breath, 0, 0);
        pose.rotation[size_t(arm + 2)] = turn(-3, 0, sign * 2);
        pose.rotation[size_t(arm + 3)] = turn(0, 0, -sign * s.curl);
    }
    return pose;
}

/// Shuts and opens the eyes quickly at each of `times` (seconds): a tenth of a second down, a
/// little longer back up.
void addBlinks(Clip& clip, std::initializer_list<float> times) {
    FloatTrack& lids = clip.curve("Body", kBlinkProperty);
    lids.key(0, 0);
    for (float t : times)
        lids.key(t, 0, Ease::In).key(t + 0.07f, 1, Ease::Step).key(t + 0.1f, 1, Ease::Out).key(t + 0.22f, 0);
}

ClipRef stanceClip(const Stance& s) {
    auto clip = std::make_shared<Clip>(s.name, s.period, true);
    const int keys = 16;
    for (int i = 0; i <= keys; ++i) {
        float t = float(i) / keys;
        keyPose(*clip, t * s.period, stancePose(s, t), Ease::Linear);
    }
    addBlinks(*clip, {s.period * 0.3f, s.period * 0.82f});
    return clip;
}

Stance idleStance() {
    Stance s;
    s.name = "Idle";
    return s;
}

Stance crouchStance() {
    Stance s;
    s.name = "CrouchIdle";
    s.period = 3;
    s.drop = 0.27f;
    s.lean = 22;
    s.hipPitch = 16;
    s.headPitch = -26;
    s.leftFoot = {-0.11f, 0.075f, 0.07f};
    s.rightFoot = {0.11f, 0.075f, -0.09f};
    s.shift = 0.01f;
    s.breath = 1.2f;
    s.armForward = 26;
    s.elbow = 42;
    s.curl = 30;
    return s;
}

}  // namespace

const Motions& motions() {
    static const Motions m{stanceClip(idleStance()), gaitClip(walkGait()), gaitClip(runGait()),
                           stanceClip(crouchStance()), gaitClip(sneakGait())};
    return m;
}

}  // namespace tov::kit
