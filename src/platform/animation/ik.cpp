#include "platform/animation/ik.h"

#include <glm/gtx/quaternion.hpp>

#include "platform/scene/object.h"

namespace tov {

namespace {
/// Turns `bone` about its own position so that the direction `from` (world) points along `to`.
void turn(Object& bone, Vec3 from, Vec3 to) {
    if (length(from) < kEpsilon || length(to) < kEpsilon) return;
    bone.setRotation(glm::normalize(glm::rotation(normalized(from), normalized(to)) * bone.rotation()));
}
}  // namespace

void reachTwoBone(Object& upper, Object& lower, Object& end, Vec3 target, Vec3 hint, float weight) {
    weight = clamp01(weight);
    if (weight <= 0) return;
    Quat upperBefore = upper.localRotation(), lowerBefore = lower.localRotation();
    Quat endWorld = end.rotation();
    Vec3 a = upper.position(), b = lower.position(), c = end.position();
    float thigh = distance(a, b), shin = distance(b, c);
    if (thigh < kEpsilon || shin < kEpsilon) return;
    // Straight toward the target, no further than the limb reaches and no nearer than it folds.
    Vec3 dir = normalized(target - a);
    if (length(dir) < kEpsilon) return;
    float reach = std::clamp(distance(a, target), std::abs(thigh - shin) + 1e-4f, thigh + shin - 1e-4f);
    // The knee lies in the plane of the reach and the hint, on the hint's side.
    Vec3 side = (hint - a) - dir * glm::dot(hint - a, dir);
    if (length(side) < kEpsilon) side = (b - a) - dir * glm::dot(b - a, dir);
    if (length(side) < kEpsilon) side = glm::cross(dir, kRight);
    side = normalized(side);
    float cosKnee =
        std::clamp((thigh * thigh + reach * reach - shin * shin) / (2 * thigh * reach), -1.0f, 1.0f);
    Vec3 knee = a + dir * (thigh * cosKnee) + side * (thigh * std::sqrt(1 - cosKnee * cosKnee));
    turn(upper, b - a, knee - a);
    turn(lower, end.position() - lower.position(), a + dir * reach - lower.position());
    if (weight < 1) {
        upper.setLocalRotation(glm::slerp(upperBefore, upper.localRotation(), weight));
        lower.setLocalRotation(glm::slerp(lowerBefore, lower.localRotation(), weight));
    }
    end.setRotation(endWorld);
}

}  // namespace tov
