// The Animator: layers and masks, parameters, controller swaps, numbers on any object, and what a
// switched-off animator leaves behind.

#include "fixture.h"
#include "platform/animation/properties.h"

namespace tov::testing {
namespace {

// Runs an Animator on a humanoid figure and reads the outcome off the bones as yaw in degrees. A
// test builds its clips and controller in code, hands the controller to animate(), steps frames of
// 1/60 s and compares angles. animate() also remembers the figure that yaw() searches, so it has
// to be called first. Most poses turn about the same up axis, which lets layer weights and blends
// be checked by plain arithmetic. Calls with a wrong name or type are expected to report an error,
// which the test picks up with tookOneError().
class AnimatorTest : public AnimationTest {
protected:
    Object* fig = nullptr;
    Animator& animate(ControllerRef c) {
        fig = &figure();
        Animator& a = fig->add<Animator>();
        a.setController(std::move(c));
        return a;
    }
    float yaw(const char* path) { return localYaw(*fig->find(path)); }
};

/// A base layer turning spine, head and leg by 10 degrees, and an upper-body layer turning them by 40.
ControllerRef layered(LayerBlending blending, float weight) {
    // Both clips have one key per bone, so the pose does not change with time. Upper turns the leg
    // too, although the mask starts at the spine: if the mask leaked, the leg would show 40
    // instead of 10.
    auto body = std::make_shared<Clip>("Body", 1, true);
    auto upper = std::make_shared<Clip>("Upper", 1, true);
    for (const char* bone : {kSpine, kHead, kLeftLeg}) {
        body->bone(bone).rotate(0, angleAxis(10, kUp));
        upper->bone(bone).rotate(0, angleAxis(40, kUp));
    }
    auto c = std::make_shared<AnimatorController>("Layered");
    c->addLayer("Base").addState("Body", body);
    c->addLayer("Upper", {.weight = weight, .blending = blending, .mask = {kSpine}}).addState("Upper", upper);
    return c;
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBonesByItsWeight) {
    Animator& a = animate(layered(LayerBlending::Override, 1));
    frames(1);
    EXPECT_NEAR(yaw(kSpine), 40, 0.01f);
    EXPECT_NEAR(yaw(kHead), 40, 0.01f);  // below the masked subtree's root
    EXPECT_NEAR(yaw(kLeftLeg), 10, 0.01f);
    // Half weight goes halfway from the layer below: 10 + (40 - 10) * 0.5 = 25.
    a.setLayerWeight(1, 0.5f);
    frames(1);
    EXPECT_NEAR(yaw(kSpine), 25, 0.01f);
    EXPECT_NEAR(yaw(kLeftLeg), 10, 0.01f);
    a.setLayerWeight(1, 0);
    frames(1);
    EXPECT_NEAR(yaw(kSpine), 10, 0.01f);
    a.setLayerWeight(0, 0);  // the first layer is always whole
    EXPECT_FLOAT_EQ(a.layerWeight(0), 1);
}

TEST_F(AnimatorTest, AnAdditiveLayerAddsItsChangeOnTopOfTheLayersBelow) {
    auto c = layered(LayerBlending::Additive, 1);
    // An additive clip that turns 40 degrees from a start of 0: its change is +40.
    auto nod = std::make_shared<Clip>("Nod", 1, false);
    nod->bone(kSpine).rotate(0, kIdentity).rotate(1, angleAxis(40, kUp));
    // Added second, so the layer still starts in Upper and reaches Nod when play() asks for it.
    c->layer(1).addState("Nod", nod);
    Animator& a = animate(c);
    frames(1);
    EXPECT_NEAR(yaw(kSpine), 10, 0.01f);  // a held pose changes nothing from its own start
    a.play("Nod");
    // 30 frames are half of the one-second clip, so its change so far is 20 degrees on top of the
    // base layer's 10.
    frames(30);
    EXPECT_NEAR(yaw(kSpine), 10 + 20, 0.5f);
    // The clip runs on for one more frame: 31 / 60 * 40 = 20.7 degrees, of which half the weight
    // leaves 10.3.
    a.setLayerWeight(1, 0.5f);
    frames(1);
    EXPECT_NEAR(yaw(kSpine), 10 + 10.3f, 0.5f);
    EXPECT_NEAR(yaw(kLeftLeg), 10, 0.01f);
}

TEST_F(AnimatorTest, ABlendTreeMixesItsClipsByItsParameterAndAdvancesInStep) {
    auto walk = holdClip("Walk", kLeftLeg, 20, 1);
    auto run = holdClip("Run", kLeftLeg, 60, 0.5f);
    auto c = std::make_shared<AnimatorController>("Move");
    c->addFloat("Speed", 1);
    c->addFloat("Pace", 1);
    // The clips are listed with the higher threshold first, so the blend may not depend on their
    // being given in rising order.
    c->addLayer("Base").addBlendState("Move", "Speed", {{run, 3}, {walk, 1}}).withSpeed(1, "Pace");
    Animator& a = animate(c);
    struct Case {
        float speed, yaw, length;
    };
    // Speed 2 lies midway between the thresholds 1 and 3: yaw (20 + 60) / 2 = 40 and length (1 +
    // 0.5) / 2 = 0.75 s. Speeds 0 and 5 lie outside and take the nearest clip whole.
    for (auto [speed, expected, length] :
         {Case{0, 20, 1}, Case{1, 20, 1}, Case{2, 40, 0.75f}, Case{3, 60, 0.5f}, Case{5, 60, 0.5f}}) {
        a.setFloat("Speed", speed);
        frames(1);
        EXPECT_NEAR(yaw(kLeftLeg), expected, 0.01f) << speed;
        EXPECT_NEAR(a.currentState().length, length, 1e-4f) << speed;
    }
    // The multiplier parameter scales the pace: twice as fast through the run's half second.
    a.play("Move");
    // Speed is still 5 from the last case, so the run's length of 0.5 s applies: 6 frames are 0.1
    // s, doubled to 0.2 s, which is 0.4 of the clip.
    a.setFloat("Pace", 2);
    frames(6);
    EXPECT_NEAR(a.currentState().normalizedTime, 6 / 60.0 * 2 / 0.5, 1e-3);
}

TEST_F(AnimatorTest, ParametersAreCheckedByNameAndType) {
    auto c = layered(LayerBlending::Override, 1);
    c->addFloat("Speed", 1.5f);
    c->addInt("Mood", 3);
    c->addBool("Crouch", true);
    Animator& a = animate(c);
    EXPECT_FLOAT_EQ(a.getFloat("Speed"), 1.5f);
    EXPECT_EQ(a.getInt("Mood"), 3);
    EXPECT_TRUE(a.getBool("Crouch"));
    EXPECT_TRUE(a.hasParameter("Mood"));
    EXPECT_FALSE(a.hasParameter("Sped"));
    a.setFloat("Sped", 2);
    EXPECT_TRUE(tookOneError("Sped"));
    // The name exists but as a float; a wrong type is reported just like an unknown name.
    a.setBool("Speed", true);
    EXPECT_TRUE(tookOneError("Speed"));
    // Reading an unknown parameter gives 0 as well as the error.
    EXPECT_EQ(a.getInt("Nothing"), 0);
    EXPECT_TRUE(tookOneError("Nothing"));
}

TEST_F(AnimatorTest, ANewControllerKeepsTheValuesOfParametersItShares) {
    auto first = layered(LayerBlending::Override, 1);
    first->addFloat("Speed");
    first->addBool("Armed");
    first->addInt("Mood");
    auto second = std::make_shared<AnimatorController>("Second");
    second->addFloat("Speed", 9);
    second->addInt("Armed", 4);  // same name, another type: starts from its own default
    second->addBool("Sitting", true);
    second->addLayer("Base").addState("Sit", holdClip("Sit", kLeftLeg, 90));
    Animator& a = animate(first);
    a.setFloat("Speed", 2.5f);
    a.setBool("Armed", true);
    frames(1);
    // A value carries over when both name and type match: Speed stays 2.5 and does not take the
    // new default 9. Armed was a bool and is now an int, so it starts at 4, and Mood is gone
    // because the second controller lacks it.
    a.setController(second);
    EXPECT_FLOAT_EQ(a.getFloat("Speed"), 2.5f);
    EXPECT_EQ(a.getInt("Armed"), 4);
    EXPECT_TRUE(a.getBool("Sitting"));
    EXPECT_FALSE(a.hasParameter("Mood"));
    EXPECT_EQ(a.layerCount(), 1);
    frames(1);
    EXPECT_EQ(a.currentState().name, "Sit");
    EXPECT_NEAR(yaw(kLeftLeg), 90, 0.01f);
    EXPECT_NEAR(yaw(kSpine), 40, 0.01f);  // the old controller's bones stay where it left them
}

TEST_F(AnimatorTest, ASwitchedOffAnimatorLeavesThePoseAndLetsTheBonesGo) {
    Animator& a = animate(layered(LayerBlending::Override, 1));
    Object* spine = fig->find(kSpine);
    Object* arm = fig->find(kLeftArm);
    frames(1);
    // The pose driver is the animator that currently writes the bone; a bone that no clip moves
    // has none.
    EXPECT_EQ(spine->poseDriver(), &a);
    EXPECT_EQ(arm->poseDriver(), nullptr);  // no clip moves it
    Quat posed = spine->localRotation();
    a.setEnabled(false);
    // Checked without a frame in between: switching off has to release the bones at once, so that
    // something else can pose them.
    EXPECT_EQ(spine->poseDriver(), nullptr);
    // If the animator still wrote the bone, it would pull the spine back to 40 during the ten
    // frames that follow.
    spine->setLocalRotation(angleAxis(-5, kUp));  // a ragdoll, say
    frames(10);
    EXPECT_NEAR(yaw(kSpine), -5, 0.01f);
    a.setEnabled(true);
    frames(1);
    EXPECT_EQ(spine->poseDriver(), &a);
    EXPECT_NEAR(degreesBetween(spine->localRotation(), posed), 0, 0.01f);
}

TEST_F(AnimatorTest, SwitchedBackOnItStartsOverUnlessToldToKeepItsPlace) {
    auto slide = turnClip("Slide", kHead, 60, 1, false);
    auto c = std::make_shared<AnimatorController>("Banner");
    c->addBool("Shown", true);
    c->addLayer("Base").addState("Slide", slide);
    Animator& a = animate(c);
    a.setBool("Shown", false);
    // 1.5 s is past the end of the one-second clip, which does not loop, so the head stays at its
    // last angle.
    frames(90);
    EXPECT_NEAR(yaw(kHead), 60, 0.01f);
    fig->setActive(false);
    frames(1);
    fig->setActive(true);
    frames(1);
    // One frame after the restart the clip is at about 1/60, or 1 degree of its 60; had it kept
    // its place, the head would still be at 60.
    EXPECT_LT(a.currentState().normalizedTime, 0.05);  // it plays again from the start
    EXPECT_LT(yaw(kHead), 5);
    EXPECT_FALSE(a.getBool("Shown"));  // parameters are kept
    a.keepStateOnDisable = true;
    // Brings the clip to about its middle, so that a kept place can be told from both a restart
    // and a finished clip.
    frames(30);
    double at = a.currentState().normalizedTime;
    a.setEnabled(false);
    frames(5);
    a.setEnabled(true);
    // Compared exactly, because no frame runs between switching on and reading.
    EXPECT_DOUBLE_EQ(a.currentState().normalizedTime, at);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndNumbersAnimateAnyObjectByNameOrSetter) {
    float alpha = -1;
    engine.service<AnimatedProperties>().add("test.alpha", [&](Object&, float v) { alpha = v; });
    auto fade = std::make_shared<Clip>("Fade", 1, false);
    // An empty path means the animator's own object; the other paths are looked up below it.
    fade->curve("", "test.alpha").key(0, 0).key(1, 1);
    fade->curve("Hips", "position.y").key(0, 1).key(1, 2);
    std::vector<std::string> seen;
    fade->curve("Hips/Spine", [&](Object& o, float) { seen.push_back(o.name()); }).key(0, 0);
    // No property of this name was added. The checks below show that the other curves of the clip
    // play on regardless.
    fade->curve("Hips", "glow").key(0, 1);
    auto c = std::make_shared<AnimatorController>("Widget");
    c->addLayer("Base").addState("Fade", fade);
    Animator& a = animate(c);
    a.speed = 0.5f;
    // 30 frames are 0.5 s, halved by the speed to 0.25 s into the clip: alpha is at 0.25 and the
    // hips at 1.25. The setter curve still runs once a frame, hence 30 calls.
    frames(30);
    EXPECT_TRUE(tookOneError("glow"));  // unknown property: reported once, when first bound
    EXPECT_NEAR(alpha, 0.25f, 1e-3f);
    EXPECT_NEAR(fig->find("Hips")->localPosition().y, 1.25f, 1e-3f);
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), "Spine");
    a.speed = 0;  // the game paused: the pose holds
    frames(30);
    EXPECT_NEAR(alpha, 0.25f, 1e-3f);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(AnimatorTest, BonesBuiltAfterTheAnimatorAreFoundWhenItFirstRunsAndMissingOnesAreSkipped) {
    auto pose = std::make_shared<Clip>("Pose", 1, true);
    pose->bone(kSpine).rotate(0, angleAxis(10, kUp));
    pose->bone("Hips/Tail").rotate(0, angleAxis(40, kUp));
    auto c = std::make_shared<AnimatorController>("Late");
    c->addLayer("Base").addState("Pose", pose);
    // Built by hand instead of through animate(), since the animator has to be there before the
    // bones. fig stays unset, so the angles are read with localYaw() rather than yaw().
    Object& f = scene->create("Late");
    Animator& a = f.add<Animator>();
    a.setController(c);
    buildHumanoid(f, Build::boy());
    frames(1);
    EXPECT_NEAR(localYaw(*f.find(kSpine)), 10, 0.01f);
    // The tail arrives after the first run has already looked for the bones, so it stays at 0
    // until rebind() makes the animator search again.
    Object& tail = scene->create("Tail", f.find("Hips"));
    frames(1);
    EXPECT_NEAR(localYaw(tail), 0, 0.01f);  // not looked for again until asked
    a.rebind();
    frames(1);
    EXPECT_NEAR(localYaw(tail), 40, 0.01f);
    EXPECT_EQ(tail.poseDriver(), &a);
}

}  // namespace
}  // namespace tov::testing
