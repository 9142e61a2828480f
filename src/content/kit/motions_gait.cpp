#include "content/kit/motions_gait.h"

#include "content/kit/motions.h"

namespace tov::kit {
namespace {

constexpr float kAnkleHeight = 0.075f;  // metres: the ankle bone above a flat sole
constexpr float kStrikePitch = -10;     // degrees: the toe up as the heel lands
constexpr float kTwoPi = 2 * kPi;

/// The toe's offset from the ankle with the foot flat.
Vec3 toeOffset() { return restAt(LToe) - restAt(LFoot); }

float wave(float t, float peakAt) { return std::cos(kTwoPi * (t - peakAt)); }

}  // namespace

Vec3 gaitAnkle(const Gait& g, float t, bool& planted, float& pitch, float& toePitch) {
    float ph = t - std::floor(t);
    float travel = g.speed * g.period;  // metres the ground slides back in one cycle
    auto flatAt = [&](float p) { return Vec3{0, kAnkleHeight, g.ahead - travel * p}; };
    float rollPitch = 32;
    auto rolled = [&](float p, float s) {
        // On the toe: the toe stays on the ground where the flat foot put it, the heel rises.
        Vec3 toe = flatAt(p) + toeOffset();
        float pp = rollPitch * smoothStep(s);
        return std::pair{toe - turn(pp) * toeOffset(), pp};
    };
    planted = ph < g.contact;
    toePitch = 0;
    if (planted) {
        pitch = kStrikePitch * (1 - smoothStep(ph / 0.08f));
        return flatAt(ph);
    }
    if (ph < g.roll) {
        auto [ankle, pp] = rolled(ph, (ph - g.contact) / (g.roll - g.contact));
        pitch = pp;
        toePitch = -pp;
        return ankle;
    }
    // The swing: from the toe's lift-off forward to the next strike, raised in an arc.
    float s = (ph - g.roll) / (1 - g.roll);
    auto [from, fromPitch] = rolled(g.roll, 1);
    Vec3 to = flatAt(0);
    float along = 0.5f - 0.5f * std::cos(kPi * s);
    Vec3 ankle = glm::mix(from, to, along);
    // The heel folds up behind early in the swing, the knee already coming through: it is carried
    // up more than back, so the trailing knee stays well off the ground.
    float fold = std::sin(kPi * std::min(1.0f, s * 1.6f));
    ankle.y += g.lift * std::sin(kPi * s) + g.kick * fold * fold;
    ankle.z -= g.kick * 0.25f * fold;
    pitch = glm::mix(fromPitch, kStrikePitch, smoothStep(s));
    toePitch = -fromPitch * (1 - smoothStep(s * 2));
    return ankle;
}

namespace {

/// Hips, spine and head: sway over the standing foot, the pelvis turning with the stride and the
/// chest turning against it, the head kept level and looking ahead.
void bodyPose(const Gait& g, float t, KeyPose& pose) {
    float mid = g.contact / 2;    // the left foot's mid-stance
    float onLeft = wave(t, mid);  // 1 while the weight is on the left foot, -1 on the right
    pose.hips = {-g.sway * onLeft, -g.drop + g.bob * wave(2 * t, 2 * mid), 0};
    float twist = g.hipTwist * wave(t, 0);  // the left hip comes forward with the left foot
    pose.rotation[Hips] = turn(g.hipPitch, twist, -g.hipRoll * onLeft);
    pose.rotation[Spine] = turn(g.lean * 0.6f, -twist * 0.5f, g.hipRoll * 0.5f * onLeft);
    pose.rotation[Chest] = turn(g.lean * 0.4f, -twist * 1.1f, g.hipRoll * 0.3f * onLeft);
    pose.rotation[Neck] = turn(-g.lean * 0.4f, twist * 0.3f, 0);
    pose.rotation[Head] = turn(-g.lean * 0.5f + g.headPitch, twist * 0.3f, -g.hipRoll * 0.3f * onLeft);
}

/// One side's leg, reaching for where its foot must be, and arm, swinging against the leg.
void sidePose(const Gait& g, float t, bool left, KeyPose& pose) {
    float sign = left ? -1.0f : 1.0f, shift = left ? 0.0f : 0.5f;
    int upper = left ? LUpperLeg : RUpperLeg;
    bool planted;
    float pitch, toePitch;
    Vec3 ankle = gaitAnkle(g, t - shift, planted, pitch, toePitch);
    ankle.x = sign * g.width;
    reachLeg(pose, upper, ankle, pitch);
    pose.rotation[size_t(upper + 3)] = turn(toePitch);
    // The arm swings forward as the other foot does; the forearm follows late.
    int arm = left ? LUpperArm : RUpperArm;
    float swing = g.armSwing * wave(t, shift), late = wave(t - g.lag, shift);
    pose.rotation[size_t(arm - 1)] = turn(swing * 0.1f, 0, 0);
    pose.rotation[size_t(arm)] = turn(swing - g.armForward, 0, sign * g.armOut);
    pose.rotation[size_t(arm + 1)] = turn(-g.elbow - g.elbowSwing * 0.5f * (1 - late), 0, 0);
    pose.rotation[size_t(arm + 2)] = turn(4 * late, 0, sign * 2);
    pose.rotation[size_t(arm + 3)] = turn(0, 0, -sign * g.curl);
}

}  // namespace

KeyPose gaitPose(const Gait& g, float t) {
    KeyPose pose;
    bodyPose(g, t, pose);  // first: the legs reach from where the hips are
    sidePose(g, t, true, pose);
    sidePose(g, t, false, pose);
    return pose;
}

ClipRef gaitClip(const Gait& g) {
    auto clip = std::make_shared<Clip>(g.name, g.period, true);
    for (int i = 0; i <= g.keys; ++i) {
        float t = float(i) / float(g.keys);
        keyPose(*clip, t * g.period, gaitPose(g, t), Ease::Linear);
    }
    clip->event(0, kFootfallEvent);
    clip->event(g.period / 2, kFootfallEvent);
    return clip;
}

}  // namespace tov::kit
