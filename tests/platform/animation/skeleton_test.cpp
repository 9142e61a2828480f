// The standard skeleton: one hierarchy for every figure, proportions by build and height.

#include "fixture.h"
#include "platform/animation/spring.h"

namespace tov::testing {
namespace {

using SkeletonTest = AnimationTest;

TEST_F(SkeletonTest, EveryStandardBoneHangsFromItsParentInAnUnturnedRestPose) {
    Skeleton s;
    Object& f = figure(&s);
    const char* paths[] = {
        "Hips/Spine/Chest/Neck/Head",
        "Hips/Spine/Chest/LeftShoulder/LeftUpperArm/LeftLowerArm/LeftHand/LeftFingers1/LeftFingers2",
        "Hips/Spine/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand/RightThumb1/RightThumb2",
        "Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot/LeftToe",
        "Hips/RightUpperLeg/RightLowerLeg/RightFoot/RightToe",
    };
    for (const char* p : paths) EXPECT_NE(f.find(p), nullptr) << p;
    // Relies on the head's path staying first in the list above.
    EXPECT_EQ(s.path(bones::Head), paths[0]);
    EXPECT_EQ(s.path(bones::Root), "");
    EXPECT_EQ(s.find(bones::Root), &f);
    // Exact equality is fair here, since building a bone sets its position and leaves its rotation
    // alone.
    for (auto& b : s.bones) EXPECT_EQ(b->localRotation(), kIdentity) << b->name();
    // The figure faces +Z: its left is -X.
    EXPECT_LT(s.find("LeftHand")->position().x, -0.4f);
    EXPECT_GT(s.find("RightHand")->position().x, 0.4f);
    EXPECT_GT(s.find("LeftToe")->position().z, s.find("LeftFoot")->position().z);
    s.path("Tail");
    EXPECT_TRUE(tookOneError("Tail"));
}

TEST_F(SkeletonTest, ProportionsFollowTheHeightAndTheBuild) {
    struct Case {
        const char* name;
        Build build;
    };
    const Case cases[] = {{"girl", Build::girl(1.6f)},
                          {"boy", Build::boy(1.6f)},
                          {"adult", Build::adult(1.6f)},
                          {"tall girl", Build::girl(1.8f)}};
    // One slot for each case, in the same order. The checks after the loop pick girl, boy and tall
    // girl by index, so a new or moved case means changing the size and those indices.
    float shoulders[4];
    int i = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& f = scene->create(c.name);
        Skeleton s = buildHumanoid(f, c.build);
        float h = c.build.height;
        EXPECT_NEAR(s.find("LeftUpperLeg")->position().y, c.build.legs * h, 1e-4f);  // legs half the height
        // The toe drops 0.7 of the ankle height of 0.045 h, which leaves 0.3 * 0.045 = 0.0135 h
        // above the ground.
        EXPECT_NEAR(s.find("LeftToe")->position().y, 0.0135f * h, 1e-4f);
        // The Head bone sits 0.8 head lengths below the crown, so adding that back must give the
        // full height.
        float headTop = s.find(bones::Head)->position().y + 0.8f * h / c.build.headsTall;
        EXPECT_NEAR(headTop, h, 1e-4f);
        // Needs the second finger bone, which the default options provide. For the 1.6 m girl each
        // side reaches 0.807 m, a span of 1.61 m or 1.01 heights.
        float span = s.find("RightFingers2")->position().x - s.find("LeftFingers2")->position().x;
        EXPECT_NEAR(span / h, 1, 0.15f);  // arms outstretched span about the height
        shoulders[i++] = s.find("RightUpperArm")->position().x / h;
    }
    // Shares of the height: 0.115 * 1.08 = 0.124 for the boy against 0.115 * 0.95 = 0.109 for the
    // girl.
    EXPECT_GT(shoulders[1], shoulders[0]);           // a boy's shoulders are broader than a girl's
    EXPECT_NEAR(shoulders[3], shoulders[0], 1e-5f);  // the same build at another height: the same shape
}

TEST_F(SkeletonTest, HandsHairAndSkirtAreOptionsAndSpringsFindTheirChains) {
    Skeleton s;
    // Tail takes the default direction, length and three segments, while Bang sets its own and has
    // two.
    SkeletonOptions options{
        .fingerBones = 1,
        .hair = {{"Tail", {0, 0.1f, -0.1f}}, {"Bang", {0.05f, 0.15f, 0.1f}, {0, -1, 0.2f}, 0.1f, 2}},
        .skirt = {.pleats = 6, .segments = 2}};
    Object& f = figure(&s, options);
    EXPECT_NE(f.findDeep("LeftFingers1"), nullptr);
    EXPECT_EQ(f.findDeep("LeftFingers2"), nullptr);
    EXPECT_NE(f.findDeep("Tail3"), nullptr);
    EXPECT_NE(f.findDeep("Bang2"), nullptr);
    EXPECT_EQ(s.path("Bang2"), "Hips/Spine/Chest/Neck/Head/Bang1/Bang2");
    // Counts strands, not bones: the five hair bones form two chains, each given by its top bone.
    EXPECT_EQ(s.hairChains().size(), 2u);
    ASSERT_EQ(s.skirtChains().size(), 6u);
    // Pleats flare out from the waist.
    Object* pleat = f.findDeep("Skirt0_1");
    Vec3 out = flat(pleat->position() - s.find(bones::Hips)->position());
    // The second bone's position is local to the first, so it is carried into world space before
    // the two distances from the hips are compared.
    Vec3 hem =
        flat(pleat->transformPoint(pleat->child(0)->localPosition()) - s.find(bones::Hips)->position());
    EXPECT_GT(length(hem), length(out));
    SkirtSpring& skirt = f.add<SkirtSpring>();
    setupSkirt(skirt, s);
    EXPECT_EQ(skirt.chains.size(), 6u);
    EXPECT_EQ(skirt.colliders.size(), 4u);  // both thighs and knees
    BoneSpring& hair = f.add<BoneSpring>();
    setupHair(hair, s);
    EXPECT_EQ(hair.chains.size(), 2u);
    EXPECT_EQ(hair.colliders.size(), 1u);  // the head
    // A description in the wrong order is reported.
    Object& g = scene->create("Wrong");
    // Hand is listed before its parent Arm, so it is reported and hung from the figure. Arm then
    // finds Root, which leaves a single error.
    buildSkeleton(g, {{"Root", ""}, {"Hand", "Arm"}, {"Arm", "Root"}});
    EXPECT_TRUE(tookOneError("Hand"));
}

}  // namespace
}  // namespace tov::testing
