#pragma once
// Working out key poses: a figure's pose as rotations of the skeleton's bones, and the two-bone
// reach that puts an ankle where a gait wants it. Not for use outside the motion kit.

#include <array>

#include "content/kit/skeleton.h"
#include "platform/animation/clip.h"

namespace tov::kit {

/// A pose of the whole skeleton: local rotations of every bone and the hips' offset from rest.
struct KeyPose {
    std::array<Quat, BoneCount> rotation;
    Vec3 hips{0};  ///< metres from the hips' rest position
    KeyPose() { rotation.fill(kIdentity); }
};

/// The 1.6 m girl's rest skeleton, which motions are measured on (within a MeasureFor, that
/// build's, in her size).
const std::vector<BoneSpec>& restSkeleton();
Vec3 restAt(Bone bone);

/// Turns the leg (`upper` is LUpperLeg or RUpperLeg) so that its ankle reaches `ankle` (figure
/// space) with the knee forward and the foot turned `footPitch` degrees (toe down positive) in
/// the world, given the hips' rotation and offset already in `pose`.
void reachLeg(KeyPose& pose, int upper, Vec3 ankle, float footPitch);
/// Where the leg's ankle is in the figure's space for this pose (forward kinematics).
Vec3 ankleAt(const KeyPose& pose, int upper);

/// Turns the arm (`upper` is LUpperArm or RUpperArm) so that its wrist reaches `wrist` (figure
/// space), the elbow bending out toward `elbow` (a direction), from where the shoulder is in `pose`.
/// The hand keeps its turn relative to the forearm, which turns `twist` degrees about its own length.
void reachArm(KeyPose& pose, int upper, Vec3 wrist, Vec3 elbow, float twist = 0);

/// Where a bone is and how it is turned, in the figure's space, for this pose.
struct Placed {
    Vec3 at{0};
    Quat turn = kIdentity;
};
Placed placeOf(const KeyPose& pose, int bone);

/// Rotation about the figure's axes, degrees: pitch (X, positive turns a hanging limb back),
/// yaw (Y), roll (Z, positive turns a hanging limb toward +X).
Quat turn(float pitch, float yaw = 0, float roll = 0);

/// How many times the girl's size the build is whose clips are being made. A boy's or an adult's
/// skeleton is the girl's scaled but for broader shoulders: his clips are worked out on his own
/// skeleton shrunk to her size (restSkeleton), and the hips' offset is scaled back up as it is
/// keyed, so his feet, knees and back meet the floor where hers do. 1 outside a MeasureFor.
float measureScale();
/// Makes the clips made while it lives for `build` at its standard height.
class MeasureFor {
public:
    explicit MeasureFor(Build build);
    ~MeasureFor();
    MeasureFor(const MeasureFor&) = delete;
    MeasureFor& operator=(const MeasureFor&) = delete;

private:
    Build before_;
};

/// The object every bone hangs from, which a clip moves by the hips' offset.
inline constexpr const char* kArmaturePath = "Armature";
/// Keys every bone of `pose` at `time` into `clip` (rotations, and the armature's offset).
void keyPose(Clip& clip, float time, const KeyPose& pose, Ease ease);

}  // namespace tov::kit
