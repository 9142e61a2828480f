/*
 * Spreads one turn toward a target over up to three bones. bind must run first: it finds the
 * bones, works out their shares and records how the body and head face. Each solve undoes its own
 * last result, measures yaw and pitch in the body's frame, then writes world rotations from the
 * chest up.
 */
#include "platform/animation/look_at.h"

#include "platform/scene/object.h"

namespace tov {

namespace {
/// Yaw and pitch (degrees; positive pitch looks down) of a direction.
Vec2 anglesOf(Vec3 d) {
    return {std::atan2(d.x, d.z) * kRad2Deg, std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kRad2Deg};
}
Quat facing(Vec2 yawPitch) { return angleAxis(yawPitch.x, kUp) * angleAxis(yawPitch.y, kRight); }
}  // namespace

void LookAtRig::bind(Object& root) {
    joints_.clear();
    bound_ = true;
    float headShare = 1 - chestShare - neckShare;
    for (auto [name, share] : {std::pair{chest, chestShare}, {neck, neckShare}, {head, headShare}})
        if (Object* o = root.findDeep(name)) joints_.push_back(Joint{o, share});
    if (joints_.empty()) return;
    float total = 0;
    for (auto& j : joints_) total += j.share;
    float sum = 0;
    // Shares become running totals: 0.15, 0.35 and 0.5 turn into 0.15, 0.5 and 1. Dividing by the
    // total lets the bones found make up the whole turn when one is missing.
    for (auto& j : joints_) j.share = (sum += j.share / std::max(total, kEpsilon));
    joints_.back().share = 1;
    Object* first = joints_.front().bone.get();
    Object* body = first->parent() ? first->parent() : &root;
    body_ = body;
    bodyOffset_ = glm::inverse(body->rotation()) * root.rotation();
    headAxis_ = glm::inverse(joints_.back().bone->rotation()) * root.forward();
}

void LookAtRig::restoreBase() {
    for (auto& j : joints_) {
        Object* o = j.bone.get();
        if (!o) continue;
        // A bone the animation posed since the last turn starts from that pose.
        if (!j.touched || o->localRotation() != j.written) j.base = o->localRotation();
        if (o->localRotation() != j.base) o->setLocalRotation(j.base);
    }
}

void LookAtRig::solve(Vec3 target, float weight) {
    if (joints_.empty() || !body_ || !joints_.back().bone) return;
    restoreBase();
    if (weight <= 0) {
        for (auto& j : joints_) j.touched = false;
        return;
    }
    Object& head = *joints_.back().bone;
    Quat body = body_->rotation() * bodyOffset_;
    Quat toBody = glm::inverse(body);
    Vec2 want = anglesOf(toBody * (target - head.position()));
    Vec2 now = anglesOf(toBody * (head.rotation() * headAxis_));
    // Far behind, the turn fades rather than snapping from one shoulder to the other.
    weight *= 1 - smoothStep((std::abs(want.x) - 100) / 60);
    want = {std::clamp(want.x, -yawLimit, yawLimit), std::clamp(want.y, -pitchLimit, pitchLimit)};
    Vec2 turn{deltaAngle(now.x, want.x) * weight, (want.y - now.y) * weight};
    std::vector<Quat> original;
    // World rotations are all read before any is set, because turning the chest carries the neck
    // and head with it.
    for (auto& j : joints_) original.push_back(j.bone ? j.bone->rotation() : kIdentity);
    Quat undo = glm::inverse(facing(now));
    for (size_t i = 0; i < joints_.size(); ++i) {
        Object* o = joints_[i].bone.get();
        if (!o) continue;
        // With the head at yaw 10, a turn of 40 and a share of 0.5, this faces 30 and undoes 10,
        // leaving 20 degrees.
        Quat delta = facing(now + turn * joints_[i].share) * undo;
        o->setRotation(body * delta * toBody * original[i]);
        joints_[i].written = o->localRotation();
        joints_[i].touched = true;
    }
}

}  // namespace tov
