// The week's flow: class at the desk moves the day on (and brings called police), the school exit
// leads to the next day, the walk home or the kidnap scene, and the two small triggers outside.

#include <gtest/gtest.h>

#include "core/clock/day_cycle.h"
#include "core/day_scene.h"
#include "core/player/vyn_controller.h"
#include "core/police/police.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/teachers/teachers.h"
#include "core/week/week_flow.h"
#include "eliminations/scene_parts.h"
#include "eliminations/weapons/weapons.h"

namespace tov::testing {
namespace {

/// The player's animator as the desk and her legs use it.
Animator& deskAnimator(Object& player) {
    return boolAnimator(player, {"Walk", "Run", "Crouch", "Shy", "Sit"});
}

/// A 2 m trigger cube standing on the ground at `at`.
Object& volume(Scene& s, const std::string& name, Vec3 at) {
    // The box is centred 1 m above the object and is 2 m wide, so it covers y 0 to 2 and 1 m to
    // either side in x and z. A player standing at the same position is inside it, while one at z
    // = -10 is well outside.
    Object& o = s.create(name);
    o.setPosition(at);
    auto& box = o.add<BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    box.center = {0, 1, 0};
    return o;
}

// The pointers lead into the scene that build() opened last. A test that builds again in a loop
// gets new objects, so nothing read through them before a rebuild may be kept across it.
struct Classroom : DayFixture {
    Object* player = nullptr;
    Animator* anim = nullptr;
    VynController* legs = nullptr;
    PlayerDesk* desk = nullptr;
    DayCycle* day = nullptr;
    PoliceSchool* police = nullptr;
    GameOver* gameOver = nullptr;
    TeacherScript* teacher = nullptr;
    WeaponInventory* weapons = nullptr;
    Object *black = nullptr, *prompt = nullptr, *effect = nullptr, *seat = nullptr, *board = nullptr,
           *teacherDesk = nullptr;

    // By default the player stands at the origin, inside the desk's trigger, so holding interact
    // is enough to start a class and no test has to walk her there.
    void build(Vec3 playerAt = {0, 0, 0}) {
        openDay(names::kSchool, [&](Scene& s) {
            s.batch([&] {
                ground(s);
                Camera& cam = mainCamera(s, {0, 4, -10}, {0, 1, 0});
                // One black screen is shared by the police and the desk. It starts hidden, so
                // active() tells that a class has begun.
                black = &s.create("Black");
                black->setActive(false);
                player = &s.create("Player");
                player->setTag(names::kPlayer);
                player->setPosition(playerAt);
                player->add<CharacterController>();
                anim = &deskAnimator(*player);
                legs = &player->add<VynController>();
                legs->cam = &cam.object();
                weapons = &player->add<WeaponInventory>();
                Object& hub = s.create("SchoolManager");
                day = &hub.add<DayCycle>();
                gameOver = &hub.add<GameOver>();
                police = &hub.add<PoliceSchool>();
                police->BlackScreen = black;
                police->gameOver = gameOver;
                Object& countdown = s.create("Countdown");
                auto& count = countdown.add<CountdownScript>();
                // High enough that police who arrive about 2 s into a class are brought by the
                // class and not by this count running down.
                count.remainingTime = 600;
                count._policeSchool = police;
                countdown.setActive(false);
                police->_countdown = &count;
                seat = &s.create("Seat");
                // 0.5 m from the origin where the player starts (0.4 and 0.3 on the two axes), so
                // ending within 0.01 m of it proves that the class moved her.
                seat->setPosition({0.4f, 0, 0.3f});
                board = &s.create("Board");
                // On the same z as the seat, so from there the board lies straight along +x. That
                // is why the class test can compare her flattened forward with kRight.
                board->setPosition({10, 1, 0.3f});
                Object& deskObject = volume(s, "Desk", {0, 0, 0});
                prompt = &s.create("DeskPrompt", &deskObject);
                effect = &s.create("DeskGlow", &deskObject);
                desk = &deskObject.add<PlayerDesk>();
                desk->_player = player;
                desk->_interactPrompt = prompt;
                desk->_effect = effect;
                desk->_blackScreen = black;
                desk->_dayCycle = day;
                desk->PlayerPos = seat;
                desk->PlayerLook = board;
                desk->PoliceSchool = police;
                desk->gameOver = gameOver;
                teacherDesk = &s.create("TeacherDesk");
                // The teacher starts 40 m away on both axes, about 56.6 m in all, so standing
                // within 0.5 m of this desk later cannot be chance.
                teacherDesk->setPosition({20, 0, 20});
                Object& t = s.create("Teacher");
                t.setTag(names::kTeacher);
                t.setPosition({-20, 0, -20});
                boolAnimator(t, {"Sit04", "Scary"});
                teacher = &t.add<TeacherScript>();
                teacher->teacherDesk = teacherDesk;
                teacher->gameOver = gameOver;
                teacher->Player = player;
            });
        });
        // Set on every build because several tests assign a fresh state first, which would
        // otherwise leave the time scale at its default.
        state.ConfigGame.GlobalTimeScale = 1;
        frames(1);
        // Tests start before class. One that needs another period calls ChangeTime itself after
        // build(), since a value set earlier would be replaced here.
        day->ChangeTime(names::kBeforeClass);
        frames(2);
    }
    // The button stays held over the following frames until hold(false) is fed, so a test that
    // wants a single class must release it.
    void hold(bool on) { input().feedButton(names::kInteract, on); }
};

// Each refusal is set, tried for five frames and undone. The same hold in the same place then
// starts a class, which shows that the conditions blocked it and not a faulty setup.
TEST_F(Classroom, NoClassWhileCrouchedBusyDuringAGameOverTheTortureOrAfterSchool) {
    build();
    struct Case {
        const char* why;
        std::function<void()> set, clear;
    };
    // The lambdas of the last case are empty because what it leaves out is the button itself,
    // handled by the name check in the loop.
    const std::vector<Case> refusals = {
        {"busy", [] { state.ConfigGame.isInteracting = true; },
         [] { state.ConfigGame.isInteracting = false; }},
        {"game over", [this] { gameOver->isGameOver = true; }, [this] { gameOver->isGameOver = false; }},
        {"torture", [] { state.TortureNpcManager.isTortureStage = true; },
         [] { state.TortureNpcManager.isTortureStage = false; }},
        {"after school", [this] { day->ChangeTime(names::kAfterSchool); },
         [this] { day->ChangeTime(names::kBeforeClass); }},
        {"crouched", [this] { legs->isCrouch = true; }, [this] { legs->isCrouch = false; }},
        {"not holding", [] {}, [] {}},
    };
    for (const Case& c : refusals) {
        c.set();
        if (std::string(c.why) != "not holding") hold(true);
        frames(5);
        EXPECT_FALSE(desk->Studying) << c.why;
        EXPECT_FALSE(black->active()) << c.why;
        hold(false);
        c.clear();
        // One frame with the button up and the condition cleared, so that a case does not start
        // with the input of the one before.
        frames(1);
    }
    hold(true);
    frames(2);
    EXPECT_TRUE(desk->Studying);
}

// Follows one class through its times: the period changes 2 s after the start, control returns
// about 2 s later, and the desk stays blocked for 3 s more. Studying covers the first two
// stretches, while delay outlasts it.
TEST_F(Classroom, TheMorningClassSeatsHerBlacksOutAndBringsLunch) {
    build();
    weapons->_weaponString = "Right";
    hold(true);
    frames(2);
    hold(false);
    ASSERT_TRUE(desk->Studying);
    EXPECT_TRUE(desk->delay);
    EXPECT_TRUE(state.ConfigGame.isInteracting);
    EXPECT_TRUE(anim->getBool("Sit"));
    EXPECT_FALSE(legs->enabled());
    EXPECT_FALSE(player->get<CharacterController>()->enabled());
    EXPECT_EQ(weapons->_weaponString, "Hand") << "the weapon is put away for class";
    EXPECT_TRUE(black->active());
    // Two frames and 1.9 s make about 1.93 s, just short of the change at 2 s. The next 0.2 s
    // reach 2.13 s, so the two checks of the period enclose the moment.
    wait(1.9f);
    EXPECT_EQ(state.DayCycle.CurrentTime, names::kBeforeClass);
    EXPECT_LT(distance(player->position(), seat->position()), 0.01f) << "pulled to her seat";
    EXPECT_LT(angleBetween(flat(player->forward()), kRight), 1.0f) << "facing the board";
    wait(0.2f);
    EXPECT_EQ(state.DayCycle.CurrentTime, names::kLunchTime);
    EXPECT_TRUE(black->active());
    wait(2);
    EXPECT_FALSE(black->active());
    EXPECT_FALSE(desk->Studying);
    EXPECT_FALSE(anim->getBool("Sit"));
    EXPECT_TRUE(legs->enabled());
    EXPECT_FALSE(state.ConfigGame.isInteracting);
    EXPECT_TRUE(prompt->active()) << "the desk stays offered for the afternoon class";
    // The desk has found the scene's one teacher by itself; build() does not fill this list.
    EXPECT_EQ(desk->teachers.size(), 1u);
    EXPECT_TRUE(desk->delay);
    // The button is held from here to the end, so the second class starts without a new press once
    // the delay runs out. The delay counts from the end of class at about 4 s: 4.13 + 2.7 = 6.83 s
    // is still too early, and 7.33 s is past it.
    hold(true);
    wait(2.7f);
    EXPECT_FALSE(desk->Studying) << "3 s before the desk can be used again";
    wait(0.5f);
    EXPECT_TRUE(desk->Studying);
}

TEST_F(Classroom, TheLastClassEndsSchoolHidesTheDeskAndSendsTheTeachersToTheirDesks) {
    build();
    // A class begun at lunch is the day's last: it moves the period to after school, where the one
    // begun before class moves it to lunch.
    day->ChangeTime(names::kLunchTime);
    hold(true);
    frames(2);
    hold(false);
    wait(2.1f);
    EXPECT_EQ(state.DayCycle.CurrentTime, names::kAfterSchool);
    EXPECT_FALSE(prompt->active());
    EXPECT_FALSE(effect->active());
    wait(2);
    EXPECT_FALSE(desk->Studying);
    wait(1.1f);
    EXPECT_LT(distance(teacher->object().position(), teacherDesk->position()), 0.5f);
    hold(true);
    // About 5.2 s have passed since the class began, so these 4 s run well beyond the end of the 3
    // s delay at about 7 s. The refusal therefore comes from the period and not from the delay.
    wait(4);
    EXPECT_FALSE(desk->Studying) << "after school the desk refuses class";
    EXPECT_EQ(sceneName(), names::kSchool);
}

TEST_F(Classroom, TheChapterThreeEndingLoadsAfterTheLastClassOnlyInItsPhase) {
    for (int phase : {2, 3}) {
        // The reset has to come before the chapter and phase are set, and both before build(), so
        // that the second round carries nothing over from the first.
        state = {};
        state.MainMenu.Chapter = 3;
        state.ArisuScript.currentPhase = phase;
        build();
        day->ChangeTime(names::kLunchTime);
        hold(true);
        frames(2);
        hold(false);
        // One wait covers the whole class, past the change of period at 2 s and its end at 4 s,
        // since the ending is expected only once the class is over.
        wait(4.2f);
        EXPECT_EQ(sceneName(), phase == 3 ? names::kArisuEnding : names::kSchool) << phase;
    }
}

// Police who were called arrive together with the change of period at 2 s, and their scene is
// loaded once the class has ended. With PoliceNotAvailable set the day still moves on to lunch,
// but school stays open.
TEST_F(Classroom, CalledPoliceArriveAtClassWithinTheBlackScreenUnlessTheyCannotCome) {
    for (bool unavailable : {false, true}) {
        SCOPED_TRACE(unavailable);
        state = {};
        build();
        // Has to follow build(), because a desk clears this flag in its first frame, as the next
        // test shows.
        desk->PoliceNotAvailable = unavailable;
        police->CallPolice();
        ASSERT_TRUE(police->isPoliceCalled);
        hold(true);
        frames(2);
        hold(false);
        wait(1.9f);
        EXPECT_FALSE(police->isPoliceArrived);
        wait(0.2f);
        EXPECT_EQ(police->isPoliceArrived, !unavailable);
        EXPECT_EQ(state.DayCycle.CurrentTime, names::kLunchTime);
        wait(2.1f);
        EXPECT_EQ(sceneName(), unavailable ? names::kSchool : names::kPoliceScene);
    }
}

TEST_F(Classroom, TheBookRackAccidentLastsOnlyTheDay) {
    state = {};
    openDay(names::kSchool, [&](Scene& s) {
        // Player, prompt and police are left unset on this desk, so its first frame has to get by
        // without them.
        desk = &volume(s, "Desk", {0, 0, 0}).add<PlayerDesk>();
        desk->PoliceNotAvailable = true;
    });
    frames(1);
    EXPECT_FALSE(desk->PoliceNotAvailable);
}

// --- Leaving school -----------------------------------------------------------------------------

/// The exit, with the physics hook open to the test, so that two steps can fall into one frame.
struct ExitForTest : GoToHome {
    using GoToHome::onTriggerStay;
};

// A smaller scene than the classroom's, without a DayCycle, so the tests write the period straight
// into state.
struct SchoolExit : DayFixture {
    Object* player = nullptr;
    ExitForTest* exit = nullptr;
    Object* marker = nullptr;

    void build(Vec3 playerAt = {0, 0, 0}) {
        openDay(names::kSchool, [&](Scene& s) {
            ground(s);
            player = &makePlayer(s, playerAt);
            Object& gate = volume(s, "Exit", {0, 0, 0});
            marker = &s.create("ExitMarker", &gate);
            exit = &gate.add<ExitForTest>();
        });
        frames(2);
    }
    void hold(bool on) { input().feedButton(names::kInteract, on); }
};

// The kidnap is decided first and overrides the day. Otherwise days 0 to 3 lead back to school
// with the count raised, and day 4 leads to town with GoHome set and the count left at 4.
TEST_F(SchoolExit, LeavingLeadsToTheNextDayTheWalkHomeOrTheKidnapScene) {
    struct Case {
        int day;
        bool kidnap;
        const char* next;
        int dayAfter;
        bool goHome, reputationSaved;
    };
    for (Case c : {Case{0, false, names::kSchool, 1, false, true},
                   {3, false, names::kSchool, 4, false, true},
                   {4, false, names::kTown, 4, true, false},
                   {4, true, names::kKidnapScene, 4, false, false},
                   {1, true, names::kKidnapScene, 1, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "day " << c.day << (c.kidnap ? " with the suitcase" : ""));
        state = {};
        state.WeekSystemScript.dayCount = c.day;
        // Two different values, 5 already saved and 42 current, show whether the exit wrote the
        // save: it becomes 42 only when the next school day follows.
        state.WeekSystemScript.reputationSave = 5;
        state.ReputationSystem.reputationInt = 42;
        state.SuitcaseKidnapScript.isKidnap = c.kidnap;
        state.DayCycle.CurrentTime = names::kAfterSchool;
        build();
        hold(true);
        frames(3);
        hold(false);
        EXPECT_EQ(sceneName(), c.next);
        EXPECT_EQ(state.WeekSystemScript.dayCount, c.dayAfter);
        EXPECT_EQ(state.GoToHome.GoHome, c.goHome);
        EXPECT_EQ(state.WeekSystemScript.reputationSave, c.reputationSaved ? 42 : 5);
    }
}

TEST_F(SchoolExit, ManyStepsBeforeTheLoadRaiseTheDayOnce) {
    state.DayCycle.CurrentTime = names::kAfterSchool;
    state.WeekSystemScript.dayCount = 1;
    build({0, 0, -10});  // outside the volume: only the calls below reach the exit
    hold(true);
    frames(1);
    ASSERT_EQ(state.WeekSystemScript.dayCount, 1);
    Collider& body = *player->get<Collider>();
    // Five steps with no frame between them, as when several physics steps fall into one frame
    // before the scene changes. The day must go from 1 to 2 and not to 6.
    for (int step = 0; step < 5; ++step) exit->onTriggerStay(body);
    EXPECT_EQ(state.WeekSystemScript.dayCount, 2);
    frames(1);
    EXPECT_EQ(sceneName(), names::kSchool);
}

TEST_F(SchoolExit, TheExitWaitsForTheEndOfSchoolAndAFreePlayer) {
    for (auto [period, busy] : {std::pair{names::kLunchTime, false}, {names::kAfterSchool, true}}) {
        state = {};
        state.DayCycle.CurrentTime = period;
        state.ConfigGame.isInteracting = busy;
        build();
        hold(true);
        frames(5);
        hold(false);
        EXPECT_EQ(state.WeekSystemScript.dayCount, 0) << period;
        EXPECT_EQ(sceneName(), names::kSchool);
        // A move to the next day would load the school again under the same name, so the name
        // alone proves nothing. The unchanged day count and a scene that is not leaving do.
        EXPECT_FALSE(engine->scene()->leaving());
    }
}

TEST_F(SchoolExit, TheMarkerShowsExactlyAfterSchool) {
    build({0, 0, -10});
    // The order goes from hidden to shown and back to hidden, so one frame must be enough for the
    // marker both to appear and to disappear.
    for (auto [period, shown] :
         {std::pair{names::kBeforeClass, false}, {names::kAfterSchool, true}, {names::kLunchTime, false}}) {
        state.DayCycle.CurrentTime = period;
        frames(1);
        EXPECT_EQ(marker->activeSelf(), shown) << period;
    }
}

// --- Outside the school -------------------------------------------------------------------------

struct Outside : DayFixture {
    Object* player = nullptr;
    TriggerHome* home = nullptr;
    ApartmentManager* apartment = nullptr;

    void build(const char* sceneName) {
        openDay(sceneName, [&](Scene& s) {
            ground(s);
            player = &makePlayer(s, {0, 0, -10});
            home = &volume(s, "Home", {0, 0, 0}).add<TriggerHome>();
            home->SceneHome = "Home";
            apartment = &volume(s, "ApartmentDoor", {10, 0, 0}).add<ApartmentManager>();
        });
        frames(2);
    }
    // Jumps rather than walks, then runs four frames so that a physics step can report the new
    // overlap to the triggers.
    void walkTo(Vec3 at) {
        player->setPosition(at);
        frames(4);
    }
};

TEST_F(Outside, HomeEndsTheWeekOnlyOnTheWayHome) {
    build(names::kTown);
    walkTo({0, 0, 0});
    EXPECT_EQ(sceneName(), names::kTown) << "not on the way home: nothing";
    state.GoToHome.GoHome = true;
    // She still stands in the volume from the first visit, so she is moved out before going in
    // again with the flag set. Arriving home then clears the flag, so it serves for one walk home.
    walkTo({0, 0, -10});
    walkTo({0, 0, 0});
    EXPECT_EQ(sceneName(), "Home");
    EXPECT_FALSE(state.GoToHome.GoHome);
}

TEST_F(Outside, TheApartmentsDoorAndItsSkipButtonLeadToTown) {
    build(names::kApartment);
    walkTo({10, 0, 0});
    EXPECT_EQ(sceneName(), names::kTown);
    // A fresh apartment puts her back at z = -10, away from the door, so this time the move to
    // town comes from the button alone.
    build(names::kApartment);
    apartment->SkipButtonVoid();
    frames(1);
    EXPECT_EQ(sceneName(), names::kTown);
}

}  // namespace
}  // namespace tov::testing
