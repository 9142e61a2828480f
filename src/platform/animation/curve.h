#pragma once
// Keyframes and the shapes of motion between them. Each key says how the stretch from it to the
// next key moves, so one curve can hold a snap, an ease into a pose, a wind-up before a swing and
// an overshoot after it.

#include <vector>

#include "platform/math/math.h"

namespace tov {

/// How a stretch between two keys moves from the first value to the second.
enum class Ease {
    Step,        ///< holds the first value until the next key: blinks, switches
    Linear,      ///< constant speed
    Smooth,      ///< slow out, slow in: the default of a key pose
    In,          ///< starts slow, arrives fast: a fall, a strike
    Out,         ///< starts fast, settles: a catch, a landing
    Anticipate,  ///< draws back a little before going: a wind-up
    Overshoot,   ///< passes the target a little and comes back: follow-through
    Cubic,       ///< a smooth spline through the neighbouring keys: continuous speed across keys
};

/// The fraction of the way from the first key to the second at `t` (0..1) of the stretch. Anticipate
/// and Overshoot leave 0..1 on purpose. Cubic is shaped by neighbours, so here it is smooth.
float easeFraction(Ease ease, float t);

/// A value at a time (seconds from the clip's start), and how the stretch that begins here moves.
template <class T>
struct Key {
    float time = 0;  ///< seconds
    T value{};
    Ease ease = Ease::Linear;
};

using FloatKey = Key<float>;
using VecKey = Key<Vec3>;
using QuatKey = Key<Quat>;

/// The curve's value at `seconds`. Before the first key it holds the first value, after the last the
/// last. Keys must be sorted by time; an empty curve gives `fallback`.
float sample(const std::vector<FloatKey>& keys, float seconds, float fallback = 0);
Vec3 sample(const std::vector<VecKey>& keys, float seconds, Vec3 fallback = Vec3{0});
/// Rotations take the shorter way round; Cubic rotations follow a spherical spline.
Quat sample(const std::vector<QuatKey>& keys, float seconds, Quat fallback = kIdentity);

}  // namespace tov
