// Joints keep their volume: no clip twists a forearm, hand, shin or foot far about its own length,
// which would wring the skin at the joint like a sweet's wrapper.
#include "figure_fixture.h"

namespace tov::test {
namespace {

/// Degrees a local rotation turns about `axis` (the bone's length), by splitting it into a swing
/// and a twist.
float twistAbout(Quat q, Vec3 axis) {
    Vec3 v{q.x, q.y, q.z};
    Vec3 along = axis * glm::dot(v, axis);
    Quat twist = glm::normalize(Quat(q.w, along.x, along.y, along.z));
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(twist.w))));
}

TEST(Twists, NoClipWringsAJoint) {
    const auto bones = kit::skeletonFor(kit::Build::Girl, 1.6f);
    struct Limb {
        kit::Bone bone, next;
        float most;  ///< degrees
    };
    const Limb limbs[] = {{kit::LUpperArm, kit::LLowerArm, 70}, {kit::RUpperArm, kit::RLowerArm, 70},
                          {kit::LLowerArm, kit::LHand, 50},     {kit::RLowerArm, kit::RHand, 50},
                          {kit::LHand, kit::LFingers, 50},      {kit::RHand, kit::RFingers, 50},
                          {kit::LLowerLeg, kit::LFoot, 30},     {kit::RLowerLeg, kit::RFoot, 30}};
    for (const std::string& name : kit::motionNames()) {
        ClipRef clip = kit::motion(name);
        for (const Limb& l : limbs) {
            Vec3 axis = normalized(bones[size_t(l.next)].position - bones[size_t(l.bone)].position);
            const std::string path = kit::bonePath(l.bone);
            float worst = 0;
            for (const BoneTrack& t : clip->bones())
                if (t.path == path)
                    for (const QuatKey& k : t.rotation) worst = std::max(worst, twistAbout(k.value, axis));
            EXPECT_LT(worst, l.most) << name << " " << bones[size_t(l.bone)].name;
        }
    }
}

}  // namespace
}  // namespace tov::test
