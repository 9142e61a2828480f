// Sanity: what takes it away and what gives it back, the stages of low sanity on her head and in
// the picture, laughing, calm spots, the flower bed and the slowed music.

#include <gtest/gtest.h>

#include "core/day_scene.h"
#include "core/interact/interact.h"
#include "core/player/vyn_controller.h"
#include "core/sanity/sanity.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/targeting/targeting.h"
#include "eliminations/scene_parts.h"
#include "platform/audio/source.h"
#include "platform/render/post_process.h"

namespace tov::testing {
namespace {

/// The player's animator as far as sanity drives it: the switches it sets, and layers up to the
/// sixth, which lays the disturbed arms over her.
ControllerRef sanityController() {
    auto c = std::make_shared<AnimatorController>("Player");
    for (const char* b : {"Walk", "Run", "Crouch", "Shy", "SanityHead", "SanityArms", "Laugh"}) c->addBool(b);
    c->addFloat("SanityHeadFloat");
    // One clip serves all the layers, since the tests read switches and weights and not poses.
    auto idle = std::make_shared<Clip>("Idle", 1.0f, true);
    c->addLayer("Base").addState("Idle", idle);
    // Base takes index 0, so Layer6 lands on index 6, the one read through layerWeight(6).
    for (int i = 1; i <= 6; ++i) c->addLayer("Layer" + std::to_string(i)).addState("Idle", idle);
    return c;
}

struct SanityScene : DayFixture {
    Object* player = nullptr;
    Sanity* sanity = nullptr;
    PlayerLaugh* laugh = nullptr;
    Animator* anim = nullptr;
    PostProcessVolume* post = nullptr;
    Object* pause = nullptr;
    Label* label = nullptr;

    // extra runs last while the scene is being set up, when player and sanity are already
    // assigned, so a test can hand them to components of its own.
    void build(const std::function<void(Scene&)>& extra = {}) {
        openDay(names::kSchool, [&](Scene& s) {
            ground(s);
            Camera& cam = mainCamera(s, {0, 4, -10}, {0, 1, 0});
            post = &cam.object().add<PostProcessVolume>();
            // The picture's normal colour in these tests, which Sanity must bring back at high
            // sanity and when it is switched off. It is in place before Sanity is added.
            post->colorGrading.saturation = 15;
            screenCanvas(s);
            s.create("Progress").add<Prompt>();
            pause = &s.create("Pause");
            pause->setActive(false);
            player = &s.create("Player");
            player->setTag(names::kPlayer);
            player->add<CharacterController>();
            anim = &player->add<Animator>();
            anim->setController(sanityController());
            player->add<VynController>().cam = &cam.object();
            sanity = &player->add<Sanity>();
            sanity->_sanityText = &s.create("SanityLabel").add<Label>();
            label = sanity->_sanityText.get();
            laugh = &player->add<PlayerLaugh>();
            laugh->_pauseMenu = pause;
            if (extra) extra(s);
        });
        state.ConfigGame.GlobalTimeScale = 1;
        frames(2);
    }
};

// The combined cases give the order of precedence: all three together cost 4 (carrying), and
// killing with dragging costs 2 (dragging). The rates are not added up, and the killing rate
// applies only when neither of the others does.
TEST_F(SanityScene, KillingCarryingAndDraggingEachCostTheirOwnRateCarryingFirst) {
    struct Case {
        bool kill, carry, drag;
        float perSecond;
    };
    build();
    for (Case c : {Case{true, false, false, 7},
                   {false, true, false, 4},
                   {false, false, true, 2},
                   {true, true, true, 4},
                   {true, false, true, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.kill << c.carry << c.drag);
        // Each case starts again from 60, which is below 80, where the weight would be reset to 0
        // instead of growing.
        sanity->sanityFloat = 60;
        sanity->Tweight = 0;
        state.ConfigGame.isKilling = c.kill;
        state.ConfigGame.isCarry = c.carry;
        state.ConfigGame.isPushing = c.drag;
        wait(1);
        EXPECT_NEAR(sanity->sanityFloat, 60 - c.perSecond, 0.1f);
        EXPECT_NEAR(sanity->Tweight, 0.12f, 0.01f);
        EXPECT_FALSE(anim->getBool("SanityArms"));
    }
    state.ConfigGame.isKilling = state.ConfigGame.isCarry = state.ConfigGame.isPushing = false;
    const float before = sanity->sanityFloat;
    wait(1);
    // Sanity is about 58 here, still low. The disturbed arms come on only now that none of the
    // three actions is running.
    EXPECT_FLOAT_EQ(sanity->sanityFloat, before) << "nothing else costs sanity";
    EXPECT_TRUE(anim->getBool("SanityArms"));
}

TEST_F(SanityScene, TheExtraLayerGrowsToItsBoundAndFollowsTheWeight) {
    build();
    sanity->sanityFloat = 70;
    state.ConfigGame.isCarry = true;
    // At 0.12 a second, 4 s would bring the weight to 0.48, so 0.3 shows the bound at work.
    // Carrying costs 16 in that time, which leaves sanity at 54.
    wait(4);
    EXPECT_NEAR(sanity->Tweight, 0.3f, 0.01f);
    EXPECT_NEAR(anim->layerWeight(6), sanity->Tweight, 0.01f);
    sanity->sanityFloat = 90;
    state.ConfigGame.isCarry = false;
    frames(2);
    EXPECT_EQ(sanity->Tweight, 0) << "at 80 or more the weight drops";
    EXPECT_EQ(anim->layerWeight(6), 0);
}

// The steps share one scene and their order matters. Exactly 40 and exactly 15 belong to no stage
// and keep the one before: 40 stays in stage 1 when reached from 79, but in stage 3 when reached
// from 14.9. 80 already counts as healthy.
TEST_F(SanityScene, StagesOfLowSanityStandStillAtFortyAndFifteenExactly) {
    struct Step {
        float sanity;
        int phase;
        bool head;
        float headFloat;
    };
    build();
    for (Step s : {Step{95, 0, false, 0},
                   {79, 1, true, 0.6f},
                   {40, 1, true, 0.6f},
                   {39, 2, true, 0.8f},
                   {15, 2, true, 0.8f},
                   {14.9f, 3, true, 1},
                   {40, 3, true, 1},
                   {80, 0, false, 0}}) {
        sanity->sanityFloat = s.sanity;
        frames(1);
        EXPECT_EQ(sanity->_saturationPhase, s.phase) << s.sanity;
        EXPECT_EQ(anim->getBool("SanityHead"), s.head) << s.sanity;
        EXPECT_FLOAT_EQ(anim->getFloat("SanityHeadFloat"), s.headFloat) << s.sanity;
    }
}

TEST_F(SanityScene, TheLabelShowsWholePercentAndSanityIsKeptWithinBounds) {
    build();
    // The percent is cut, not rounded: 73.9 shows as 73.
    sanity->sanityFloat = 73.9f;
    frames(1);
    EXPECT_EQ(label->text, "73%");
    EXPECT_EQ(sanity->sanityInt, 73);
    sanity->sanityFloat = 130;
    // Two frames leave room for the label to be written before the value is brought back within
    // bounds, and then to catch up.
    frames(2);
    EXPECT_EQ(sanity->sanityFloat, 100);
    EXPECT_EQ(label->text, "100%");
    sanity->sanityFloat = -5;
    frames(2);
    EXPECT_EQ(sanity->sanityFloat, 0);
}

// Each level lies well inside its stage, and 2 s is long enough for the gradual change to come
// within 0.1 of its target.
TEST_F(SanityScene, ThePictureDrainsWithEachStageAndGetsItsColourBack) {
    build();
    for (auto [level, saturation] :
         {std::pair{60.0f, -15.0f}, {30.0f, -30.0f}, {5.0f, -55.0f}, {90.0f, 15.0f}}) {
        sanity->sanityFloat = level;
        wait(2);
        EXPECT_NEAR(post->colorGrading.saturation, saturation, 0.1f) << level;
    }
    // The picture is back at 15 from the last level, so after one frame it must lie strictly
    // between 15 and the target of -55.
    sanity->sanityFloat = 5;
    frames(1);
    const float step = post->colorGrading.saturation;
    EXPECT_GT(step, -55) << "it moves a part of the way each frame";
    EXPECT_LT(step, 15);
    wait(2);
    // Switching the component off restores the colour at once: no frame is stepped before the
    // check, and the match is exact.
    sanity->setEnabled(false);
    EXPECT_EQ(post->colorGrading.saturation, 15);
}

TEST_F(SanityScene, SheLaughsOnlyWhenFreeStillAndUprightAndAPressStopsIt) {
    build();
    struct Case {
        const char* why;
        std::function<void()> set, clear;
    };
    // Each refusal sets one obstacle and then removes it, so a failure points at that obstacle
    // alone.
    const std::vector<Case> refusals = {
        {"busy", [] { state.ConfigGame.isInteracting = true; },
         [] { state.ConfigGame.isInteracting = false; }},
        {"dragging", [] { state.ConfigGame.isPushing = true; }, [] { state.ConfigGame.isPushing = false; }},
        {"paused", [this] { pause->setActive(true); }, [this] { pause->setActive(false); }},
        {"walking", [this] { input().feedAxis(names::kVertical, 1); },
         [this] { input().feedAxis(names::kVertical, 0); }},
        {"crouching", [this] { input().feedButton(names::kCrouch, true); },
         [this] {
             // Crouching is a toggle, so letting go of the button does not make her stand up. It
             // takes a second press, with a frame between the changes for each to be seen.
             input().feedButton(names::kCrouch, false);
             frames(1);
             input().feedButton(names::kCrouch, true);
             frames(1);
             input().feedButton(names::kCrouch, false);
         }},
    };
    // One full press and release, with a frame after each, so that the next call counts as a new
    // press. The same key starts the laugh and stops it.
    auto press = [this] {
        input().feedKey("Left Ctrl", true);
        frames(1);
        input().feedKey("Left Ctrl", false);
        frames(1);
    };
    for (const Case& c : refusals) {
        c.set();
        frames(2);
        press();
        EXPECT_FALSE(laugh->isLaugh) << c.why;
        c.clear();
        frames(2);
    }
    // With every obstacle cleared the same press works, which shows that the refusals above were
    // not due to a dead key.
    press();
    EXPECT_TRUE(laugh->isLaugh);
    EXPECT_TRUE(anim->getBool("Laugh"));
    press();
    EXPECT_FALSE(laugh->isLaugh);
    EXPECT_FALSE(anim->getBool("Laugh"));

    input().feedButton(names::kRB, true);
    frames(1);
    input().feedButton(names::kRB, false);
    EXPECT_TRUE(laugh->isLaugh) << "the gamepad's RB laughs too";
    input().feedAxis(names::kVertical, 1);
    frames(2);
    EXPECT_FALSE(laugh->isLaugh) << "walking off stops it";
    EXPECT_FALSE(anim->getBool("Laugh"));
    input().feedAxis(names::kVertical, 0);
}

TEST_F(SanityScene, LaughingAndACalmSpotEachGiveBackThreeASecond) {
    SanityDistanceMore* spot = nullptr;
    build([&](Scene& s) {
        Object& bench = s.create("Bench");
        bench.setPosition({10, 0, 0});
        spot = &bench.add<SanityDistanceMore>();
    });
    sanity->sanityFloat = 50;
    sanity->Tweight = 0.2f;
    input().feedKey("Left Ctrl", true);
    frames(1);
    input().feedKey("Left Ctrl", false);
    ASSERT_TRUE(laugh->isLaugh);
    // 2 s at 3 a second turn 50 into 56, while the weight falls by 0.05 a second from 0.2 to 0.1.
    // The frame of the key press can add another 0.05 sanity, which the tolerance allows.
    wait(2);
    EXPECT_NEAR(sanity->sanityFloat, 56, 0.1f);
    EXPECT_NEAR(sanity->Tweight, 0.1f, 0.01f);
    // The laugh must end before the calm spot is measured, or its own 3 a second would be mixed
    // in.
    laugh->StopLaugh();

    player->setPosition({9, 0, 0});  // 1 m from the spot
    // This frame lets the move take effect before the starting value is read.
    frames(1);
    const float at = sanity->sanityFloat;
    wait(2);
    EXPECT_NEAR(sanity->sanityFloat, at + 6, 0.1f);
    // The spot stands at x = 10, so 7.5 is 2.5 m away. With no laugh and no calm spot in reach,
    // sanity must not move at all.
    player->setPosition({7.5f, 0, 0});
    frames(1);
    const float far = sanity->sanityFloat;
    wait(1);
    EXPECT_FLOAT_EQ(sanity->sanityFloat, far) << "2.5 m is too far";
}

// --- The flower bed -----------------------------------------------------------------------------

struct FlowerBed : SanityScene {
    PlayerPlantFlowerScript* bed = nullptr;
    UniversalInteract* usable = nullptr;
    Object *bare = nullptr, *planted = nullptr, *black = nullptr;
    BoxCollider *volume = nullptr, *kerb = nullptr;

    // Hides the base build and passes the bed to it as extra, which is why sanity can be wired in
    // here. The bed has two box colliders, a trigger to be used from and a solid kerb, so the
    // tests can tell which of them gets switched off.
    void build() {
        SanityScene::build([this](Scene& s) {
            Object& o = s.create("Flower bed");
            o.setPosition({3, 0, 0});
            volume = &o.add<BoxCollider>();
            volume->isTrigger = true;
            volume->size = {2, 2, 2};
            volume->center = {0, 1, 0};
            kerb = &o.add<BoxCollider>();
            kerb->size = {1.6f, 0.1f, 1.6f};
            kerb->center = {0, 0.05f, 0};
            bare = &s.create("Bare", &o);
            planted = &s.create("Planted", &o);
            planted->setActive(false);
            black = &s.create("Black");
            black->setActive(false);
            usable = &o.add<UniversalInteract>();
            usable->_interactTemplate = promptTemplate();
            bed = &o.add<PlayerPlantFlowerScript>();
            bed->sanityScript = sanity;
            bed->flowerGround = bare;
            bed->flowerPlanted = planted;
            bed->blackScreen = black;
            // The lambda holds this and reads bed when the event fires, not when it is stored.
            usable->EventsToDo = {[this] { bed->PlantFlowerInteract(); }};
        });
    }
    // Puts her in the middle of the trigger, which spans x from 2 to 4, and gives the overlap and
    // the prompt a few frames to appear.
    void walkIn() {
        player->setPosition({3, 0, 0});
        frames(4);
    }
    // Gives an empty string while there is no prompt object, so a missing prompt fails a
    // comparison instead of crashing the test.
    std::string shown() {
        return usable->_interactObject ? usable->_interactObject->getInChildren<Label>(true)->text : "";
    }
};

TEST_F(FlowerBed, AtFullSanityTheBedSaysSoAndCannotBeUsed) {
    build();
    walkIn();
    EXPECT_EQ(shown(), "Sanity is high");
    input().feedButton(names::kInteract, true);
    wait(1);
    EXPECT_FALSE(bed->isPlantDone);
    EXPECT_FALSE(black->active());
}

TEST_F(FlowerBed, PlantingBlacksOutRestoresSanityAndIsDoneOnce) {
    build();
    // Low sanity comes first, since at a high value the bed refuses to be used.
    sanity->sanityFloat = 30;
    frames(2);
    walkIn();
    EXPECT_EQ(shown(), "Plant flowers");
    input().feedButton(names::kInteract, true);
    frames(2);
    EXPECT_TRUE(bed->isPlantDone);
    EXPECT_TRUE(black->active());
    EXPECT_FALSE(usable->enabled());
    EXPECT_FALSE(volume->enabled());
    EXPECT_TRUE(kerb->enabled()) << "only the trigger is switched off";
    // The planting is a timed sequence. Just short of 2 s nothing has changed behind the black
    // screen; just past it, sanity is 100 and the flowers have replaced the bare ground with the
    // screen still black. The screen clears within the next 2 s.
    wait(1.9f);
    EXPECT_LT(sanity->sanityFloat, 40);
    EXPECT_TRUE(bare->active());
    wait(0.2f);
    EXPECT_EQ(sanity->sanityFloat, 100);
    EXPECT_FALSE(bare->active());
    EXPECT_TRUE(planted->active());
    EXPECT_TRUE(black->active());
    wait(2);
    EXPECT_FALSE(black->active());
    // Sanity is lowered again so that a high value cannot be the reason for the refusal. The
    // method is called directly because the interaction is already switched off.
    sanity->sanityFloat = 20;
    frames(2);
    bed->PlantFlowerInteract();
    frames(2);
    EXPECT_FALSE(black->active()) << "a bed is used once a day";
}

TEST_F(FlowerBed, NothingIsPlantedWhileSheIsBusy) {
    build();
    // At 30 the bed would accept her, so only isInteracting can stop the planting.
    sanity->sanityFloat = 30;
    state.ConfigGame.isInteracting = true;
    walkIn();
    input().feedButton(names::kInteract, true);
    wait(1);
    EXPECT_FALSE(bed->isPlantDone);
}

// --- The music ----------------------------------------------------------------------------------

TEST(SanityMusic, TheLowerTheSanityTheSlowerTheMusicWithNoChangeAtSixtyOrTwenty) {
    struct Case {
        int sanity;
        float pitch;
    };
    // -1 is not a pitch but the answer for "leave it as it is", given at exactly 60 and 20. Full
    // pitch needs exactly 100; 99 already slows the music to 0.85.
    for (Case c : {Case{100, 1},
                   {99, 0.85f},
                   {61, 0.85f},
                   {60, -1},
                   {59, 0.6f},
                   {21, 0.6f},
                   {20, -1},
                   {19, 0.4f},
                   {0, 0.4f}})
        EXPECT_FLOAT_EQ(SanitySoundtrack::targetPitch(c.sanity), c.pitch) << c.sanity;
}

TEST_F(SanityScene, TheMusicMovesTowardItsPitchButNotDuringTheGameOverOrAtSixty) {
    AudioSource* music = nullptr;
    SanitySoundtrack* track = nullptr;
    GameOver* gameOver = nullptr;
    build([&](Scene& s) {
        Object& o = s.create("Music");
        music = &o.add<AudioSource>();
        track = &o.add<SanitySoundtrack>();
        track->sanityScript = sanity;
        gameOver = &s.create("GameOver").add<GameOver>();
        track->gameOverScript = gameOver;
    });
    sanity->sanityFloat = 10;
    wait(2);
    EXPECT_NEAR(music->pitch, 0.4f, 0.01f);
    sanity->sanityFloat = 60;
    // 0.7 is no stage's target, so any drift toward one would show within the second.
    music->pitch = 0.7f;
    wait(1);
    EXPECT_FLOAT_EQ(music->pitch, 0.7f);
    sanity->sanityFloat = 100;
    wait(2);
    EXPECT_NEAR(music->pitch, 1, 0.01f);
    // Sanity is still 100, which would pull the pitch from 0.5 toward 1 if the game over did not
    // hold it.
    gameOver->isGameOver = true;
    music->pitch = 0.5f;
    wait(1);
    EXPECT_FLOAT_EQ(music->pitch, 0.5f) << "the game over sets its own pitch";
}

}  // namespace
}  // namespace tov::testing
