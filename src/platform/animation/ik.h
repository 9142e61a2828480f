#pragma once
// Reaching with a two-bone limb: a thigh and shin to put a foot on a step or keep it planted on
// the ground while the body moves over it; an upper and lower arm to put a hand on a door. Motion
// makers use it to work out keys from where feet and hands must be; game code may call it after
// the animation pass (in onLookAt) to correct a pose.

#include "platform/math/math.h"

namespace tov {

class Object;

/// Turns `upper` and `lower` so that `end` (a child of `lower`) reaches `target`, or as near as
/// the limb's length allows, with the middle joint bending toward `hint` (a point in front of the
/// knee, or behind the elbow). `end` keeps its rotation in the world. `weight` (0..1) blends from
/// the pose the limb had.
void reachTwoBone(Object& upper, Object& lower, Object& end, Vec3 target, Vec3 hint, float weight = 1);

}  // namespace tov
