// The police: the call and its countdown, the arrival with the day's evidence, the report in the
// police scene, and the buttons that end it.

#include <gtest/gtest.h>

#include "core/day_scene.h"
#include "core/police/police.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "platform/text/localization.h"
#include "platform/ui/graphic.h"

namespace tov::testing {
namespace {

// Runs the police through two scenes, stepping the engine by frames and then reading the
// components and the shared state. SchoolPolice builds the school side, where CallPolice starts a
// count that ends in PoliceArrive, which writes the evidence into state.PoliceSchool and loads the
// police scene. PoliceReport builds that second scene by itself and feeds it evidence through the
// same state, so neither half needs the other to run. The order differs: school tests set evidence
// after build, because the day's start clears it, while report tests set it before build.
struct SchoolPolice : DayFixture {
    PoliceSchool* police = nullptr;
    CountdownScript* countdown = nullptr;
    GameOver* gameOver = nullptr;
    Object* black = nullptr;

    void build(float countdownSeconds) {
        openDay(names::kSchool, [this, countdownSeconds](Scene& s) {
            s.batch([&] {
                black = &s.create("Black");
                black->setActive(false);
                Object& hub = s.create("Police");
                police = &hub.add<PoliceSchool>();
                gameOver = &hub.add<GameOver>();
                police->gameOver = gameOver;
                Object& label = s.create("Countdown");
                countdown = &label.add<CountdownScript>();
                countdown->countdownText = &label.add<Label>();
                countdown->remainingTime = countdownSeconds;
                countdown->_policeSchool = police;
                countdown->gameOver = gameOver;
                // The label starts switched off, which holds the count on it at countdownSeconds
                // until CallPolice turns it on.
                label.setActive(false);
                police->_countdown = countdown;
                police->BlackScreen = black;
            });
        });
        // One frame lets the day's start clear the evidence, so the counts a test writes after
        // build stay as written.
        frames(1);
    }
    std::string label() const { return countdown->countdownText->text; }
};

TEST_F(SchoolPolice, EachSchoolDayStartsWithNoEvidence) {
    // No field is left at its cleared value, so the zeros after build can only come from the day's
    // start.
    state.PoliceSchool = {
        .KyokoTotalKill = 3, .BodiesInWater = 1, .bodiesInSchool = 2, .PlayerWithBlood = true};
    build(60);
    EXPECT_EQ(state.PoliceSchool.KyokoTotalKill, 0);
    EXPECT_EQ(state.PoliceSchool.BodiesInWater, 0);
    EXPECT_EQ(state.PoliceSchool.bodiesInSchool, 0);
    EXPECT_FALSE(state.PoliceSchool.PlayerWithBlood);
}

TEST_F(SchoolPolice, ACallShowsTheCountdownOnceAndASecondCallDoesNotRestartIt) {
    build(65);
    EXPECT_FALSE(countdown->object().active());
    state.DayCycle.CurrentTime = names::kBeforeClass;
    police->CallPolice();
    EXPECT_TRUE(police->isPoliceCalled);
    EXPECT_TRUE(countdown->object().active());
    frames(1);
    // 65 s less one frame of 1/60 s is 64.98 s, and the clock drops the fraction: 01:04, not
    // 01:05.
    EXPECT_EQ(label(), "Police arrive in 01:04");
    wait(10);
    police->CallPolice();
    frames(1);
    // One frame before the wait, 600 in it and one after the second call make 602 frames at 60 a
    // second. 65 - 10.03 leaves 54.97; a restart by the second call would put the count back near
    // 65.
    EXPECT_NEAR(countdown->remainingTime, 65 - 602.0f / 60, 0.01f);
    EXPECT_EQ(label(), "Police arrive in 00:54");
}

TEST_F(SchoolPolice, NoCallAfterSchool) {
    build(65);
    state.DayCycle.CurrentTime = names::kAfterSchool;
    police->CallPolice();
    EXPECT_FALSE(police->isPoliceCalled);
    EXPECT_FALSE(countdown->object().active());
}

TEST_F(SchoolPolice, TheGameOverRefusesTheCallHaltsTheCountAndKeepsThePoliceAway) {
    build(30);
    state.DayCycle.CurrentTime = names::kBeforeClass;
    // The flag is raised for the refused call and lowered for the next, so that a count is under
    // way when the game over comes back.
    gameOver->isGameOver = true;
    police->CallPolice();
    EXPECT_FALSE(police->isPoliceCalled);
    gameOver->isGameOver = false;
    police->CallPolice();
    wait(1);
    const float left = countdown->remainingTime;
    gameOver->isGameOver = true;
    // 40 s is longer than the 29 s or so left of 30, so a count that kept running would have
    // reached zero by now.
    wait(40);
    EXPECT_EQ(countdown->remainingTime, left) << "the count stands still";
    // A halted count never gets as far as the arrival, so it is called directly: PoliceArrive has
    // to check the game over itself.
    police->PoliceArrive();
    EXPECT_FALSE(police->isPoliceArrived);
    EXPECT_FALSE(black->active());
}

TEST_F(SchoolPolice, TheCountdownBringsThePoliceAndNeverShowsANegativeTime) {
    build(1);
    state.DayCycle.CurrentTime = names::kLunchTime;
    police->CallPolice();
    // The count of 1 s takes about 60 frames, so 70 go past its end. Checking inside the loop
    // catches a single frame with a time below zero, which a check after the loop would miss.
    for (int i = 0; i < 70; ++i) {
        frames(1);
        EXPECT_GE(countdown->remainingTime, 0);
        EXPECT_EQ(label().find('-'), std::string::npos) << label();
    }
    EXPECT_TRUE(police->isPoliceArrived);
    EXPECT_EQ(label(), "Police arrive in 00:00");
}

TEST_F(SchoolPolice, ACountThatLandsOnZeroExactlyBringsThePolice) {
    build(0);
    state.DayCycle.CurrentTime = names::kBeforeClass;
    // One frame's length exactly: the subtraction lands on 0, not below it.
    countdown->remainingTime = engine->time().delta;
    // With a delta of 0 the count would start at zero and the exact landing would go untested.
    ASSERT_GT(countdown->remainingTime, 0);
    police->CallPolice();
    // This frame brings the count to 0. Arrival is checked one frame later, so it may come in
    // either of the two.
    frames(1);
    EXPECT_EQ(countdown->remainingTime, 0);
    frames(1);
    EXPECT_TRUE(police->isPoliceArrived);
}

TEST(CountdownClock, MinutesAndSecondsTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Parts of a second are dropped, not rounded (59.99 gives 00:59), and a negative time reads as
    // zero. 65 splits into one minute and 5 s left over.
    for (Case c : {Case{65, "01:05"},
                   {0, "00:00"},
                   {-0.4f, "00:00"},
                   {59.99f, "00:59"},
                   {600, "10:00"},
                   {61.5f, "01:01"}})
        EXPECT_EQ(CountdownScript::clockText(c.seconds), c.shown) << c.seconds;
}

TEST_F(SchoolPolice, ArrivalTakesTheEvidenceSavesTheReputationAndLoadsThePoliceTwoSecondsLater) {
    build(60);
    state.PoliceSchool.KyokoTotalKill = 2;
    state.PoliceSchool.BodiesInWater = 1;
    state.BloodManager._blood = 1;
    state.ReputationSystem.reputationInt = -35;
    police->PoliceArrive();
    EXPECT_TRUE(police->isPoliceArrived);
    EXPECT_TRUE(black->active());
    // Bodies left in the school are the kills less those in the water: 2 - 1 = 1.
    EXPECT_EQ(state.PoliceSchool.bodiesInSchool, 1);
    EXPECT_TRUE(state.PoliceSchool.PlayerWithBlood);
    EXPECT_EQ(state.WeekSystemScript.reputationSave, -35);
    // Evidence is taken at the arrival: washing off afterwards changes nothing.
    state.BloodManager._blood = 0;
    // The blood is already 0 here, so a second taking of evidence would turn PlayerWithBlood
    // false.
    police->PoliceArrive();
    EXPECT_TRUE(state.PoliceSchool.PlayerWithBlood);
    // Checks at 1.9 s and 2.1 s bracket the delay, so a load that comes too early fails as well as
    // one that comes too late.
    wait(1.9f);
    EXPECT_EQ(sceneName(), names::kSchool);
    wait(0.2f);
    EXPECT_EQ(sceneName(), names::kPoliceScene);
}

TEST_F(SchoolPolice, MoreBodiesInTheWaterThanKillsLeaveANegativeCountAndAWashedPlayerIsClean) {
    build(60);
    state.PoliceSchool.KyokoTotalKill = 0;
    state.PoliceSchool.BodiesInWater = 2;
    state.BloodManager._blood = 0;
    police->PoliceArrive();
    // 0 kills - 2 in the water is stored as -2, with no clamp at zero. The report has to cope with
    // such a value, which its case of -1 bodies covers.
    EXPECT_EQ(state.PoliceSchool.bodiesInSchool, -2);
    EXPECT_FALSE(state.PoliceSchool.PlayerWithBlood);
}

// --- The police scene ---------------------------------------------------------------------------

struct PoliceReport : DayFixture {
    PoliceManager* manager = nullptr;
    Object* header = nullptr;
    Label* line = nullptr;
    std::vector<Object*> pictures;
    Object *cont = nullptr, *arrest = nullptr, *player = nullptr, *camera = nullptr;
    Animator* anim = nullptr;

    // Starts with the header and picture 0 up and the line, both end screens and the player
    // hidden, so whatever shows later was switched on by the manager. It steps no frames after
    // opening the scene, so a test's first wait begins right there.
    void build() {
        openDay(names::kPoliceScene, [this](Scene& s) {
            s.batch([&] {
                header = &s.create("Header");
                Object& lineObject = s.create("Line");
                line = &lineObject.add<Label>();
                lineObject.setActive(false);
                // build can run several times in one test. Pointers kept from the previous scene
                // would be counted by shownPicture and handed to the new manager.
                pictures.clear();
                for (int i = 0; i < 6; ++i) {
                    pictures.push_back(&s.create("Picture" + std::to_string(i)));
                    pictures.back()->setActive(i == 0);
                }
                cont = &s.create("Continue");
                arrest = &s.create("GameOver");
                cont->setActive(false);
                arrest->setActive(false);
                player = &s.create("Kyoko");
                anim = &boolAnimator(*player, {"Refuse", "Wink", "Down"});
                player->setActive(false);
                camera = &s.create("Camera");
                manager = &s.create("PoliceManager").add<PoliceManager>();
                manager->header = header;
                manager->text = line;
                // The order matters, since the index in Scenes is the picture number the tests
                // expect: 1 bodies, 2 vanished students, 3 fingerprints, 4 no weapon, 5 arrest.
                for (Object* p : pictures) manager->Scenes.emplace_back(p);
                manager->ContinueScreen = cont;
                manager->GameOverScreen = arrest;
                manager->Player = player;
                manager->_camera = camera;
            });
        });
    }
    /// The one picture shown, or -1 when none or several are.
    int shownPicture() const {
        int shown = -1;
        for (int i = 0; i < int(pictures.size()); ++i)
            if (pictures[i]->activeSelf()) {
                if (shown >= 0) return -2;
                shown = i;
            }
        return shown;
    }
};

TEST_F(PoliceReport, ReportsEachFindingInTurnAndBloodEndsInArrest) {
    state.PoliceSchool = {
        .KyokoTotalKill = 3, .BodiesInWater = 1, .bodiesInSchool = 2, .PlayerWithBlood = true};
    build();
    // The report moves on every 5 s. Checks sit 0.1 s off each step so that a frame of rounding
    // cannot tip them.
    wait(4.9f);
    EXPECT_TRUE(header->active());
    EXPECT_FALSE(line->object().active());
    wait(0.2f);  // 5.1 s
    EXPECT_FALSE(header->active());
    EXPECT_TRUE(line->object().active());
    EXPECT_EQ(shownPicture(), 1);
    EXPECT_EQ(line->text, "Police discover 2 bodies scattered around the school");
    wait(5);  // 10.1 s
    EXPECT_EQ(shownPicture(), 2);
    EXPECT_EQ(line->text, "1 students have vanished without a trace");
    wait(5);  // 15.1 s
    EXPECT_EQ(shownPicture(), 3);
    EXPECT_EQ(line->text, "Police discovered Kyoko's fingerprints");
    EXPECT_TRUE(player->active());
    EXPECT_TRUE(anim->getBool("Refuse"));
    // The gesture ends before the report moves on: at 18.1 s Refuse is off, yet the arrest still
    // waits for the step at 20 s.
    wait(3);  // 18.1 s
    EXPECT_FALSE(anim->getBool("Refuse"));
    EXPECT_FALSE(arrest->active());
    wait(2);  // 20.1 s
    // Picture 4 is passed over: with blood the report goes from the fingerprints (3) straight to
    // the arrest (5).
    EXPECT_EQ(shownPicture(), 5);
    EXPECT_EQ(line->text, "Kyoko has been arrested");
    EXPECT_TRUE(anim->getBool("Down"));
    EXPECT_FALSE(anim->getBool("Wink"));
    EXPECT_NEAR(camera->localEuler().x, 45, 0.01f);
    EXPECT_TRUE(arrest->active());
    EXPECT_FALSE(cont->active());
}

TEST_F(PoliceReport, WithoutBloodTheReportEndsWithNoWeaponFoundAndTheWayOn) {
    struct Case {
        int bodies, water;
        std::vector<int> pictures;  // shown at 5.1 s, 10.1 s, ...
    };
    // A finding with nothing to tell is skipped and takes no time, and a negative body count is
    // skipped like 0. So -1 bodies and 2 in the water show picture 2 at 5.1 s and picture 4 at
    // 10.1 s.
    for (const Case& c : {Case{0, 0, {4}}, Case{-1, 2, {2, 4}}, Case{3, 0, {1, 4}}}) {
        SCOPED_TRACE(::testing::Message() << c.bodies << " bodies, " << c.water << " in the water");
        state = {};
        state.PoliceSchool.bodiesInSchool = c.bodies;
        state.PoliceSchool.BodiesInWater = c.water;
        build();
        wait(5.1f);
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            EXPECT_EQ(shownPicture(), c.pictures[i]);
            // The way on must stay hidden until the last picture, after which there is no further
            // step to wait for.
            if (i + 1 < c.pictures.size()) {
                EXPECT_FALSE(cont->active());
                wait(5);
            }
        }
        EXPECT_EQ(line->text, "The police did not find any murder weapon");
        EXPECT_TRUE(anim->getBool("Wink"));
        EXPECT_TRUE(player->active());
        EXPECT_TRUE(cont->active());
        EXPECT_FALSE(arrest->active());
    }
}

TEST_F(PoliceReport, ContinueMovesTheWeekOnOnceHoweverOftenItIsPressed) {
    struct Case {
        int day;
        const char* next;
        int dayAfter;
        bool goHome;
    };
    // Days 0 and 3 move on by one and lead back to school. Day 4 keeps its number and leads to
    // town with GoHome set.
    for (Case c :
         {Case{0, names::kSchool, 1, false}, {3, names::kSchool, 4, false}, {4, names::kTown, 4, true}}) {
        SCOPED_TRACE(c.day);
        state = {};
        state.WeekSystemScript.dayCount = c.day;
        build();
        wait(5.1f);
        ASSERT_TRUE(cont->active());
        // All three presses land before the next frame, while the police scene is still loaded. If
        // each one counted, day 0 would end at 3 instead of 1.
        manager->ContinueButton();
        manager->ContinueButton();
        manager->ContinueButton();
        EXPECT_EQ(state.WeekSystemScript.dayCount, c.dayAfter);
        EXPECT_EQ(state.GoToHome.GoHome, c.goHome);
        frames(1);
        EXPECT_EQ(sceneName(), c.next);
    }
}

TEST_F(PoliceReport, BackToTheMenuAfterTheArrest) {
    state.PoliceSchool.PlayerWithBlood = true;
    state.WeekSystemScript.dayCount = 2;
    build();
    // With blood but no bodies and none in the water, the fingerprints come at 5 s and the arrest
    // at 10 s.
    wait(10.1f);
    ASSERT_TRUE(arrest->active());
    manager->BackMainMenu();
    frames(1);
    EXPECT_EQ(sceneName(), names::kMainMenu);
    // Unlike ContinueButton, going back to the menu leaves the day alone.
    EXPECT_EQ(state.WeekSystemScript.dayCount, 2);
}

TEST_F(PoliceReport, EveryReportLineIsTranslated) {
    build();
    auto& strings = engine->service<Localization>();
    for (const std::string& code : strings.locales()) {
        ASSERT_TRUE(strings.setLocale(code));
        // The keys are the English texts themselves. A line with a number in it is stored as the
        // pieces around that number, such as "Police discover" and "bodies scattered around the
        // school".
        for (const char* key :
             {"Police arrive in", "Police discover", "bodies scattered around the school",
              "students have vanished without a trace", "Police discovered Kyoko's fingerprints",
              "Kyoko has been arrested", "The police did not find any murder weapon"}) {
            EXPECT_TRUE(strings.has(names::kTablePolice, key)) << code << ": " << key;
            // A table entry that merely repeats the English text passes the check above, so the
            // text is compared with its key too.
            if (code != "en") EXPECT_NE(strings.get(names::kTablePolice, key), key) << code;
        }
    }
    // An empty list of locales would pass the loop without checking anything, so the number is
    // pinned here.
    EXPECT_EQ(strings.locales().size(), 6u);
}

}  // namespace
}  // namespace tov::testing
