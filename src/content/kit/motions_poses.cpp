#include "content/kit/motions_poses.h"

#include "content/kit/weapons.h"

namespace tov::kit::poses {

Pose seated() {
    // The hip joints a thigh's half-thickness above the seat, the thighs level, the shins plumb. The
    // seat is measured in the girl's size: on a larger build it comes out at the same height.
    float joint = kSeatHeight / measureScale() + 0.075f, drop = joint - restAt(LUpperLeg).y;
    return stand()
        .hipsAt({0, drop, -0.06f}, {-6, 0, 0})
        .set(Spine, {4, 0, 0})
        .set(Chest, {2, 0, 0})
        .look(4, 0, 0)
        .feet({-0.1f, 0.075f, 0.34f}, {0.1f, 0.075f, 0.36f})
        .reach(kLeft, {-0.06f, joint + 0.07f, 0.2f}, {-1, -0.6f, -1})
        .reach(kRight, {0.05f, joint + 0.08f, 0.22f}, {1, -0.6f, -1})
        .set(LHand, {0, 0, -20})
        .set(RHand, {0, 0, -20})
        .curl(kLeft, 30)
        .curl(kRight, 30);
}

Pose sinking() {
    return stand()
        .hipsAt({0, -0.3f, -0.1f}, {14, 0, 0})
        .feet({-0.1f, 0.075f, 0.04f}, {0.1f, 0.075f, -0.02f})
        .lean({18, 0, 0})
        .look(12)
        .arms({-20, 0, 10}, 30, {0, 0, 0}, 30);
}

Pose sittingOnFloor() {
    return stand()
        .hipsAt({0, 0.13f - restAt(Hips).y, -0.1f}, {-30, 0, 0})
        .freeLeg(kLeft, {-60, 0, -4}, 60, 10)
        .freeLeg(kRight, {-50, 0, 6}, 40, 10)
        .lean({10, 0, 0})
        .look(10, 10)
        .arms({20, 0, 20}, 20, {0, 0, 0}, 20);
}

Pose kneeling() {
    // Knees on the floor below the hips, shins flat behind, sitting back onto the heels a little.
    return stand()
        .hipsAt({0, -0.4f, -0.02f}, {-4, 0, 0})
        .freeLeg(kLeft, {-10, 0, -3}, 96, 76)
        .freeLeg(kRight, {-10, 0, 3}, 96, 76)
        .lean({6, 0, 0})
        .arms({-15, 0, 8}, 40, {0, 0, 0}, 30);
}

Pose kneelingOnOne() {
    return stand()
        .hipsAt({0, -0.36f, -0.05f}, {8, 0, 0})
        .feet({-0.12f, 0.075f, 0.32f}, {0.1f, 0.14f, -0.33f}, 0, 40)
        .set(RToe, {-50, 0, 0})
        .lean({28, 0, 0})
        .look(10)
        .arm(kLeft, {-30, 0, -10}, 50, {0, 0, 0}, 30)
        .reach(kRight, {0.12f, 0.28f, 0.42f}, {1, 0.2f, -1});
}

Pose lyingOnSide() {
    // Turned a quarter onto the left side about the hips, which rest a hand's width above the floor.
    Pose p = stand()
                 .freeLeg(kLeft, {-25, 0, 0}, 40, 10)
                 .freeLeg(kRight, {-40, 0, 4}, 60, 10)
                 .lean({12, 0, 0})
                 .look(10, 0, 10)
                 .arm(kLeft, {-70, 0, 10}, 30, {0, 0, 0}, 30)
                 .arm(kRight, {-30, 0, -10}, 40, {0, 0, 0}, 30);
    return p.whole({0, 0, 88}, {0, 0.15f - restAt(Hips).y, 0});
}

Pose lyingFaceDown() {
    Pose p = stand()
                 .freeLeg(kLeft, {0, 0, -4}, 10, 40)
                 .freeLeg(kRight, {-8, 0, 6}, 30, 40)
                 .look(-20, 40, 0)
                 .arm(kLeft, {-150, 0, -30}, 40, {0, 0, 0}, 20)
                 .arm(kRight, {10, 0, 20}, 20, {0, 0, 0}, 20);
    return p.whole({88, 0, 0}, {0, 0.12f - restAt(Hips).y, 0.7f});
}

Pose lyingOnBack() {
    Pose p = stand()
                 .freeLeg(kLeft, {-20, 0, -6}, 30, 20)
                 .freeLeg(kRight, {-4, 0, 8}, 8, 20)
                 .look(-10, -30, 0)
                 .arm(kLeft, {-60, 0, -50}, 40, {0, 0, 0}, 30)
                 .arm(kRight, {-20, 0, 60}, 30, {0, 0, 0}, 30);
    return p.whole({-86, 0, 0}, {0, 0.12f - restAt(Hips).y, -0.72f});
}

Pose sawHeld(const Pose& base, Vec3 rightWrist, Vec3 toward, Vec3 elbow) {
    // The saw's frame is the right fist's (weapons.h): its bar ahead along +Z, its handle on top.
    // The front handle arches over the engine, across the saw, a hand's length ahead of the rear
    // one; the left fist closes round it from above, knuckles up, thumb inward.
    Vec3 dir = normalized(toward);
    Quat saw = lookRotation(dir, kUp);
    Vec3 grip = rightWrist + saw * heldOffset(1.6f);
    Vec3 front = grip + saw * Vec3{-0.005f, 0.09f, 0.25f};
    Vec3 across = saw * Vec3{1, 0, 0}, over = saw * normalized(Vec3{0, -0.6f, 1});
    Vec3 leftWrist = front - lookRotation(across, -over) * heldOffset(1.6f);
    return base.reach(kRight, rightWrist, elbow)
        .aim(kRight, dir, saw * Vec3{0, -1, 0})
        .reach(kLeft, leftWrist, {-1, -1, -0.2f})
        .aim(kLeft, across, over)
        .curl(kRight, 90)
        .curl(kLeft, 90);
}

Pose haftHeld(const Pose& base, Vec3 rightWrist, Vec3 along, Vec3 edge, float gap) {
    Vec3 dir = normalized(along);
    Vec3 side = normalized(edge - dir * glm::dot(edge, dir));
    // Both fists turned alike round the one haft, so each wrist is as far from its grip.
    Vec3 leftWrist = rightWrist + dir * gap;
    Pose p = base.reach(kRight, rightWrist, {1, -0.6f, -0.6f}).aim(kRight, dir, side).curl(kRight, 90);
    if (gap <= 0) return p;
    return p.reach(kLeft, leftWrist, {-1, -0.6f, -0.6f}).aim(kLeft, dir, side).curl(kLeft, 90);
}

Pose twoHanded() {
    // Before the right hip, the bar pointing ahead and a little across and down.
    return sawHeld(stand().lean({6, -8, 0}), {0.17f, 0.92f, 0.16f}, {-0.35f, -0.12f, 1});
}

Pose handsClasped() {
    return stand()
        .reach(kLeft, {-0.035f, 0.8f, 0.13f}, {-1, -0.3f, -0.6f})
        .reach(kRight, {0.035f, 0.8f, 0.14f}, {1, -0.3f, -0.6f})
        .set(LHand, {0, 0, -15})
        .set(RHand, {0, 0, -15})
        .curl(kLeft, 45)
        .curl(kRight, 45);
}

Pose startled() {
    return stand()
        .hipsAt({0, -0.03f, -0.03f}, {-4, 0, 0})
        .feet({-0.1f, 0.075f, 0.02f}, {0.11f, 0.075f, -0.12f})
        .lean({-10, 0, 0})
        .look(-8)
        .reach(kLeft, {-0.08f, 1.22f, 0.2f}, {-1, -1, -0.2f})
        .reach(kRight, {0.07f, 1.26f, 0.2f}, {1, -1, -0.2f})
        .curl(kLeft, 40)
        .curl(kRight, 40);
}

}  // namespace tov::kit::poses
