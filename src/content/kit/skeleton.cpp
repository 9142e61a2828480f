/*
 * Works out where each bone rests for a build and height, and spells a bone's path by following
 * parents. The list's order must match the Bone enum, because parents are written as enumerators
 * but followed as indices into the list.
 */
#include "content/kit/skeleton.h"

namespace tov::kit {

std::vector<BoneSpec> skeletonFor(Build build, float h) {
    // Proportions of a figure 6.5 heads tall whose legs are half its height.
    float shoulder = build == Build::Girl ? 0.105f : build == Build::Boy ? 0.125f : 0.135f;
    float hip = build == Build::Girl ? 0.085f : 0.08f;
    // Positions are written for a figure 1.6 m tall: at h = 1.92 the hips' 0.86 becomes 1.032.
    auto p = [h](float x, float y, float z = 0) { return Vec3{x * h / 1.6f, y * h / 1.6f, z * h / 1.6f}; };
    // Divides out the scaling p() applies, so the shoulder part stays in plain metres: at h = 1.92
    // a girl's 0.105 becomes 0.0875, which p() turns back into 0.105.
    float s = shoulder * 1.6f / h;
    return {
        {"Hips", -1, p(0, 0.86f)},
        {"Spine", Hips, p(0, 0.99f)},
        {"Chest", Spine, p(0, 1.13f)},
        {"Neck", Chest, p(0, 1.31f)},
        {"Head", Neck, p(0, 1.38f)},
        {"LeftShoulder", Chest, p(-0.04f, 1.27f)},
        {"LeftUpperArm", LShoulder, p(-(s + 0.035f), 1.27f)},
        {"LeftLowerArm", LUpperArm, p(-(s + 0.06f), 1.02f)},
        {"LeftHand", LLowerArm, p(-(s + 0.075f), 0.79f)},
        {"LeftFingers", LHand, p(-(s + 0.078f), 0.72f)},
        {"RightShoulder", Chest, p(0.04f, 1.27f)},
        {"RightUpperArm", RShoulder, p(s + 0.035f, 1.27f)},
        {"RightLowerArm", RUpperArm, p(s + 0.06f, 1.02f)},
        {"RightHand", RLowerArm, p(s + 0.075f, 0.79f)},
        {"RightFingers", RHand, p(s + 0.078f, 0.72f)},
        {"LeftUpperLeg", Hips, p(-hip, 0.82f)},
        {"LeftLowerLeg", LUpperLeg, p(-hip, 0.45f)},
        {"LeftFoot", LLowerLeg, p(-hip, 0.075f)},
        {"LeftToe", LFoot, p(-hip, 0.02f, 0.13f)},
        {"RightUpperLeg", Hips, p(hip, 0.82f)},
        {"RightLowerLeg", RUpperLeg, p(hip, 0.45f)},
        {"RightFoot", RLowerLeg, p(hip, 0.075f)},
        {"RightToe", RFoot, p(hip, 0.02f, 0.13f)},
    };
}

std::string bonePath(const std::vector<BoneSpec>& bones, int bone) {
    std::string path = bones[size_t(bone)].name;
    // Climbs to the root, whose parent of -1 ends the loop, putting each name in front.
    for (int p = bones[size_t(bone)].parent; p >= 0; p = bones[size_t(p)].parent)
        path = bones[size_t(p)].name + "/" + path;
    return "Armature/" + path;
}

}  // namespace tov::kit
