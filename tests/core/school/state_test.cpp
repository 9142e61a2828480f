// The game-wide records: what a fresh start holds, and that a change of scene leaves them alone.
#include "core/state.h"
#include "fixture.h"

using namespace tov;
using tov::testing::GameFixture;

// Needs no engine or scene: the records are plain values, and these are what they hold before any
// code has touched them.
TEST(GameState, AFreshStartHoldsTheClassWideDefaults) {
    const GameState fresh;
    EXPECT_EQ(fresh.ConfigGame.PromptSpeed, 3);
    EXPECT_EQ(fresh.ConfigGame.DistanceTriangleInteract, 6);
    EXPECT_EQ(fresh.ConfigGame.DistancePromptInteract, 3);
    EXPECT_EQ(fresh.ConfigGame.CustomFollowText, "Follow");
    EXPECT_EQ(fresh.ConfigGame.GlobalTimeScale, 0) << "until the first scene sets it";
    EXPECT_TRUE(fresh.WeaponInventory._weapons.empty());
    EXPECT_TRUE(fresh.WeekSystemScript.deadStudents.empty());
    EXPECT_TRUE(fresh.DayCycle.CurrentTime.empty());
    EXPECT_TRUE(fresh.NoticePush.Message.empty());
}

TEST_F(GameFixture, LoadingAnotherSceneLeavesTheRecordsAsTheyWere) {
    open("School", [](Scene& s) { s.create("Empty"); });
    state.WeekSystemScript.dayCount = 3;
    // The list and the message start out empty, so a reset on loading would show up in the checks
    // below.
    state.WeekSystemScript.deadStudents = {4, 9};
    state.MainMenu.Chapter = 11;
    state.ConfigGame.KillCountTotal = 7;
    state.NoticePush.Message = "kept";
    // This builder is a coroutine, and co_return ends it without a pause. Adding the scene just
    // registers it; it is loaded further down.
    engine->addScene("Town", [](Scene& s) -> LoadTask {
        s.create("Road");
        co_return;
    });
    engine->loadSceneNow("Town");
    frames(2);
    // Shows that the change really happened. Without it the checks below would pass even if the
    // first scene had stayed.
    EXPECT_EQ(engine->scene()->name(), "Town");
    EXPECT_EQ(state.WeekSystemScript.dayCount, 3);
    EXPECT_EQ(state.WeekSystemScript.deadStudents, (std::vector<int>{4, 9}));
    EXPECT_EQ(state.MainMenu.Chapter, 11);
    EXPECT_EQ(state.ConfigGame.KillCountTotal, 7);
    EXPECT_EQ(state.NoticePush.Message, "kept");
}
