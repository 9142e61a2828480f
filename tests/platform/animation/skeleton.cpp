/*
 * Turns a set of body proportions into a flat list of bone descriptions, then into scene objects
 * under a figure. Landmark heights come first, and each bone's offset is the difference between
 * its own landmark and its parent's, so the offsets add up to the intended heights. The list must
 * name a parent before its children, because objects are created in one pass and parents are
 * looked up among those already made. Layout and bones stay parallel by index, which name lookup
 * and the chain searches for the hair and skirt springs rely on.
 */
#include "skeleton.h"

#include <fmt/format.h>

#include "platform/animation/spring.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace tov {

std::string bones::side(const std::string& bone, bool left) { return (left ? "Left" : "Right") + bone; }

Build Build::girl(float height) { return {height, 6.5f, 0.5f, 0.95f, 1.05f, 1}; }
Build Build::boy(float height) { return {height, 6.5f, 0.5f, 1.08f, 0.95f, 1.02f}; }
Build Build::adult(float height) { return {height, 7.2f, 0.49f, 1.12f, 1.0f, 1.03f}; }

namespace {

/// Heights of the body's landmarks, metres above the soles.
struct Landmarks {
    float hips, spine, chest, neck, head, ankle;
};

// For a girl of 1.6 m the head length is 1.6 / 6.5 = 0.246, which puts the ankle at 0.072, hips at
// 0.848, spine at 0.944, chest at 1.107, neck at 1.306 and head at 1.403.
Landmarks landmarksOf(const Build& b) {
    float h = b.height, headLength = h / b.headsTall;
    Landmarks m{};
    m.ankle = 0.045f * h;
    m.hips = b.legs * h + 0.03f * h;
    m.spine = m.hips + 0.06f * h;
    m.neck = h - headLength - 0.03f * h;
    // The chest lies 45% of the way from spine to neck, so both of those must be set first.
    m.chest = m.spine + (m.neck - m.spine) * 0.45f;
    m.head = h - 0.8f * headLength;
    return m;
}

void addArm(std::vector<BoneSpec>& out, const Build& b, const Landmarks& m, bool left, int fingerBones) {
    float h = b.height, x = left ? -1.0f : 1.0f, arm = h * b.arms;
    // A number of 0 adds no suffix: "LeftHand", but "LeftFingers1" for 1.
    auto name = [&](const char* bone, int n = 0) {
        return bones::side(bone, left) + (n ? std::to_string(n) : std::string());
    };
    out.push_back({name(bones::Shoulder), bones::Chest, {x * 0.02f * h, m.neck - 0.015f * h - m.chest, 0}});
    // The shoulder bone already sits 0.02 h out, so that part is taken off again and the arm joint
    // ends up 0.115 h times the shoulder width from the middle.
    out.push_back({name(bones::UpperArm),
                   name(bones::Shoulder),
                   {x * (0.115f * h * b.shoulders - 0.02f * h), -0.01f * h, 0}});
    out.push_back({name(bones::LowerArm), name(bones::UpperArm), {x * 0.17f * arm, 0, 0}});
    out.push_back({name(bones::Hand), name(bones::LowerArm), {x * 0.155f * arm, 0, 0}});
    // These are the steps to a second bone. The division needs fingerBones to be at least 1, which
    // humanoidBones ensures by clamping.
    float finger = 0.05f * arm / float(fingerBones), thumb = 0.028f * arm / float(fingerBones);
    out.push_back({name(bones::Fingers, 1), name(bones::Hand), {x * 0.045f * arm, 0, 0}});
    out.push_back({name(bones::Thumb, 1), name(bones::Hand), {x * 0.012f * arm, -0.004f * h, 0.018f * arm}});
    if (fingerBones > 1) {
        out.push_back({name(bones::Fingers, 2), name(bones::Fingers, 1), {x * finger, 0, 0}});
        out.push_back({name(bones::Thumb, 2), name(bones::Thumb, 1), {x * thumb * 0.5f, 0, thumb}});
    }
}

// The hip joint lies 0.03 h below the Hips bone. Thigh and shin take 0.52 and 0.48 of the leg,
// which sum to 1, so the foot lands exactly at ankle height.
void addLeg(std::vector<BoneSpec>& out, const Build& b, const Landmarks& m, bool left) {
    float h = b.height, x = left ? -1.0f : 1.0f;
    float hipJoint = b.legs * h, leg = hipJoint - m.ankle;
    auto name = [&](const char* bone) { return bones::side(bone, left); };
    out.push_back({name(bones::UpperLeg), bones::Hips, {x * 0.055f * h * b.hips, hipJoint - m.hips, 0}});
    out.push_back({name(bones::LowerLeg), name(bones::UpperLeg), {0, -0.52f * leg, 0}});
    out.push_back({name(bones::Foot), name(bones::LowerLeg), {0, -0.48f * leg, 0}});
    out.push_back({name(bones::Toe), name(bones::Foot), {0, -0.7f * m.ankle, 0.075f * h}});
}

void addHair(std::vector<BoneSpec>& out, const HairChain& c) {
    int n = std::max(c.segments, 1);
    Vec3 step = normalized(c.direction) * (c.length / float(n));
    for (int i = 1; i <= n; ++i)
        out.push_back({c.name + std::to_string(i), i == 1 ? bones::Head : c.name + std::to_string(i - 1),
                       i == 1 ? c.from : step});
}

void addSkirt(std::vector<BoneSpec>& out, const Build& b, const Landmarks& m, const SkirtOptions& s) {
    float h = b.height, waist = 0.085f * h * b.hips;
    // By default the skirt runs from 0.04 h above the Hips bone down to 62% of the hip joint's
    // height: 0.912 - 0.496 = 0.416 m for a girl of 1.6 m.
    float length = s.length > 0 ? s.length : (m.hips + 0.04f * h) - (b.legs * h * 0.62f);
    int n = std::max(s.segments, 1);
    for (int p = 0; p < s.pleats; ++p) {
        float around = 360.0f * float(p) / float(s.pleats);
        Vec3 out2 = angleAxis(around, kUp) * kForward;
        // The axis is horizontal and at right angles to the pleat's direction. For the pleat
        // facing +Z it is +X, and turning straight down by -18 degrees gives about (0, -0.95,
        // 0.31), which leans forward.
        Vec3 down = angleAxis(-s.flare, glm::cross(kUp, out2)) * Vec3{0, -1, 0};  // tilted outward
        std::string base = fmt::format("Skirt{}_", p);
        for (int i = 1; i <= n; ++i)
            out.push_back({base + std::to_string(i), i == 1 ? bones::Hips : base + std::to_string(i - 1),
                           i == 1 ? out2 * waist + Vec3{0, 0.04f * h, 0} : down * (length / float(n))});
    }
}

}  // namespace

std::vector<BoneSpec> humanoidBones(const Build& b, const SkeletonOptions& o) {
    Landmarks m = landmarksOf(b);
    std::vector<BoneSpec> out;
    out.push_back({bones::Root, "", {0, 0, 0}});
    out.push_back({bones::Hips, bones::Root, {0, m.hips, 0}});
    out.push_back({bones::Spine, bones::Hips, {0, m.spine - m.hips, 0}});
    out.push_back({bones::Chest, bones::Spine, {0, m.chest - m.spine, 0}});
    out.push_back({bones::Neck, bones::Chest, {0, m.neck - m.chest, 0.005f * b.height}});
    out.push_back({bones::Head, bones::Neck, {0, m.head - m.neck, 0.005f * b.height}});
    int fingers = std::clamp(o.fingerBones, 1, 2);
    for (bool left : {true, false}) addArm(out, b, m, left, fingers);
    for (bool left : {true, false}) addLeg(out, b, m, left);
    for (auto& c : o.hair) addHair(out, c);
    if (o.skirt.pleats > 0) addSkirt(out, b, m, o.skirt);
    return out;
}

// Adds exactly one entry to bones for each layout entry, even when a parent is missing, because
// find pairs the two lists by index.
Skeleton buildSkeleton(Object& figure, std::vector<BoneSpec> layout, Build build) {
    Skeleton s{std::move(layout), {}, build};
    for (auto& entry : s.layout) {
        // An entry without a parent stands for the figure itself: no object is created and its
        // position is not applied.
        if (entry.parent.empty()) {
            s.bones.emplace_back(&figure);
            continue;
        }
        // Only bones made so far can be found here, as find stops at the shorter of the two lists.
        Object* parent = s.find(entry.parent);
        if (!parent) {
            log::error("skeleton: bone '{}' comes before its parent '{}'", entry.name, entry.parent);
            parent = &figure;
        }
        Object& bone = figure.scene().create(entry.name, parent);
        bone.setLocalPosition(entry.position);
        s.bones.emplace_back(&bone);
    }
    return s;
}

Skeleton buildHumanoid(Object& figure, const Build& build, const SkeletonOptions& options) {
    return buildSkeleton(figure, humanoidBones(build, options), build);
}

Object* Skeleton::find(const std::string& name) const {
    for (size_t i = 0; i < layout.size() && i < bones.size(); ++i)
        if (layout[i].name == name) return bones[i].get();
    return nullptr;
}

// Walks from the bone up to the Root, putting each parent's name in front. The Root's own path is
// empty, and so is the result for an unknown name, but only the latter logs an error.
std::string Skeleton::path(const std::string& name) const {
    std::string out;
    for (std::string at = name; !at.empty();) {
        auto it = std::find_if(layout.begin(), layout.end(), [&](const BoneSpec& b) { return b.name == at; });
        if (it == layout.end()) {
            log::error("skeleton: no bone is called '{}'", at);
            return "";
        }
        if (it->parent.empty()) break;  // the Root is the figure: paths start below it
        out = out.empty() ? at : at + "/" + out;
        at = it->parent;
    }
    return out;
}

std::vector<Ref<Object>> Skeleton::hairChains() const {
    std::vector<Ref<Object>> out;
    for (size_t i = 0; i < layout.size() && i < bones.size(); ++i)
        if (layout[i].parent == bones::Head && layout[i].name.back() == '1') out.push_back(bones[i]);
    return out;
}

// The spine and the upper legs hang from the hips too, so the name has to tell the pleats apart.
std::vector<Ref<Object>> Skeleton::skirtChains() const {
    std::vector<Ref<Object>> out;
    for (size_t i = 0; i < layout.size() && i < bones.size(); ++i)
        if (layout[i].parent == bones::Hips && layout[i].name.starts_with("Skirt")) out.push_back(bones[i]);
    return out;
}

void setupHair(BoneSpring& spring, const Skeleton& s) {
    spring.chains = s.hairChains();
    spring.body = s.bones.empty() ? Ref<Object>() : s.bones[0];
    float headLength = s.build.height / s.build.headsTall;
    // The centre is 0.35 head lengths above the Head bone and the radius 0.45. Together that is
    // 0.8, the distance from the bone to the crown.
    if (Object* head = s.find(bones::Head))
        spring.colliders.push_back(
            {head, {0, 0.35f * headLength, 0}, {0, 0.35f * headLength, 0}, 0.45f * headLength});
}

void setupSkirt(SkirtSpring& spring, const Skeleton& s) {
    spring.chains = s.skirtChains();
    spring.body = s.bones.empty() ? Ref<Object>() : s.bones[0];
    float thigh = 0.045f * s.build.height * s.build.hips;
    // The left thigh is added first, and the two colliders of a leg are skipped together if either
    // bone is missing.
    for (bool left : {true, false}) {
        Object* upper = s.find(bones::side(bones::UpperLeg, left));
        Object* lower = s.find(bones::side(bones::LowerLeg, left));
        if (!upper || !lower) continue;
        // The knee's local position is already in the thigh bone's frame, so it can serve as the
        // far end.
        spring.colliders.push_back({upper, {0, 0, 0}, lower->localPosition(), thigh});
        spring.colliders.push_back({lower, {0, 0, 0}, Vec3{0, -0.1f * s.build.height, 0}, thigh * 0.75f});
    }
}

}  // namespace tov
