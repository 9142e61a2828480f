// The police scene as the game builds it: its report runs on the real pictures, Kyoko's poses and
// panels, and its buttons lead on.

#include <gtest/gtest.h>

#include "content/game.h"
#include "content/scenes/police/police.h"
#include "core/names.h"
#include "core/police/police.h"
#include "core/school/fixture.h"
#include "core/state.h"
#include "platform/animation/animator.h"
#include "platform/image/image.h"
#include "platform/input/input.h"
#include "platform/ui/selectable.h"
#include "platform/ui/system.h"

namespace tov::testing {
namespace {

// Each test fills in `state` first and calls `build` afterwards, so that the report starts from
// that evidence. `manager` belongs to the police scene: once a button has opened another scene,
// the tests ask only the engine and `state`.
struct PoliceScene : GameFixture {
    PoliceManager* manager = nullptr;

    void build() {
        engine =
            std::make_unique<Engine>(EngineConfig{.headless = true, .dataDir = dataDir, .fixedFrames = true});
        content::addScenes(*engine);
        // The next scenes stand in empty, so that a test sees which one the report opens.
        for (const char* next : {names::kSchool, names::kMainMenu, names::kTown})
            engine->addScene(next, [](Scene&) -> LoadTask { co_return; });
        ASSERT_TRUE(engine->loadSceneNow(names::kPoliceScene));
        // One frame runs before the manager is looked up and the first picture is checked.
        frames(1);
        manager = engine->scene()->findFirst<PoliceManager>();
        ASSERT_NE(manager, nullptr);
    }
    // Counts 60 frames to the second, so 10.2 seconds are 612 frames.
    void wait(float s) { frames(int(s * 60)); }
    // Gives null for a missing panel as well as for one without a button, so a test needs a single
    // check before it clicks.
    Button* button(const Ref<Object>& panel) { return panel ? panel->getInChildren<Button>() : nullptr; }
    // Returns the index when exactly one picture is active and -1 when none is, so comparing with
    // an index also shows that the others are off.
    int shownPicture() const {
        int shown = -1;
        for (int i = 0; i < int(manager->Scenes.size()); ++i)
            if (manager->Scenes[i]->activeSelf()) shown = shown < 0 ? i : -2;
        return shown;
    }
};

TEST(PolicePictures, EachOfTheSixDraws) {
    for (int i = 0; i < police::kPictureCount; ++i) {
        // Only the height is asked for; the width of 160 then follows from the drawing's own 16 to
        // 10 shape.
        ImagePtr picture = svgImage(police::pictureSvg(i), 100);
        ASSERT_TRUE(picture) << i;
        EXPECT_EQ(picture->height, 100) << i;
        EXPECT_EQ(picture->width, 160) << i;
    }
}

TEST_F(PoliceScene, AnArrestPlaysOnKyokoAndItsButtonLeadsToTheMenu) {
    state.PoliceSchool = {
        .KyokoTotalKill = 1, .BodiesInWater = 0, .bodiesInSchool = 1, .PlayerWithBlood = true};
    build();
    ASSERT_EQ(manager->Scenes.size(), 6u);
    EXPECT_EQ(shownPicture(), 0);
    EXPECT_FALSE(manager->Player->active());
    // The extra 0.2 seconds, twelve frames, keep the check off the very moment at which the
    // picture changes.
    wait(10.2f);
    EXPECT_EQ(shownPicture(), 3);
    auto* anim = manager->Player->get<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->getBool("Refuse"));
    wait(5);
    EXPECT_EQ(shownPicture(), 5);
    EXPECT_TRUE(anim->getBool("Down"));
    // The flag is set at once, but the animator needs some frames to move into the state it leads
    // to, so the state's name is checked a second later.
    wait(1);
    EXPECT_EQ(anim->currentState(0).name, "Down") << "she kneels";
    Button* menu = button(manager->GameOverScreen);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(engine->scene()->system<UiSystem>().selected(), menu) << "a gamepad starts on the button";
    EXPECT_TRUE(engine->service<Input>().cursorVisible());
    menu->click();
    // The click only asks for the next scene; frames have to run before the engine shows it.
    frames(2);
    EXPECT_EQ(engine->scene()->name(), names::kMainMenu);
}

TEST_F(PoliceScene, WithoutEvidenceSheWinksAndContinueGoesToTheNextDay) {
    state.WeekSystemScript.dayCount = 1;
    build();
    wait(5.2f);
    EXPECT_EQ(shownPicture(), 4);
    auto* anim = manager->Player->get<Animator>();
    EXPECT_TRUE(anim->getBool("Wink"));
    wait(1);
    EXPECT_EQ(anim->currentState(0).name, "Wink");
    Button* next = button(manager->ContinueScreen);
    ASSERT_NE(next, nullptr);
    next->click();
    // A second press before the scene changes must not count another day: the day goes from 1 to
    // 2, not to 3.
    next->click();
    frames(2);
    EXPECT_EQ(engine->scene()->name(), names::kSchool);
    EXPECT_EQ(state.WeekSystemScript.dayCount, 2);
}

}  // namespace
}  // namespace tov::testing
