/*
 * Builds a jointed figure from a constant table, one row a bone, and hands back the few handles a
 * test needs to steer it. Each row becomes a scene object under its parent's object and a
 * RagdollBone at the same index, so a row number serves as parent link, bone index and hand index
 * alike. The Ragdoll goes on the root object, after every bone exists. All of it happens in one
 * scene batch.
 */
#pragma once
// A 65 kg figure of 15 bones standing with its feet at `at`, and its ragdoll.

#include "fixture.h"

namespace tov::test {

// Plain pointers into the scene, which owns what they point at; copying or dropping this struct
// frees nothing. The ints index Ragdoll::bones, and the hands stay -1 until buildFigure sets them.
struct FigureBones {
    Object* root = nullptr;
    Ragdoll* ragdoll = nullptr;
    int handL = -1, handR = -1, hips = 0;
};

inline FigureBones buildFigure(Scene& scene, Vec3 at) {
    struct Row {
        const char* name;
        int parent;
        Vec3 pos;  // relative to the feet
        RagdollShape shape;
        float radius, length;
        Vec3 size, center;
        float share;
        RagdollJoint joint;
        Vec3 axis;
        float swing1, swing2, twist, low, high;
    };
    using S = RagdollShape;
    using J = RagdollJoint;
    // One bone a row, so the table reads as one.
    // clang-format off
    const Row rows[] = {
        {"Hips", -1, {0, 0.95f, 0}, S::Box, 0, 0, {0.3f, 0.2f, 0.18f}, {0, 0, 0}, 12, J::None, {0, 1, 0}, 0, 0, 0, 0, 0},
        {"Spine", 0, {0, 1.1f, 0}, S::Capsule, 0.12f, 0.3f, {}, {0, 0.1f, 0}, 10, J::ConeTwist, {0, 1, 0}, 20, 20, 15, 0, 0},
        {"Chest", 1, {0, 1.3f, 0}, S::Box, 0, 0, {0.34f, 0.25f, 0.2f}, {0, 0.12f, 0}, 12, J::ConeTwist, {0, 1, 0}, 15, 15, 10, 0, 0},
        {"Head", 2, {0, 1.55f, 0}, S::Sphere, 0.11f, 0, {}, {0, 0.1f, 0}, 5, J::ConeTwist, {0, 1, 0}, 40, 40, 40, 0, 0},
        {"UpperArm.L", 2, {-0.25f, 1.45f, 0}, S::Capsule, 0.05f, 0.3f, {}, {0, -0.14f, 0}, 3, J::ConeTwist, {0, -1, 0}, 80, 80, 30, 0, 0},
        {"LowerArm.L", 4, {-0.25f, 1.17f, 0}, S::Capsule, 0.045f, 0.26f, {}, {0, -0.12f, 0}, 2, J::Hinge, {1, 0, 0}, 0, 0, 0, -10, 130},
        {"Hand.L", 5, {-0.25f, 0.92f, 0}, S::Sphere, 0.05f, 0, {}, {0, -0.05f, 0}, 2, J::ConeTwist, {0, -1, 0}, 40, 40, 20, 0, 0},
        {"UpperArm.R", 2, {0.25f, 1.45f, 0}, S::Capsule, 0.05f, 0.3f, {}, {0, -0.14f, 0}, 3, J::ConeTwist, {0, -1, 0}, 80, 80, 30, 0, 0},
        {"LowerArm.R", 7, {0.25f, 1.17f, 0}, S::Capsule, 0.045f, 0.26f, {}, {0, -0.12f, 0}, 2, J::Hinge, {1, 0, 0}, 0, 0, 0, -10, 130},
        {"Hand.R", 8, {0.25f, 0.92f, 0}, S::Sphere, 0.05f, 0, {}, {0, -0.05f, 0}, 2, J::ConeTwist, {0, -1, 0}, 40, 40, 20, 0, 0},
        {"UpperLeg.L", 0, {-0.1f, 0.9f, 0}, S::Capsule, 0.07f, 0.42f, {}, {0, -0.2f, 0}, 7, J::ConeTwist, {0, -1, 0}, 60, 40, 20, 0, 0},
        {"LowerLeg.L", 10, {-0.1f, 0.5f, 0}, S::Capsule, 0.055f, 0.42f, {}, {0, -0.2f, 0}, 3.5f, J::Hinge, {1, 0, 0}, 0, 0, 0, 0, 130},
        {"UpperLeg.R", 0, {0.1f, 0.9f, 0}, S::Capsule, 0.07f, 0.42f, {}, {0, -0.2f, 0}, 7, J::ConeTwist, {0, -1, 0}, 60, 40, 20, 0, 0},
        {"LowerLeg.R", 12, {0.1f, 0.5f, 0}, S::Capsule, 0.055f, 0.42f, {}, {0, -0.2f, 0}, 3.5f, J::Hinge, {1, 0, 0}, 0, 0, 0, 0, 130},
    };
    // clang-format on
    FigureBones f;
    scene.batch([&] {
        f.root = &scene.create("Figure");
        f.root->setPosition(at);
        std::vector<Object*> made;
        std::vector<RagdollBone> bones;
        for (const Row& s : rows) {
            // A parent's row must stand above its children's, since made holds only the rows
            // already built: Hand.L, row 6, looks up row 5, LowerArm.L. Parent -1 hangs the bone
            // on the root.
            Object* parent = s.parent < 0 ? f.root : made[size_t(s.parent)];
            Object& b = scene.create(s.name, parent);
            // The offset is from the feet, not from the parent bone: with at.y = 5 the hips stand
            // at 5.95.
            b.setPosition(at + s.pos);
            made.push_back(&b);
            RagdollBone rb;
            rb.bone = &b;
            rb.parent = s.parent;
            rb.shape = s.shape;
            rb.radius = s.radius;
            rb.length = s.length;
            rb.size = s.size;
            rb.center = s.center;
            rb.massShare = s.share;
            rb.joint = s.joint;
            rb.axis = s.axis;
            rb.swing1 = s.swing1;
            rb.swing2 = s.swing2;
            rb.twist = s.twist;
            rb.hingeLow = s.low;
            rb.hingeHigh = s.high;
            bones.push_back(rb);
        }
        // Still inside the batch, so the component has its bones before it wakes.
        f.ragdoll = &f.root->add<Ragdoll>();
        f.ragdoll->bones = bones;
    });
    // Row numbers of Hand.L and Hand.R. Adding, removing or moving a row above them means changing
    // these and the parent column too.
    f.handL = 6;
    f.handR = 9;
    return f;
}

}  // namespace tov::test
