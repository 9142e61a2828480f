#include "content/kit/motions_pose.h"

#include "content/kit/motions.h"

namespace tov::kit {

const std::vector<BoneSpec>& restSkeleton() {
    static const std::vector<BoneSpec> bones = skeletonFor(Build::Girl, 1.6f);
    return bones;
}

Vec3 restAt(Bone bone) { return restSkeleton()[size_t(bone)].position; }

Quat turn(float pitch, float yaw, float roll) { return euler(pitch, yaw, roll); }

namespace {

/// The rotation that points a bone's rest direction (straight down) along `dir`, its front
/// toward `pole`.
Quat aim(Vec3 dir, Vec3 pole) {
    Vec3 ey = -normalized(dir);
    Vec3 ez = normalized(pole - ey * glm::dot(pole, ey));
    Vec3 ex = glm::cross(ey, ez);
    return glm::normalize(glm::quat_cast(Mat3(ex, ey, ez)));
}

Vec3 hipJoint(const KeyPose& pose, int upper) {
    Quat hips = pose.rotation[Hips];
    return restAt(Hips) + pose.hips + hips * (restAt(Bone(upper)) - restAt(Hips));
}

}  // namespace

void reachLeg(KeyPose& pose, int upper, Vec3 ankle, float footPitch) {
    int lower = upper + 1, foot = upper + 2;
    float a = distance(restAt(Bone(lower)), restAt(Bone(upper)));
    float b = distance(restAt(Bone(foot)), restAt(Bone(lower)));
    Vec3 joint = hipJoint(pose, upper), d = ankle - joint;
    float len = std::clamp(glm::length(d), std::abs(a - b) + 1e-4f, a + b - 1e-4f);
    Vec3 u = normalized(d);
    Vec3 pole = pose.rotation[Hips] * kForward;
    Vec3 side = normalized(pole - u * glm::dot(pole, u));
    float alpha = std::acos(std::clamp((a * a + len * len - b * b) / (2 * a * len), -1.0f, 1.0f));
    Vec3 thighDir = u * std::cos(alpha) + side * std::sin(alpha);
    Vec3 knee = joint + thighDir * a;
    Vec3 shinDir = normalized(joint + u * len - knee);
    Quat thigh = aim(thighDir, pole), shin = aim(shinDir, pole);
    pose.rotation[size_t(upper)] = glm::inverse(pose.rotation[Hips]) * thigh;
    pose.rotation[size_t(lower)] = glm::inverse(thigh) * shin;
    pose.rotation[size_t(foot)] = glm::inverse(shin) * turn(footPitch);
}

Vec3 ankleAt(const KeyPose& pose, int upper) {
    int lower = upper + 1, foot = upper + 2;
    Quat thigh = pose.rotation[Hips] * pose.rotation[size_t(upper)];
    Quat shin = thigh * pose.rotation[size_t(lower)];
    return hipJoint(pose, upper) + thigh * (restAt(Bone(lower)) - restAt(Bone(upper))) +
           shin * (restAt(Bone(foot)) - restAt(Bone(lower)));
}

void keyPose(Clip& clip, float time, const KeyPose& pose, Ease ease) {
    for (int b = 0; b < BoneCount; ++b)
        clip.bone(bonePath(Bone(b))).rotate(time, pose.rotation[size_t(b)], ease);
    clip.bone(bonePath(Hips)).move(time, restAt(Hips) + pose.hips, ease);
}

std::string bonePath(Bone bone) { return bonePath(restSkeleton(), bone); }

}  // namespace tov::kit
