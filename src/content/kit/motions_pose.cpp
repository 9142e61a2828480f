#include "content/kit/motions_pose.h"

#include "content/kit/figure.h"
#include "content/kit/motions.h"

namespace tov::kit {

namespace {

// The build whose clips are being made (see MeasureFor), on each thread its own, so that the
// builds' clips can be made side by side.
thread_local Build gBuild = Build::Girl;

/// The build's skeleton at its standard height, shrunk to the girl's: the same but for broader
/// shoulders.
std::vector<BoneSpec> inGirlsSize(Build build) {
    float h = standardHeight(build);
    std::vector<BoneSpec> bones = skeletonFor(build, h);
    for (BoneSpec& b : bones) b.position *= 1.6f / h;
    return bones;
}

}  // namespace

const std::vector<BoneSpec>& restSkeleton() {
    static const std::vector<BoneSpec> bones[] = {inGirlsSize(Build::Girl), inGirlsSize(Build::Boy),
                                                  inGirlsSize(Build::Adult)};
    return bones[size_t(gBuild)];
}

Vec3 restAt(Bone bone) { return restSkeleton()[size_t(bone)].position; }

float measureScale() { return standardHeight(gBuild) / 1.6f; }

MeasureFor::MeasureFor(Build build) : before_(gBuild) { gBuild = build; }
MeasureFor::~MeasureFor() { gBuild = before_; }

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

/// The shortest turn that takes direction `a` to `b`: a hinge bends about this, without twisting.
constexpr float kMostArmTwist = 55;  // degrees

Quat arc(Vec3 a, Vec3 b) {
    a = normalized(a), b = normalized(b);
    float d = glm::dot(a, b);
    Vec3 c = glm::cross(a, b);
    if (d < -0.9999f)
        return glm::angleAxis(kPi, normalized(glm::cross(a, std::abs(a.x) < 0.9f ? kRight : kUp)));
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

/// The world turn of a bone hinged on `parent` (its world turn) so that it points along `dir`.
Quat hinged(Quat parent, Vec3 rest, Vec3 dir) { return arc(parent * rest, dir) * parent; }

/// `q` with its twist about `axis` (the bone's length at rest) held within `most` degrees: past
/// that a sleeve wrings at the shoulder. The rest of the turn the forearm's hinge takes up.
Quat limitTwist(Quat q, Vec3 axis, float most) {
    Vec3 v{q.x, q.y, q.z}, along = axis * glm::dot(v, axis);
    Quat twist = glm::normalize(Quat(q.w, along.x, along.y, along.z));
    if (twist.w < 0) twist = -twist;
    Quat swing = q * glm::inverse(twist);
    float angle = 2 * std::acos(std::min(1.0f, twist.w));
    if (angle <= glm::radians(most)) return q;
    Vec3 turnAxis = normalized(Vec3{twist.x, twist.y, twist.z});
    return swing * glm::angleAxis(glm::radians(most), turnAxis);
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
    Quat thigh = aim(thighDir, pole);
    Quat shin = hinged(thigh, restAt(Bone(foot)) - restAt(Bone(lower)), shinDir);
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

Placed placeOf(const KeyPose& pose, int bone) {
    const auto& bones = restSkeleton();
    int parent = bones[size_t(bone)].parent;
    if (parent < 0) return {restAt(Hips) + pose.hips, pose.rotation[Hips]};
    Placed up = placeOf(pose, parent);
    Vec3 offset = restAt(Bone(bone)) - restAt(Bone(parent));
    return {up.at + up.turn * offset, up.turn * pose.rotation[size_t(bone)]};
}

void reachArm(KeyPose& pose, int upper, Vec3 wrist, Vec3 elbow, float twist) {
    int lower = upper + 1, hand = upper + 2;
    Vec3 restUpper = restAt(Bone(lower)) - restAt(Bone(upper));
    Vec3 restFore = restAt(Bone(hand)) - restAt(Bone(lower));
    float a = glm::length(restUpper), b = glm::length(restFore);
    Placed shoulder = placeOf(pose, upper - 1);
    Vec3 joint = placeOf(pose, upper).at, d = wrist - joint;
    float len = std::clamp(glm::length(d), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
    Vec3 u = normalized(d);
    Vec3 side = normalized(elbow - u * glm::dot(elbow, u));
    if (glm::length(side) < 0.5f) side = normalized(Vec3{0, -1, -1} - u * glm::dot(Vec3{0, -1, -1}, u));
    float alpha = std::acos(std::clamp((a * a + len * len - b * b) / (2 * a * len), -1.0f, 1.0f));
    Vec3 upperDir = u * std::cos(alpha) + side * std::sin(alpha);
    Vec3 at = joint + upperDir * a;
    Vec3 foreDir = normalized(joint + u * len - at);
    // The inside of the elbow faces away from where it points; rest directions are not quite plumb.
    Quat aimed = aim(upperDir, -side) * glm::inverse(aim(restUpper, kForward));
    Quat armTurn =
        shoulder.turn * limitTwist(glm::inverse(shoulder.turn) * aimed, normalized(restUpper), kMostArmTwist);
    // The forearm rolls about its own length (the wrist stays where it is): how a held thing is
    // turned without wringing the wrist.
    Quat foreTurn =
        hinged(armTurn, restFore, foreDir) * glm::angleAxis(glm::radians(twist), normalized(restFore));
    pose.rotation[size_t(upper)] = glm::inverse(shoulder.turn) * armTurn;
    pose.rotation[size_t(lower)] = glm::inverse(armTurn) * foreTurn;
}

void keyPose(Clip& clip, float time, const KeyPose& pose, Ease ease) {
    for (int b = 0; b < BoneCount; ++b)
        clip.bone(bonePath(Bone(b))).rotate(time, pose.rotation[size_t(b)], ease);
    // The offset moves the armature rather than setting the hips' place, so that a boy or an adult,
    // whose hips stand higher than the girl's, keeps his feet on the floor.
    clip.bone(kArmaturePath).move(time, pose.hips * measureScale(), ease);
}

std::string bonePath(Bone bone) { return bonePath(restSkeleton(), bone); }

}  // namespace tov::kit
