// Bodies: a student knocked out or dying where she stands, carried limp over a shoulder or thrown
// into the sea, and the teacher down on one knee beside one.
#include "content/kit/motions_library.h"

namespace tov::kit {
namespace {

using namespace poses;

/// Knocked out: the head snaps aside, the knees go, she drops onto her side.
Motion knockedOut() {
    Pose snap = stand().look(-10, 30, 24).lean({-6, 10, 8}).arms({-10, 0, 30}, 20, {0, 0, 0}, 10);
    return {.name = "KnockedOut",
            .length = 1.4f,
            .keys = {{0, stand(), Ease::Out},
                     {0.15f, snap},
                     {0.42f, sinking().look(20, 10, 20)},
                     {0.6f, kneeling().lean({20, 14, 20}).look(30, 0, 20), Ease::In},
                     {1.0f, lyingOnSide(), Ease::Out},
                     {1.4f, lyingOnSide()}}};
}

/// Dying where she stands: hands to the chest, the knees give, she falls and lies still.
Motion dead() {
    Pose clutch = stand()
                      .hipsAt({0, -0.06f, -0.02f}, {6, 0, 0})
                      .lean({20, 0, 0})
                      .look(16)
                      .reach(kLeft, {-0.03f, 1.14f, 0.18f})
                      .reach(kRight, {0.03f, 1.16f, 0.18f})
                      .curl(kLeft, 60)
                      .curl(kRight, 60);
    return {.name = "Dead",
            .length = 2.4f,
            .keys = {{0, stand()},
                     {0.35f, clutch, Ease::Out},
                     {0.78f, sinking()},
                     {0.96f, kneeling().lean({34, 0, 0}).look(24), Ease::In},
                     {1.7f, lyingFaceDown(), Ease::Out},
                     {2.4f, lyingFaceDown()}}};
}

/// A body over the carrier's right shoulder (see kCarriedYaw): it faces the way she has come, so
/// folding forward at the hips lays its belly on her shoulder, the trunk, head and arms hanging down
/// her back and the legs down her front, knees bent round her arm.
Pose limpOverShoulder() {
    // The pelvis tips only partway, so the skirt stays round the thighs that hang down her front;
    // the back bends the rest of the way over her shoulder, the trunk hanging almost plumb.
    constexpr float tip = 68;  // degrees the pelvis is pitched from upright
    // Her shoulder in her own space, a hand's width of belly above it; turned into the body's (which
    // faces the other way) and made in the girl's size, whoever is carried.
    const Vec3 onShoulder{-0.25f, 1.37f, -0.04f};
    Vec3 hips = onShoulder / measureScale() - restAt(Hips);
    Pose p = stand()
                 .freeLeg(kLeft, {-6 - tip, 0, -3}, 24, 20)
                 .freeLeg(kRight, {0 - tip, 0, 2}, 16, 20)
                 .set(Spine, {50, 0, 0})
                 .set(Chest, {40, 0, 0})
                 .look(24, 0, 0)
                 .arms({-145, 0, 8}, 18, {0, 0, 0}, 25)
                 .curl(kLeft, 35)
                 .curl(kRight, 35);
    return p.whole({tip, 0, 0}, hips);
}

Motion carried() {
    Pose p = limpOverShoulder();
    // The carrier's steps bounce it: the head and arms swing a little behind her.
    return {.name = "Carried",
            .length = 1.2f,
            .loop = true,
            .keys = {
                {0, p}, {0.6f, p.look(40, 4, 4).add(Chest, {4, 0, 2}).add(LUpperArm, {8, 0, 0})}, {1.2f, p}}};
}

/// Thrown into the sea: limp, tumbling over in the air where the throw puts it, until it falls.
Motion thrown() {
    Pose p = limpOverShoulder();
    return {.name = "Thrown",
            .length = 1.8f,
            .keys = {{0, p},
                     {0.5f, p.whole({-70, 0, 20}), Ease::Linear},
                     {1.0f, p.whole({-140, 0, 35}), Ease::Out},
                     {1.8f, lyingFaceDown().whole({-20, 0, 0})}}};
}

/// The teacher down on one knee beside a body, reaching to it.
Motion kneelByBody() {
    Pose p = kneelingOnOne();
    return {.name = "KneelByBody",
            .length = 4,
            .loop = true,
            .breath = 1.4f,
            .keys = {{0, p}, {2, p.look(16, -8).reach(kRight, {0.1f, 0.3f, 0.46f})}, {4, p}}};
}

}  // namespace

void addBodyMotions(ClipTable& out) {
    for (const Motion& m : {knockedOut(), dead(), carried(), thrown(), kneelByBody()}) add(out, m);
}

}  // namespace tov::kit
