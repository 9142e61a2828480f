// The clip player: scripted clips that take the bones while they play and let them go after.

#include "fixture.h"

namespace tov::testing {
namespace {

class ClipPlayerTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        fig = &figure();
        head = fig->find(kHead);
        leg = fig->find(kLeftLeg);
        player = &fig->add<ClipPlayer>();
        auto wave = turnClip("Wave", kHead, 60, 1, false);
        wave->event(0.5f, "Mid");
        player->add(wave);
        player->add(holdClip("Hold", kLeftLeg, 30, 1, true), "Stand");
    }
    Object *fig = nullptr, *head = nullptr, *leg = nullptr;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, AClipDrivesItsBonesUntilItEndsAndLeavesItsLastPose) {
    int mids = 0;
    player->bindEvent("Mid", [&] { ++mids; });
    EXPECT_FALSE(player->isPlaying());
    player->play("Wave");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->isPlaying("Wave"));
    EXPECT_FALSE(player->isPlaying("Stand"));
    EXPECT_EQ(head->poseDriver(), player);
    EXPECT_EQ(leg->poseDriver(), nullptr);  // not in this clip
    frames(30);
    EXPECT_NEAR(localYaw(*head), 30, 0.1f);
    EXPECT_TRUE(player->isPlaying());
    frames(40);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(head->poseDriver(), nullptr);
    EXPECT_NEAR(localYaw(*head), 60, 0.01f);
    EXPECT_EQ(mids, 1);
    head->setLocalRotation(kIdentity);  // free again: nothing puts it back
    frames(5);
    EXPECT_NEAR(localYaw(*head), 0, 0.01f);
}

TEST_F(ClipPlayerTest, ALoopPlaysUntilStoppedAndAnotherClipTakesOverItsBones) {
    player->play("Stand");
    frames(200);
    EXPECT_TRUE(player->isPlaying("Stand"));
    EXPECT_EQ(leg->poseDriver(), player);
    player->play("Wave");  // the leg is no longer played
    EXPECT_EQ(leg->poseDriver(), nullptr);
    EXPECT_EQ(head->poseDriver(), player);
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(head->poseDriver(), nullptr);
    player->play("Jump");
    EXPECT_TRUE(tookOneError("Jump"));
}

TEST_F(ClipPlayerTest, ACrossFadeStartsFromWhateverPoseTheBonesHave) {
    // The animator had the leg at 90 degrees; the game turns it off and fades into a clip.
    auto c = std::make_shared<AnimatorController>("Legs");
    c->addLayer("Base").addState("Kick", holdClip("Kick", kLeftLeg, 90));
    Animator& a = fig->add<Animator>();
    a.setController(c);
    frames(2);
    EXPECT_EQ(leg->poseDriver(), &a);
    player->crossFade("Stand", 0.5f);
    a.setEnabled(false);  // after the player took the leg: it keeps it
    EXPECT_EQ(leg->poseDriver(), player);
    frames(15);
    EXPECT_NEAR(localYaw(*leg), 60, 0.5f);  // a quarter second: half way from 90 to 30
    frames(30);
    EXPECT_NEAR(localYaw(*leg), 30, 0.01f);
}

}  // namespace
}  // namespace tov::testing
