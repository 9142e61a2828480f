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

Gait runGaitBase();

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
    ankle.y += g.lift * std::sin(kPi * s) + g.kick * std::pow(std::sin(kPi * std::min(1.0f, s * 1.5f)), 2.0f);
    ankle.z -= g.kick * 0.6f * std::sin(kPi * std::min(1.0f, s * 1.5f));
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

Gait walkGait(int pack) {
    Gait g;
    g.name = "Walk";
    if (pack == 1) {
        // Bouncy: quick light steps, a spring at each one, arms swinging wide with bent elbows.
        g.name = "WalkCheerful";
        g.period = 0.7f;
        g.ahead = 0.24f;
        g.bob = 0.035f;
        g.lift = 0.09f;
        g.kick = 0.05f;
        g.hipRoll = 4;
        g.armSwing = 30;
        g.armOut = 13;
        g.elbow = 30;
        g.elbowSwing = 24;
        g.headPitch = -3;
        g.lean = 1;
        g.curl = 10;
    } else if (pack == 2) {
        // Prim: upright, one foot before the other on a line, the hips swaying, small arm swing.
        g.name = "WalkPrim";
        g.period = 0.86f;
        g.width = 0.03f;
        g.sway = 0.03f;
        g.hipRoll = 5;
        g.hipTwist = 8;
        g.armSwing = 8;
        g.armOut = 5;
        g.elbow = 24;
        g.elbowSwing = 6;
        g.lean = -1;
        g.headPitch = -3;
        g.curl = 30;
    }
    return g;
}

Gait runGait(int pack) {
    Gait g = runGaitBase();
    if (pack == 1) {
        g.name = "RunCheerful";
        g.kick = 0.26f;
        g.bob = -0.035f;
        g.lift = 0.15f;
        g.armSwing = 46;
        g.armOut = 16;
        g.lean = 9;
        g.headPitch = 0;
    } else if (pack == 2) {
        g.name = "RunPrim";
        g.width = 0.035f;
        g.kick = 0.14f;
        g.armSwing = 22;
        g.armOut = 5;
        g.elbow = 80;
        g.lean = 7;
        g.headPitch = 2;
        g.curl = 20;
    }
    return g;
}

Gait dragGait() {
    Gait g;
    g.name = "DragWalk";
    g.speed = -1;  // backwards, at the drag's 1 m/s
    g.period = 1.0f;
    g.ahead = -0.18f;
    g.contact = 0.5f;
    g.roll = 0.62f;
    g.drop = 0.06f;
    g.lean = 6;
    g.hipPitch = 6;
    g.headPitch = 10;
    g.armSwing = 3;
    g.armOut = 4;
    g.armForward = 42;
    g.elbow = 28;
    g.elbowSwing = 4;
    g.curl = 70;
    return g;
}

Gait studentWalkGait() {
    Gait g;
    g.name = "StudentWalk";
    g.speed = kStudentWalkSpeed;
    g.period = 1.06f;
    g.ahead = 0.22f;
    g.armSwing = 13;
    return g;
}

Gait studentRunGait() {
    Gait g = runGaitBase();
    g.name = "StudentRun";
    g.speed = kStudentRunSpeed;
    g.period = 0.68f;
    g.contact = 0.3f;
    g.roll = 0.4f;
    g.ahead = 0.24f;
    g.drop = 0.07f;
    g.kick = 0.12f;
    g.lift = 0.09f;
    g.lean = 8;
    g.armSwing = 30;
    return g;
}

Gait studentSprintGait() {
    Gait g = runGaitBase();
    g.name = "StudentSprint";
    g.speed = kStudentSprintSpeed;
    g.period = 0.62f;
    g.contact = 0.22f;
    g.roll = 0.31f;
    return g;
}

namespace {

/// The player's default run, which the others start from.
Gait runGaitBase() {
    Gait g;
    g.name = "Run";
    g.speed = kRunSpeed;
    g.period = 0.6f;
    g.contact = 0.18f;
    g.roll = 0.26f;
    g.ahead = 0.28f;
    g.width = 0.06f;
    g.drop = 0.11f;
    g.bob = -0.025f;
    g.lift = 0.12f;
    g.kick = 0.2f;
    g.sway = 0.01f;
    g.hipRoll = 2;
    g.hipTwist = 9;
    g.lean = 12;
    g.headPitch = 4;
    g.armSwing = 38;
    g.armOut = 8;
    g.elbow = 75;
    g.elbowSwing = 20;
    g.curl = 40;
    return g;
}

}  // namespace

Gait sneakGait() {
    Gait g;
    g.name = "CrouchWalk";
    g.speed = kSneakSpeed;
    g.period = 0.84f;
    g.contact = 0.55f;
    g.roll = 0.68f;
    g.ahead = 0.30f;
    g.hipPitch = 14;
    g.width = 0.10f;
    g.drop = 0.25f;
    g.bob = 0.008f;
    g.lift = 0.07f;
    g.sway = 0.025f;
    g.hipRoll = 2;
    g.hipTwist = 5;
    g.lean = 24;
    g.headPitch = -24;
    g.armSwing = 9;
    g.armOut = 10;
    g.armForward = 28;
    g.elbow = 45;
    g.elbowSwing = 10;
    g.curl = 25;
    return g;
}

}  // namespace tov::kit
