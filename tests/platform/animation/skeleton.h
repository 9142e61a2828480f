#pragma once
// A humanoid test skeleton for the animation module's tests: bone names, hierarchy and rest pose.
// (The game's figures are built on the content kit's skeleton.) The figure's own object is the
// Root bone; the rest hang below it.
// In the rest pose every bone's rotation is the identity: the figure faces +Z, its right is +X,
// arms stretched out sideways, so a clip's rotations read the same on every bone.
//
//     Skeleton s = buildHumanoid(figure, Build::girl(), {.hair = {{"Ponytail", {0, 0.12f, -0.1f}}}});
//     s.path(bones::Head);  // "Hips/Spine/Chest/Neck/Head", the path clips key it by

#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace tov {

class Object;
class BoneSpring;
class SkirtSpring;

/// Names of the standard bones. Left and right are the figure's own.
namespace bones {
inline constexpr const char* Root = "Root";
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Spine = "Spine";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* Neck = "Neck";
inline constexpr const char* Head = "Head";
/// Sided bones: side("UpperArm", true) is "LeftUpperArm".
std::string side(const std::string& bone, bool left);
inline constexpr const char* Shoulder = "Shoulder";
inline constexpr const char* UpperArm = "UpperArm";
inline constexpr const char* LowerArm = "LowerArm";
inline constexpr const char* Hand = "Hand";
/// The four fingers move together, in one or two bones ("LeftFingers1", "LeftFingers2"): enough
/// to open and close a hand. The thumb likewise ("LeftThumb1").
inline constexpr const char* Fingers = "Fingers";
inline constexpr const char* Thumb = "Thumb";
inline constexpr const char* UpperLeg = "UpperLeg";
inline constexpr const char* LowerLeg = "LowerLeg";
inline constexpr const char* Foot = "Foot";
inline constexpr const char* Toe = "Toe";
}  // namespace bones

/// A figure's proportions. Girl, boy and adult builds differ only here.
struct Build {
    float height = 1.6f;     ///< metres, sole to crown
    float headsTall = 6.5f;  ///< the height in head lengths
    float legs = 0.5f;       ///< hip joint height, as a share of the height
    float shoulders = 1;     ///< shoulder width, relative to the standard
    float hips = 1;          ///< hip width, relative to the standard
    float arms = 1;          ///< arm length, relative to the standard

    static Build girl(float height = 1.58f);
    static Build boy(float height = 1.66f);
    static Build adult(float height = 1.72f);
};

/// A strand of hair: bones "<name>1".."<name>N" hanging from the head.
struct HairChain {
    std::string name;
    Vec3 from{0};                  ///< metres from the Head bone, in its rest frame
    Vec3 direction{0, -1, -0.3f};  ///< which way it hangs, in the figure's frame
    float length = 0.25f;          ///< metres
    int segments = 3;
};

/// A pleated skirt: pleat i has bones "Skirt<i>_1".."Skirt<i>_N" hanging from the hips.
struct SkirtOptions {
    int pleats = 0;  ///< 0: no skirt
    int segments = 2;
    float length = 0;  ///< metres from the waist to the hem; 0: to just above the knee
    float flare = 18;  ///< degrees outward from straight down
};

struct SkeletonOptions {
    int fingerBones = 2;  ///< 1 or 2 per finger group
    std::vector<HairChain> hair;
    SkirtOptions skirt;
};

/// One bone: its name, its parent's name ("" for the Root) and its rest position in its parent.
struct BoneSpec {
    std::string name;
    std::string parent;
    Vec3 position{0};  ///< metres
};

std::vector<BoneSpec> humanoidBones(const Build& build, const SkeletonOptions& options = {});

/// The bones as built under a figure.
struct Skeleton {
    std::vector<BoneSpec> layout;
    std::vector<Ref<Object>> bones;  ///< in the order of layout; [0] is the figure itself
    Build build;

    Object* find(const std::string& name) const;
    /// The path of names from the figure to the bone: the key of its tracks in clips.
    std::string path(const std::string& name) const;
    /// Top bones of the hair strands and of the skirt's pleats.
    std::vector<Ref<Object>> hairChains() const;
    std::vector<Ref<Object>> skirtChains() const;
};

/// Builds the bones under `figure` (which becomes the Root) in their rest pose.
Skeleton buildSkeleton(Object& figure, std::vector<BoneSpec> layout, Build build = {});
Skeleton buildHumanoid(Object& figure, const Build& build, const SkeletonOptions& options = {});

/// Points a spring at the skeleton's hair, with the head as a collider.
void setupHair(BoneSpring& spring, const Skeleton& skeleton);
/// Points a spring at the skeleton's skirt, with the thighs and knees as colliders.
void setupSkirt(SkirtSpring& spring, const Skeleton& skeleton);

}  // namespace tov
