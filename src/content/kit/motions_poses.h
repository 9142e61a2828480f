#pragma once
// Named poses every motion table reuses: standing, sitting on a seat, kneeling, lying, holding a
// weapon in both hands. Each is written once, from stand(), and changed by the motions that use it.
// Measured on the 1.6 m girl; figure space, feet at the origin, facing +Z.

#include "content/kit/motions_table.h"

namespace tov::kit::poses {

/// Seated on a seat whose top is kSeatHeight above the floor, hands resting together in the lap.
Pose seated();
/// The knees giving way: feet still planted, the hips low and back, the body folding forward.
Pose sinking();
/// Sitting on the floor, legs before her, leaning back on nothing: the step between the knees and
/// lying on the back.
Pose sittingOnFloor();
/// Down on both knees, sitting back a little, the body upright.
Pose kneeling();
/// Down on the right knee, the left foot planted ahead: reaching to something on the floor.
Pose kneelingOnOne();
/// Lying on the floor on the left side, curled a little, as a body falls.
Pose lyingOnSide();
/// Lying face down, fallen forward.
Pose lyingFaceDown();
/// Lying on the back, fallen backward.
Pose lyingOnBack();
/// A weapon held before the right hip in both hands: the right hand on the grip, the left ahead.
Pose twoHanded();
/// The chainsaw in both hands: the right fist at `rightWrist` on the rear handle, the saw pointing
/// `toward`, the left fist on the front handle wherever that puts it, the right elbow pointing
/// along `elbow`. Written last, on `base`.
Pose sawHeld(const Pose& base, Vec3 rightWrist, Vec3 toward, Vec3 elbow = Vec3{1, -0.4f, -1});
/// A long haft (the axe, the shovel, the guitar's neck) in the right fist at `rightWrist`, running
/// `along`, its edge toward `edge`; the left fist `gap` metres further up it (none when 0 or less).
Pose haftHeld(const Pose& base, Vec3 rightWrist, Vec3 along, Vec3 edge, float gap = 0);
/// The hands clasped before the skirt.
Pose handsClasped();
/// Startled: drawn back, hands up before the chest.
Pose startled();

/// Where the chest's front is, at rest: a knife finds it, a hand clutches it (figure space).
inline constexpr Vec3 kChestFront{0, 1.12f, 0.11f};

}  // namespace tov::kit::poses

namespace tov::kit {
/// Metres from the floor to the top of a seat figures sit on.
inline constexpr float kSeatHeight = 0.45f;
}  // namespace tov::kit
