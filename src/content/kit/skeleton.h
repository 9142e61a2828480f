#pragma once
// The one skeleton every figure shares. Bones are objects under the figure's "Armature"; at rest
// they are not turned, so a motion's rotations are about the world's axes as the figure stands.
// Girls, boys and adults differ only in proportions.

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace tov::kit {

enum class Build { Girl, Boy, Adult };

struct BoneSpec {
    std::string name;
    int parent;     ///< index into the list, -1 for the root bone
    Vec3 position;  ///< at rest, in the figure's space (feet at the origin), metres
};

enum Bone : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LShoulder,
    LUpperArm,
    LLowerArm,
    LHand,
    LFingers,
    RShoulder,
    RUpperArm,
    RLowerArm,
    RHand,
    RFingers,
    LUpperLeg,
    LLowerLeg,
    LFoot,
    LToe,
    RUpperLeg,
    RLowerLeg,
    RFoot,
    RToe,
    BoneCount
};

/// The bones of a figure of this build and height, in an order where parents come first.
std::vector<BoneSpec> skeletonFor(Build build, float height);
/// The path of a bone from the figure's root, as motions name it: "Armature/Hips/Spine/Chest".
std::string bonePath(const std::vector<BoneSpec>& bones, int bone);

}  // namespace tov::kit
