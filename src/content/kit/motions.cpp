#include "content/kit/motions.h"

#include <thread>

#include "content/kit/figure.h"
#include "content/kit/motions_gait.h"
#include "content/kit/motions_library.h"
#include "platform/log/log.h"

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
    // Ready to move off: feet wide apart, one ahead, the hips low on deeply bent knees that show
    // below the skirt from behind, bent forward from the hips with the head up to see, the weight
    // over the front foot; not sitting down on her heels.
    s.period = 3;
    s.drop = 0.28f;
    s.lean = 32;
    s.hipPitch = 26;
    s.headPitch = -42;
    s.leftFoot = {-0.16f, 0.075f, 0.16f};
    s.rightFoot = {0.16f, 0.075f, -0.16f};
    s.shift = 0.012f;
    s.breath = 1.2f;
    s.armForward = 30;
    s.elbow = 48;
    s.curl = 30;
    return s;
}

/// The cheerful pack's idle: up on the toes and down again, rocking, hands behind the back.
ClipRef cheerfulIdle() {
    Pose p = stand()
                 .reach(kLeft, {-0.05f, 0.86f, -0.14f}, {-1, -1, 0.3f})
                 .reach(kRight, {0.05f, 0.86f, -0.15f}, {1, -1, 0.3f})
                 .curl(kLeft, 40)
                 .curl(kRight, 40)
                 .look(-4, 0, 8);
    // Up on the toes: the heels rise and the ankles go forward over the toes, which stay put.
    const Vec3 heelUp{0, 0.048f, 0.034f};
    Pose up = p.hipsAt({-0.01f, 0.04f, 0.02f}, {0, 2, -2})
                  .feet(p.ankle[0] + heelUp, p.ankle[1] + heelUp, 24, 24)
                  .set(LToe, {-24, 0, 0})
                  .set(RToe, {-24, 0, 0})
                  .look(-6, 0, -8);
    return makeClip({.name = "IdleCheerful",
                     .length = 2.4f,
                     .loop = true,
                     .breath = 1.4f,
                     .keys = {{0, p},
                              {0.6f, up, Ease::Overshoot},
                              {1.2f, p},
                              {1.8f, up.look(-6, 6, 6), Ease::Overshoot},
                              {2.4f, p}}});
}

/// The prim pack's idle: upright, hands folded before her, feet together, a slow shift of weight.
ClipRef primIdle() {
    Pose p = poses::handsClasped()
                 .feet({-0.05f, 0.075f, 0.02f}, {0.05f, 0.075f, 0.0f})
                 .hipsAt({0, 0, 0}, {-3, 0, 0})
                 .set(Spine, {-3, 0, 0})
                 .set(Chest, {-3, 0, 0})
                 .set(LShoulder, {0, 0, -3})
                 .set(RShoulder, {0, 0, -3})
                 .look(-2, 0, 3);
    return makeClip({.name = "IdlePrim",
                     .length = 6,
                     .loop = true,
                     .breath = 1.0f,
                     .shift = 0.008f,
                     .keys = {{0, p}, {3, p.look(-2, 6, -2)}, {6, p}}});
}

Motions packMotions(int pack) {
    ClipRef idle = pack == 1 ? cheerfulIdle() : pack == 2 ? primIdle() : stanceClip(idleStance());
    return {idle, gaitClip(walkGait(pack)), gaitClip(runGait(pack)), stanceClip(crouchStance()),
            gaitClip(sneakGait())};
}

/// The player's pack, made for the girl whatever clips are being made when it is first asked for.
Motions girlsOwn(int pack) {
    MeasureFor measure(Build::Girl);
    return packMotions(pack);
}

/// Every clip of the kit, made for `build`.
ClipTable buildLibrary(Build build) {
    // The girl's own clips are shared with motions(); a larger build has his made for him.
    bool girl = build == Build::Girl;
    MeasureFor measure(build);
    ClipTable t;
    addPlayerGestures(t);
    addPlayerActions(t);
    addStudentMotions(t);
    addBodyMotions(t);
    addPairMotions(t);
    for (const Gait& g : {dragGait(), studentWalkGait(), studentRunGait(), studentSprintGait()})
        t[g.name] = gaitClip(g);
    t["DragIdle"] =
        makeClip(held("DragIdle", stand().lean({-6, 0, 0}).look(10).arms({-40, 0, 5}, 28, {0, 0, 0}, 70)));
    for (int pack = 0; pack < kAnimationPacks; ++pack) {
        Motions m = girl ? motions(pack) : packMotions(pack);
        for (const ClipRef& c : {m.idle, m.walk, m.run, m.crouchIdle, m.crouchWalk}) t[c->name()] = c;
    }
    for (const ClipRef& c : {cryingMotions().idle, cryingMotions().walk, cryingMotions().run})
        t[c->name()] = c;
    return t;
}

const ClipTable& library(Build build) {
    switch (build) {
        case Build::Boy: {
            static const ClipTable t = buildLibrary(Build::Boy);
            return t;
        }
        case Build::Adult: {
            static const ClipTable t = buildLibrary(Build::Adult);
            return t;
        }
        default: {
            static const ClipTable t = buildLibrary(Build::Girl);
            return t;
        }
    }
}

}  // namespace

const Motions& motions(int pack) {
    static const Motions m[kAnimationPacks] = {girlsOwn(0), girlsOwn(1), girlsOwn(2)};
    if (pack < 0 || pack >= kAnimationPacks) {
        log::error("motions: no animation pack {}", pack);
        pack = 0;
    }
    return m[pack];
}

ClipRef motion(const std::string& name, Build build) {
    auto it = library(build).find(name);
    if (it != library(build).end()) return it->second;
    log::error("motions: no clip '{}'", name);
    return nullptr;
}

void prepareMotions() {
    std::vector<std::thread> others;
    for (Build b : {Build::Boy, Build::Adult}) others.emplace_back([b] { library(b); });
    library(Build::Girl);
    for (std::thread& t : others) t.join();
}

std::vector<std::string> motionNames() {
    std::vector<std::string> out;
    for (const auto& [name, clip] : library(Build::Girl)) out.push_back(name);
    return out;
}

}  // namespace tov::kit
