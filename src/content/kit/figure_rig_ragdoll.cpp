// A figure's ragdoll: a body on each of the bones that carry the figure's weight, joined within the
// limits a person bends, with box colliders on the hands that a drag takes hold of. It sleeps
// (every body kinematic, following the animation) until a rule lets the figure go limp.
#include "content/kit/figure_parts.h"
#include "content/kit/figure_rig.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace tov::kit {
namespace {

using S = RagdollShape;
using J = RagdollJoint;

/// One bone of the ragdoll, measured on the 1.6 m girl (metres, degrees, the bone's own axes:
/// at rest every bone is unturned, so these are the figure's: +X its left-to-right, +Z forward).
struct RagdollRow {
    Bone bone;
    int parent;  ///< row of the ragdoll's parent bone
    S shape;
    Vec3 size;    ///< box edges; capsule (radius, length, 0); sphere (radius, 0, 0)
    Vec3 center;  ///< of the shape, from the bone's origin
    float share;  ///< of the figure's mass
    J joint;
    Vec3 axis;
    float swing1, swing2, twist, low, high;
};

// Mirrored rows for the left (x < 0) and right arms and legs follow the trunk.
// clang-format off
const RagdollRow kRows[] = {
    {Hips, -1, S::Box, {0.24f, 0.18f, 0.18f}, {0, -0.01f, -0.005f}, 14, J::None, {0, 1, 0}, 0, 0, 0, 0, 0},
    {Spine, 0, S::Capsule, {0.095f, 0.22f, 0}, {0, 0.07f, 0}, 10, J::ConeTwist, {0, 1, 0}, 25, 20, 15, 0, 0},
    {Chest, 1, S::Box, {0.22f, 0.20f, 0.17f}, {0, 0.085f, 0}, 14, J::ConeTwist, {0, 1, 0}, 20, 15, 12, 0, 0},
    {Head, 2, S::Sphere, {0.105f, 0, 0}, {0, 0.09f, 0.005f}, 7, J::ConeTwist, {0, 1, 0}, 45, 35, 40, 0, 0},
    {LUpperArm, 2, S::Capsule, {0.04f, 0.27f, 0}, {-0.012f, -0.125f, 0}, 3, J::ConeTwist, {0, -1, 0}, 80, 80, 35, 0, 0},
    {LLowerArm, 4, S::Capsule, {0.034f, 0.25f, 0}, {-0.008f, -0.115f, 0}, 2, J::Hinge, {1, 0, 0}, 0, 0, 0, -130, 5},
    {LHand, 5, S::Box, {0.035f, 0.14f, 0.075f}, {0, -0.065f, 0.006f}, 1, J::ConeTwist, {0, -1, 0}, 50, 35, 25, 0, 0},
    {RUpperArm, 2, S::Capsule, {0.04f, 0.27f, 0}, {0.012f, -0.125f, 0}, 3, J::ConeTwist, {0, -1, 0}, 80, 80, 35, 0, 0},
    {RLowerArm, 7, S::Capsule, {0.034f, 0.25f, 0}, {0.008f, -0.115f, 0}, 2, J::Hinge, {1, 0, 0}, 0, 0, 0, -130, 5},
    {RHand, 8, S::Box, {0.035f, 0.14f, 0.075f}, {0, -0.065f, 0.006f}, 1, J::ConeTwist, {0, -1, 0}, 50, 35, 25, 0, 0},
    {LUpperLeg, 0, S::Capsule, {0.068f, 0.43f, 0}, {0, -0.185f, 0}, 10, J::ConeTwist, {0, -1, 0}, 70, 35, 20, 0, 0},
    {LLowerLeg, 10, S::Capsule, {0.05f, 0.46f, 0}, {0, -0.21f, 0}, 5, J::Hinge, {1, 0, 0}, 0, 0, 0, -5, 130},
    {RUpperLeg, 0, S::Capsule, {0.068f, 0.43f, 0}, {0, -0.185f, 0}, 10, J::ConeTwist, {0, -1, 0}, 70, 35, 20, 0, 0},
    {RLowerLeg, 12, S::Capsule, {0.05f, 0.46f, 0}, {0, -0.21f, 0}, 5, J::Hinge, {1, 0, 0}, 0, 0, 0, -5, 130},
};
// clang-format on

/// Kilograms of a whole figure of each build at its standard height.
float buildMass(Build b) { return b == Build::Girl ? 48 : b == Build::Boy ? 60 : 66; }

RagdollBone ragdollBone(const RagdollRow& row, const Figure& f, const PartContext& c) {
    RagdollBone b;
    b.bone = f.bones[size_t(row.bone)];
    b.parent = row.parent;
    b.shape = row.shape;
    // Widths grow with the build's girth, lengths with its height; the armature's scale then
    // makes them the look's height.
    Vec3 across{c.girth * c.k, c.k, c.girth * c.k};
    b.size = row.size * across;
    b.radius = row.size.x * c.girth * c.k;
    b.length = row.size.y * c.k;
    b.direction = 1;
    b.center = row.center * c.k;
    b.massShare = row.share;
    b.joint = row.joint;
    b.axis = row.axis;
    b.swing1 = row.swing1;
    b.swing2 = row.swing2;
    b.twist = row.twist;
    b.hingeLow = row.low;
    b.hingeHigh = row.high;
    return b;
}

/// Puts the ragdoll to sleep as it wakes: it is added after the Ragdoll, so wakes after it has
/// made its bodies, and leaves them following the bones until a rule calls setSimulated(true).
/// Then, as a person going limp does, the figure gives at the knees: a figure standing straight
/// would otherwise topple whole, like a plank.
class RagdollAsleep : public Component {
public:
    std::string typeName() const override { return "RagdollAsleep"; }

protected:
    void onEnable() override {
        if (auto* r = get<Ragdoll>()) r->setSimulated(false);
    }
    void onPhysicsStep() override {
        auto* r = get<Ragdoll>();
        bool limp = r && r->simulated();
        if (limp && !wasLimp_) buckle(*r);
        wasLimp_ = limp;
    }

private:
    void buckle(Ragdoll& r) {
        Vec3 across = object().rotation() * kRight;
        const float spin = 3;  // radians a second: the knees go forward, the shins lean after them
        for (int i = 0; i < int(r.bones.size()); ++i) {
            Rigidbody* b = r.body(i);
            Object* bone = r.bones[size_t(i)].bone.get();
            if (!b || !bone) continue;
            bool thigh = bone->name().ends_with("UpperLeg"), shin = bone->name().ends_with("LowerLeg");
            if (thigh || shin) b->setAngularVelocity(b->angularVelocity() + across * (thigh ? -spin : spin));
            if (bone->name() == "Hips") b->setVelocity(b->velocity() + Vec3{0, -0.6f, 0});
        }
    }
    bool wasLimp_ = false;
};

}  // namespace

Ragdoll& addRagdoll(Figure& f, const FigureLook& look) {
    const PartContext& c = *buildParts(look.build).context;
    Ragdoll* made = nullptr;
    float scale = look.height / standardHeight(look.build);
    f.root->scene().batch([&] {
        made = &f.root->add<Ragdoll>();
        for (const RagdollRow& row : kRows) made->bones.push_back(ragdollBone(row, f, c));
        made->mass = buildMass(look.build) * scale * scale * scale;
        f.root->add<RagdollAsleep>();
    });
    return *made;
}

}  // namespace tov::kit
