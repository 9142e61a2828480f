// The school scene's hub over a day: the kill-all outfit, what its creation resets and its end
// clears, and the animators kept in step with the time scale.
#include "config_fixture.h"
#include "platform/animation/animator.h"

using namespace tov;
using tov::testing::ConfigFixture;

TEST_F(ConfigFixture, KillAllOutfitUnlocksOnceWhenAllButTwoAreKilled) {
    build("School", 12);
    // Set after build, because the hub's creation zeroes the count. With 12 students the outfit
    // unlocks at 12 - 2 = 10, so 9 must not be enough.
    state.ConfigGame.KillCountInGame = 9;
    frames(1);
    EXPECT_FALSE(state.ObjectiveClothes.KillAllStudents);
    state.ConfigGame.KillCountInGame = 10;
    frames(1);
    EXPECT_TRUE(state.ObjectiveClothes.KillAllStudents);
    EXPECT_EQ(prefs().getInt(names::kPrefKillAllStudents), 1);
    EXPECT_TRUE(state.NoticePush.ActivePush);
    EXPECT_EQ(state.NoticePush.Message, names::kNewClothes);
    // Lowered by hand while the count is still 10: if the hub checked the count alone, the next
    // frame would raise the banner again.
    state.NoticePush.ActivePush = false;
    frames(1);
    EXPECT_FALSE(state.NoticePush.ActivePush) << "raised once";
}

TEST_F(ConfigFixture, AnOutfitAlreadyWonRaisesNoBanner) {
    // Set before build, which shows that the hub's creation leaves this flag alone. The preference
    // stays unwritten too, since nothing new was won.
    state.ObjectiveClothes.KillAllStudents = true;  // as loaded from the preferences
    build("School", 12);
    state.ConfigGame.KillCountInGame = 10;
    frames(2);
    EXPECT_FALSE(state.NoticePush.ActivePush);
    EXPECT_FALSE(prefs().hasKey(names::kPrefKillAllStudents));
}

TEST_F(ConfigFixture, StudentsWhoLeaveStillCountSoGoingHomeUnlocksNothing) {
    build("School", 12);
    state.ConfigGame.KillCountInGame = 3;
    // Seven leave, so 5 are present and 5 - 2 = 3 would equal the kills and unlock the outfit. The
    // threshold must come from studentsToday, which stays at 12 and asks for 10.
    for (int i = 0; i < 7; ++i) students[size_t(i)]->setActive(false);  // gone home
    frames(2);
    EXPECT_FALSE(state.ObjectiveClothes.KillAllStudents);
    EXPECT_EQ(config->studentsToday(), 12);
    EXPECT_EQ(config->Students.size(), 5u) << "the list itself holds those present now";
}

TEST_F(ConfigFixture, TheOutfitIsNotWonOutsideTheSchool) {
    // All 12 are killed, well past the threshold of 10, so the scene's name is what holds the
    // outfit back.
    build("KillerRush", 12);
    state.ConfigGame.KillCountInGame = 12;
    frames(2);
    EXPECT_FALSE(state.ObjectiveClothes.KillAllStudents);
}

TEST_F(ConfigFixture, CreationResetsTheSceneCountersAndDisablingClearsTheActivityFlags) {
    auto& cfg = state.ConfigGame;
    // These are left over from an imagined earlier scene and must be set before build, so that the
    // hub's creation has something to reset.
    cfg.KillCountInGame = 5;
    cfg.isGameOver = cfg.isNpcTalking = true;
    state.KyokoCamera.isSelfie = true;
    build("School", 0);
    EXPECT_EQ(cfg.KillCountInGame, 0);
    EXPECT_FALSE(cfg.isGameOver);
    EXPECT_FALSE(cfg.isNpcTalking);
    EXPECT_FALSE(state.KyokoCamera.isSelfie);
    EXPECT_EQ(cfg.GlobalTimeScale, 1);
    EXPECT_EQ(engine->time().scale, 1);
    EXPECT_EQ(config->ChangeGlobalTimeScale, 1);
    cfg.isInteracting = cfg.isPushing = cfg.isCarry = cfg.isKilling = cfg.isNpcFollow = true;
    cfg.isCameraFPP = true;
    // The flags are checked without stepping a frame, so they must be cleared by the disabling
    // itself and not by a later update.
    config->setEnabled(false);
    EXPECT_FALSE(cfg.isInteracting || cfg.isPushing || cfg.isCarry || cfg.isKilling || cfg.isNpcFollow);
    EXPECT_TRUE(cfg.isCameraFPP) << "only the five activity flags are cleared";
}

TEST_F(ConfigFixture, TheSceneDistancesComeFromTheScene) {
    open("School", [&](Scene& s) {
        auto& c = s.create("SchoolManager").add<ConfigGame>();
        c.ChangeTriangleDistance = 8;
        c.ChangePromptDistance = 2.5f;
    });
    // No frame has run since open, so the hub must have copied its distances into the state while
    // the scene was loading.
    EXPECT_EQ(state.ConfigGame.DistanceTriangleInteract, 8);
    EXPECT_EQ(state.ConfigGame.DistancePromptInteract, 2.5f);
}

TEST_F(ConfigFixture, AnAnimatedObjectKeepsInStepWithTheTimeScale) {
    Animator* animator = nullptr;
    open("School", [&](Scene& s) {
        Object& o = s.create("Clock hand");
        animator = &o.add<Animator>();
        o.add<AnimatorTimeScaleSpeed>();
    });
    // Only the state's scale changes, not the engine's, so the animator's speed must be taken from
    // the state. Zero comes first to show that the component still updates while time is stopped.
    for (float scale : {0.0f, 0.5f, 1.0f}) {
        state.ConfigGame.GlobalTimeScale = scale;
        frames(1);
        EXPECT_EQ(animator->speed, scale);
    }
}

TEST_F(ConfigFixture, EverySchoolDayStartsBeforeClass) {
    // Whatever the last scene left, a school scene opens on the morning.
    state.DayCycle.CurrentTime = "After School";
    build("School", 2);
    EXPECT_EQ(state.DayCycle.CurrentTime, "Before Class");
}
