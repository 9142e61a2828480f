// Following the player, the hold on a student, and flight: the stare with the reaction camera, the
// run to the exit, the police call there and the removal, and what a death on the way changes.
#include "core/police/police.h"
#include "core/state.h"
#include "core/talk/talk_npc.h"
#include "eliminations/kill/kill.h"
#include "platform/audio/source.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "school_day.h"

using namespace tov;
using namespace tov::testing;

namespace {

/// Stands in for the player's hold on one student: targeting calls ActivePrompt every frame the
/// button is down, and never while the player is busy.
class Holder : public Component {
public:
    Ref<NpcMain> npc;
    bool holding = true;

protected:
    void onFrame() override {
        if (holding && npc && !state.ConfigGame.isInteracting) npc->ActivePrompt();
    }
};

// The pointers are filled by school() or by a test's own build, so neither they nor toExit() may
// be used before one of those has run. Each new build points them at the new objects.
struct Flight : SchoolDay {
    Student aoi;
    Object *exit = nullptr, *reactCam = nullptr, *picture = nullptr;
    PoliceSchool* police = nullptr;
    KillScriptSolo* death = nullptr;
    TalkNpc* talk = nullptr;

    /// Aoi at the origin facing +z, her exit 10 m off along -x, the player 4 m ahead of her.
    void school(Vec3 playerAt = {0, 0, 4}) {
        build(
            [&](Scene& s) {
                exit = &point(s, "Exit", {-10, 0, 0});
                reactCam = &point(s, "Reaction camera", {0, 5, 0});
                picture = &point(s, "Reaction picture", {0, 0, 0});
                Object& countdown = s.create("Countdown");
                auto& clock = countdown.add<CountdownScript>();
                clock.remainingTime = 600;  // the police stay away for the length of a test
                // The clock still exists while its object is inactive, so the two can be linked
                // below: the police get the countdown and the countdown gets the police.
                countdown.setActive(false);
                police = &s.create("Police").add<PoliceSchool>();
                police->_countdown = &clock;
                clock._policeSchool = police;
                aoi = student(
                    s, "Aoi", {0, 0, 0},
                    [&](NpcMain& n) {
                        n.WayPoints = {exit};
                        n._cameraNpcReact = reactCam;
                        n._imageCameraNpc = picture;
                    },
                    [&](Object& o) {
                        o.add<AudioSource>();
                        death = &o.add<KillScriptSolo>();
                        death->Player = player;
                        talk = &o.add<TalkNpc>();
                    });
            },
            playerAt);
    }
    float toExit() const { return flatDistance(aoi.root->position(), exit->position()); }
};

}  // namespace

TEST_F(Flight, AFollowerRunsWhenFarWalksWhenNearAndStandsBesideThePlayer) {
    // 5.2 and 4.8 close in on the change from running to walking, 3 and 1.4 on the change from
    // walking to standing. At 1.4 m the destination is left unchecked.
    struct Case {
        float metres;
        float speed;
        bool goesToPlayer;
    } cases[] = {{8, 4, true}, {5.2f, 4, true}, {4.8f, 1, true}, {3, 1, true}, {1.4f, 0, false}};
    for (const Case& c : cases) {
        state = {};
        school({0, 0, c.metres});
        frames(1);
        aoi.npc->isFollowPlayer = true;
        frames(1);
        EXPECT_EQ(aoi.agent->speed, c.speed) << c.metres;
        if (c.goesToPlayer)
            EXPECT_LT(flatDistance(aoi.agent->destination(), player->position()), 0.2f) << c.metres;
        engine.reset();
    }
}

TEST_F(Flight, WhileThePlayerIsBusyAFollowerKeepsHerLastWayAndSpeed) {
    school({0, 0, 8});
    frames(1);
    aoi.npc->isFollowPlayer = true;
    frames(1);
    ASSERT_EQ(aoi.agent->speed, 4);
    Vec3 going = aoi.agent->destination();
    state.ConfigGame.isInteracting = true;
    // At 8 m she was running towards about {0, 0, 8}. The new place is 10 m from there, so a
    // destination that still followed the player would miss the 0.05 m tolerance by far.
    player->setPosition({6, 0, 0});
    wait(0.5f);
    EXPECT_EQ(aoi.agent->speed, 4);
    EXPECT_LT(distance(aoi.agent->destination(), going), 0.05f) << "the old way";
    state.ConfigGame.isInteracting = false;
    frames(1);
    EXPECT_LT(flatDistance(aoi.agent->destination(), player->position()), 0.2f) << "following again";
}

TEST_F(Flight, AHoldFillsAtTheRateOfItsTargetAndActsAtFull) {
    struct Case {
        const char* what;
        bool armed, dead;
        // Counted at 60 frames a second: 7.5 / 60 adds 0.125 a frame, so the eighth reaches 1. For
        // the body 4.5 / 60 adds 0.075, so 13 frames give 0.975 and the fourteenth passes 1. The
        // armed kill must act in the first frame.
        int framesToFull;
    } cases[] = {{"talk to a living student", false, false, 8},  // 7.5 a second: just over 0.13 s
                 {"kill, armed", true, false, 1},
                 {"a body", false, true, 14}};  // 4.5 a second: just over 0.22 s
    for (const Case& c : cases) {
        state = {};
        Holder* holder = nullptr;
        Slider* slider = nullptr;
        school({0, 0, 30});
        frames(1);
        if (c.dead) death->InstaKill(false);
        slider = &scene->create("Slider").add<Slider>();
        aoi.npc->_sliderprompt = slider;
        state.WeaponInventory.isArmed = c.armed;
        scene->batch([&] {
            holder = &scene->create("Hold").add<Holder>();
            holder->npc = aoi.npc;
        });
        int n = 0;
        while (state.Prompt._promptFloat < 1 && n < 30) {
            frames(1);
            ++n;
            // A hold that acts may empty the prompt within the same frame, so its effect ends the
            // count too. The death check is tied to c.armed because the body is dead from the
            // start and would otherwise stop the count at 1.
            if (state.ConfigGame.isInteracting || (c.armed && death->isDead)) break;
        }
        EXPECT_EQ(n, c.framesToFull) << c.what;
        if (!c.dead && !c.armed) {
            EXPECT_TRUE(talk->isTalking) << c.what;
            EXPECT_FALSE(death->isDead);
        }
        if (c.armed) {
            EXPECT_TRUE(death->isDead) << c.what;
            EXPECT_FALSE(talk->isTalking);
        }
        if (c.dead) {
            EXPECT_FALSE(talk->isTalking) << "a body has nothing to say";
        }
        EXPECT_FLOAT_EQ(slider->value(), 0) << c.what << ": the slider empties once the hold acts";
        engine.reset();
    }
}

TEST_F(Flight, AFleeingStudentStaresFiveSecondsThenRunsToTheExitCallsThePoliceAndIsGone) {
    // The period decides how she leaves: at lunch she runs at 4 and calls the police, after school
    // she walks at 1 and calls nobody.
    struct Case {
        const char* period;
        float speed;
        bool police;
    } cases[] = {{names::kLunchTime, 4, true}, {names::kAfterSchool, 1, false}};
    for (const Case& c : cases) {
        state = {};
        state.DayCycle.CurrentTime = c.period;
        school();
        frames(1);
        EXPECT_FALSE(reactCam->activeSelf()) << "the reaction camera waits hidden";
        // Sitting and following are switched on first so that the checks can see GoAway clear
        // them. No frame runs between the call and those checks, so it must do this itself, at
        // once.
        aoi.anim->setBool("Sit", true);
        aoi.npc->isFollowPlayer = true;
        state.ConfigGame.isNpcFollow = true;
        aoi.npc->GoAway(true);
        EXPECT_TRUE(aoi.anim->getBool("Scary"));
        EXPECT_FALSE(aoi.anim->getBool("Sit"));
        EXPECT_TRUE(aoi.npc->_goAway && aoi.npc->ReactTime && aoi.npc->isPlayerView);
        EXPECT_FALSE(talk->enabled()) << "no more talks with her";
        EXPECT_FALSE(aoi.npc->isFollowPlayer || state.ConfigGame.isNpcFollow) << "she stops following";
        EXPECT_TRUE(aoi.npc->isCameraLooking && reactCam->activeSelf() && picture->activeSelf());

        // She starts out facing +z, and this puts the player 45 degrees to her side, so the stare
        // passes only if she really turns.
        player->setPosition({3, 0, 3});
        wait(1);
        Object* place = aoi.root->child(kit::child::CameraPlace);
        Object* face = aoi.root->child(kit::child::FacePoint);
        EXPECT_LT(distance(reactCam->position(), place->position()), 0.05f) << "the camera at her face";
        EXPECT_LT(angleBetween(reactCam->forward(), face->position() - reactCam->position()), 1);
        EXPECT_LT(yawTo(*aoi.root, player->position()), 2) << "she stares at the player";
        EXPECT_EQ(aoi.agent->speed, 0);
        EXPECT_LT(flatDistance(aoi.root->position(), {0, 0, 0}), 0.1f);

        // Each limit is checked just before and just after: 3.9 s and 4.1 s for the camera, 4.9 s
        // and 5.1 s for the stare.
        wait(2.9f);  // 3.9 s
        EXPECT_TRUE(reactCam->activeSelf());
        wait(0.2f);
        EXPECT_FALSE(reactCam->activeSelf() || picture->activeSelf() || aoi.npc->isCameraLooking)
            << "the camera shows her 4 s";
        wait(0.8f);  // 4.9 s
        EXPECT_TRUE(aoi.npc->ReactTime);
        EXPECT_LT(flatDistance(aoi.root->position(), {0, 0, 0}), 0.1f);
        wait(0.2f);
        EXPECT_FALSE(aoi.npc->ReactTime || aoi.anim->getBool("Scary"));
        EXPECT_EQ(aoi.agent->speed, c.speed) << c.period;
        EXPECT_LT(flatDistance(aoi.agent->destination(), exit->position()), 0.2f);

        // Arrival means within 1 m, so 9 of the 10 m remain to be covered: about 2.3 s at speed 4
        // and 9 s at speed 1, both inside the limit. A negative result from until means the time
        // ran out.
        ASSERT_GE(until([&] { return toExit() <= 1; }, 15), 0) << c.period;
        frames(1);
        EXPECT_EQ(police->isPoliceCalled, c.police) << c.period;
        wait(2.9f);
        EXPECT_NE(scene->find("Aoi"), nullptr);
        wait(0.2f);
        EXPECT_EQ(scene->find("Aoi"), nullptr) << c.period << ": removed 3 s after arriving";
        engine.reset();
    }
}

TEST_F(Flight, DyingOnTheWayKeepsTheBodyAndCallsThePoliceOnlyIfSheReachedTheExit) {
    struct Case {
        const char* what;
        // The police are called once she is within 1 m of the exit. A death at 5 m comes before
        // that, one at 0.9 m just after.
        float diesAt;  // metres from the exit
        bool police;
    } cases[] = {{"killed halfway", 5, false}, {"killed at the exit", 0.9f, true}};
    for (const Case& c : cases) {
        state = {};
        state.DayCycle.CurrentTime = names::kLunchTime;
        school();
        frames(1);
        aoi.npc->GoAway(false);
        ASSERT_GE(until([&] { return toExit() <= c.diesAt; }, 15), 0);
        death->InstaKill(false);
        // Five seconds outlast the 3 s after which a living student is removed at the exit, so a
        // body still there was spared the removal.
        wait(5);
        EXPECT_NE(scene->find("Aoi"), nullptr) << c.what << ": the body stays";
        EXPECT_EQ(police->isPoliceCalled, c.police) << c.what;
        engine.reset();
    }
}

TEST_F(Flight, TheReactionCameraShowsOncePerFrightAndNeverForTheDead) {
    school();
    frames(1);
    aoi.npc->GoAway(true);
    wait(2);
    // At 2 s the camera's time is half over. If this call started it afresh, the camera would stay
    // up until 6 s and the check at 4.1 s would fail.
    aoi.npc->GoAway(false);  // a second fright while the camera shows
    wait(2.1f);
    EXPECT_FALSE(reactCam->activeSelf()) << "it goes off 4 s after the first, not the second";

    // A student who dies while it shows loses it a frame later.
    state = {};
    school();
    frames(1);
    aoi.npc->GoAway(true);
    wait(1);
    death->InstaKill(false);
    // About 1 s has passed, well short of the camera's own 4 s, so its going off now must come
    // from the death.
    frames(2);
    EXPECT_FALSE(reactCam->activeSelf());
    EXPECT_FALSE(aoi.npc->isCameraLooking);

    // And a body never starts it.
    state = {};
    school();
    frames(1);
    death->InstaKill(false);
    aoi.npc->GoAway(false);
    frames(1);
    EXPECT_FALSE(aoi.npc->isCameraLooking || reactCam->activeSelf());
}

TEST_F(Flight, TwoWitnessesSharingThePictureKeepItUpUntilTheLaterOnesCameraCloses) {
    Student ren;
    Object* renCam = nullptr;
    build([&](Scene& s) {
        exit = &point(s, "Exit", {-10, 0, 0});
        reactCam = &point(s, "Reaction camera", {0, 5, 0});
        renCam = &point(s, "Ren's reaction camera", {3, 5, 0});
        picture = &point(s, "Reaction picture", {0, 0, 0});
        // Each student gets a separate camera but shares the exit and the picture. cam is captured
        // by value because the loop's variable ends with its turn.
        for (auto [who, at, cam] : {std::tuple{&aoi, Vec3{0, 0, 0}, reactCam}, {&ren, Vec3{3, 0, 0}, renCam}})
            *who = student(s, who == &aoi ? "Aoi" : "Ren", at, [&, cam](NpcMain& n) {
                n.WayPoints = {exit};
                n._cameraNpcReact = cam;
                n._imageCameraNpc = picture;
            });
    });
    frames(1);
    aoi.npc->GoAway(true);
    wait(2);
    // Counted from Aoi's fright, her camera runs to 4 s and Ren's from 2 s to 6 s. The checks fall
    // at 4.2 s, between the two ends, and at 6.2 s, after both.
    ren.npc->GoAway(true);
    wait(2.2f);
    EXPECT_FALSE(reactCam->activeSelf()) << "the first witness's camera closes after its 4 s";
    EXPECT_TRUE(picture->activeSelf()) << "the picture still shows the second witness";
    wait(2);
    EXPECT_FALSE(renCam->activeSelf());
    EXPECT_FALSE(picture->activeSelf());
}

TEST_F(Flight, AStudentWhoFleesDuringATalkEndsItOnceAndGivesControlBack) {
    struct Case {
        const char* what;
        const char* chosen;  // before the flight; null: the choices are still open
        // With the choices open, the flight ends the talk with 3, the index of "Bye." in
        // PlayerSentences. A greeting already given stays at 0 and keeps its 10 points.
        int choice;          // the choice the talk ends with
        int reputation;
    } cases[] = {{"choices open", nullptr, 3, 0}, {"greeted already", "Hi", 0, 10}};
    for (const Case& c : cases) {
        state = {};
        school();
        Label* line = &scene->create("Line").add<Label>();
        talk->_text = line;
        talk->PlayerSentences = {"Hi!", "You look nice.", "Follow me.", "Bye."};
        talk->NpcSentences = {"Hello.", "Thanks!", "Ok!", "See you.", "Hi again."};
        frames(1);
        talk->StartTalkVoid();
        ASSERT_TRUE(state.ConfigGame.isInteracting);
        wait(1.6f);
        ASSERT_TRUE(talk->isChat) << "the choices are open";
        if (c.chosen) {
            talk->SenteneChoose(c.chosen);
            wait(0.5f);
        }
        aoi.npc->GoAway(true);
        int ends = 0;
        // An end is a change from busy to free between two frames. The flag is first read after
        // GoAway, so the end must come in a later frame, and the loop runs its full 20 s so that a
        // second one would show.
        bool busy = state.ConfigGame.isInteracting;
        for (int i = 0; i < 60 * 20; ++i) {
            frames(1);
            if (busy && !state.ConfigGame.isInteracting) ++ends;
            busy = state.ConfigGame.isInteracting;
        }
        EXPECT_EQ(ends, 1) << c.what;
        EXPECT_FALSE(talk->isTalking || state.ConfigGame.isNpcTalking) << c.what;
        EXPECT_EQ(talk->ChooseText, c.choice) << c.what << ": no second answer over the first";
        EXPECT_EQ(state.ReputationSystem.reputationInt, c.reputation) << c.what;
        engine.reset();
    }
}
