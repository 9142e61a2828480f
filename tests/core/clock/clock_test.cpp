// The school day: the periods and their sun, students sent to their desks and home, the debug keys,
// the day's name, the wall clock, the two screen clocks and the after-school blocker.

#include <gtest/gtest.h>

#include "core/clock/day_cycle.h"
#include "core/config/config_game.h"
#include "core/day_scene.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "eliminations/kill/kill.h"
#include "eliminations/scene_parts.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/text/localization.h"
#include "platform/ui/graphic.h"

namespace tov::testing {
namespace {

// The pointers refer to objects of the scene opened by the latest build. A test that builds more
// than once, as the day-name test does for each row, must use them only after the newest build.
struct Day : DayFixture {
    DayCycle* day = nullptr;
    Light* sun = nullptr;
    Label* periodLabel = nullptr;

    // Runs extra last within the batch, when day, sun and periodLabel are already set, so a test
    // may refer to them while adding its own objects. The frame at the end lets the scene run once
    // before the test looks at it.
    void build(const std::function<void(Scene&)>& extra = {}) {
        openDay(names::kSchool, [&](Scene& s) {
            s.batch([&] {
                Object& hub = s.create("SchoolManager");
                auto& config = hub.add<ConfigGame>();
                sun = &s.create("Sun").add<Light>();
                day = &hub.add<DayCycle>();
                day->_sun = sun;
                day->_textTime = periodLabel = &s.create("Period").add<Label>();
                day->configGame = &config;
                if (extra) extra(s);
            });
        });
        frames(1);
    }
};

TEST_F(Day, EachPeriodTurnsAndTintsTheSunAndAnyOtherTextOnlyNamesIt) {
    build();
    struct Case {
        const char* period;
        Vec3 euler;
        Color color;
    };
    // Only the first row has to name Case; the bare braces after it take that type. After school
    // must stay the last row, because the checks below the loop compare with the sun it leaves
    // behind. Its pitch of 140 is past 90, so the light's horizontal direction is the reverse of
    // the two earlier periods'.
    for (Case c : {Case{names::kBeforeClass, {50.2f, -30, 0}, {1, 0.93f, 0.78f, 1}},
                   {names::kLunchTime, {80.12f, -30, 0}, {1, 0.96755f, 0.89151f, 1}},
                   {names::kAfterSchool, {140, -30, 0}, {1, 0.8f, 0.6f, 1}}}) {
        day->ChangeTime(c.period);
        EXPECT_EQ(state.DayCycle.CurrentTime, c.period);
        EXPECT_EQ(periodLabel->text, c.period);
        // Compares directions rather than rotations, so a roll of the sun about its own beam would
        // pass unnoticed.
        EXPECT_LT(angleBetween(sun->object().forward(), forwardOf(euler(c.euler))), 0.01f) << c.period;
        EXPECT_EQ(sun->color, c.color) << c.period;
    }
    const Quat before = sun->object().rotation();
    // A text that is no known period still becomes the current time and the label, but the sun
    // must keep both the angle and the colour of the period before it.
    day->ChangeTime("Going home");
    EXPECT_EQ(state.DayCycle.CurrentTime, "Going home");
    EXPECT_EQ(periodLabel->text, "Going home");
    EXPECT_EQ(sun->object().rotation(), before);
    EXPECT_EQ(sun->color, (Color{1, 0.8f, 0.6f, 1}));
}

// --- Students at their desks --------------------------------------------------------------------

struct DeskTeleport : Day {
    struct Pupil {
        Object* root = nullptr;
        NpcMain* npc = nullptr;
        KillScriptSolo* death = nullptr;
        Object* desk = nullptr;
    };
    // Holds one entry per kind, in the order given to build, so pupils[1] is the second kind in
    // the test's list.
    std::vector<Pupil> pupils;
    enum Kind { Living, Dead, Leaving, SenpaiHimself, NotEnteredYet };

    /// One student of each kind, each 10 m from her desk.
    void build(std::vector<Kind> kinds) {
        // The base is named explicitly because this build hides it. The list is cleared first, so
        // a second build would not keep pointers into the earlier scene.
        Day::build([&](Scene& s) {
            pupils.clear();
            for (size_t i = 0; i < kinds.size(); ++i) {
                Pupil p;
                p.desk = &s.create("Desk" + std::to_string(i));
                // Each pupil has her own column 2 m from the next, with her desk 10 m ahead along
                // z, so a pupil sent to the wrong desk would still fail atDesk.
                p.desk->setPosition({float(i) * 2, 0, 10});
                p.root = &s.create("Student" + std::to_string(i));
                p.root->setTag(names::kStudent);
                p.root->setPosition({float(i) * 2, 0, 0});
                p.root->add<Animator>().setController(studentController());
                p.death = &p.root->add<KillScriptSolo>();
                if (kinds[i] == SenpaiHimself) p.root->add<Senpai>();
                p.npc = &p.root->add<NpcMain>();
                p.npc->_desk = p.desk;
                pupils.push_back(p);
            }
        });
        // These flags are set after the opening frame, so the period change meets pupils who died
        // or began to leave during play, not ones who were created that way.
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == Dead) pupils[i].death->isDead = true;
            if (kinds[i] == Leaving) pupils[i].npc->_goAway = true;
        }
    }
    // The centimetre of tolerance only absorbs rounding: a pupil who was not moved is 10 m away.
    bool atDesk(const Pupil& p) const { return distance(p.root->position(), p.desk->position()) < 0.01f; }
};

TEST_F(DeskTeleport, LunchPutsOnlyTheLivingWhoAreNotLeavingAtTheirDesksOneFrameLater) {
    build({Living, Dead, Leaving, Living});
    // The call itself moves nobody; the next frame does. Code that reads positions straight after
    // ChangeTime therefore still sees the old ones.
    day->ChangeTime(names::kLunchTime);
    for (const Pupil& p : pupils) EXPECT_FALSE(atDesk(p)) << "not in the same frame";
    frames(1);
    EXPECT_TRUE(atDesk(pupils[0]));
    EXPECT_FALSE(atDesk(pupils[1])) << "the dead stay where they fell";
    EXPECT_FALSE(atDesk(pupils[2])) << "one who flees keeps running";
    EXPECT_TRUE(atDesk(pupils[3]));
    // The pupils are copied into this list, but the copies hold the same pointers, so the live
    // components are read.
    for (const Pupil& p : {pupils[0], pupils[3]}) EXPECT_FALSE(p.npc->_goAway) << "lunch sends nobody home";
}

TEST_F(DeskTeleport, AKillInTheSameFrameAsTheChangeKeepsHerWhereSheIs) {
    build({Living, Living});
    day->ChangeTime(names::kLunchTime);
    // She dies after ChangeTime has returned but before the frame that moves people. The test
    // passes only if the dead are ruled out at the moment of the move; a list of the living drawn
    // up inside ChangeTime would still carry her to her desk.
    pupils[1].death->isDead = true;
    frames(1);
    EXPECT_TRUE(atDesk(pupils[0]));
    EXPECT_FALSE(atDesk(pupils[1]));
}

TEST_F(DeskTeleport, AfterSchoolEveryoneButSenpaiHeadsHome) {
    build({Living, SenpaiHimself, Leaving, Dead});
    day->ChangeTime(names::kAfterSchool);
    frames(1);
    EXPECT_TRUE(atDesk(pupils[0]));
    EXPECT_TRUE(pupils[0].npc->_goAway);
    EXPECT_TRUE(atDesk(pupils[1]));
    EXPECT_FALSE(pupils[1].npc->_goAway) << "Senpai stays";
    EXPECT_FALSE(atDesk(pupils[2])) << "already leaving: not teleported";
    // She was leaving before the bell, so this shows that the change does not clear the flag; it
    // is her position that shows she was passed over.
    EXPECT_TRUE(pupils[2].npc->_goAway);
    EXPECT_FALSE(atDesk(pupils[3]));
}

TEST_F(DeskTeleport, BeforeClassAndOtherTextsTeleportNobody) {
    build({Living});
    for (const char* period : {names::kBeforeClass, "Going home"}) {
        day->ChangeTime(period);
        // Two frames, one more than the move takes at lunch, so a late teleport would be caught as
        // well.
        frames(2);
        EXPECT_FALSE(atDesk(pupils[0])) << period;
    }
}

// --- Debug keys ---------------------------------------------------------------------------------

TEST_F(Day, F12WithPageKeysStepsThePeriodWithinTheDay) {
    build();
    struct Case {
        const char* from;
        const char* key;
        const char* to;
    };
    // The rows walk up the day and back down. The third and last press beyond either end, where
    // the period must stay as it is and not wrap round.
    for (Case c : {Case{names::kBeforeClass, "PageUp", names::kLunchTime},
                   {names::kLunchTime, "PageUp", names::kAfterSchool},
                   {names::kAfterSchool, "PageUp", names::kAfterSchool},
                   {names::kAfterSchool, "PageDown", names::kLunchTime},
                   {names::kLunchTime, "PageDown", names::kBeforeClass},
                   {names::kBeforeClass, "PageDown", names::kBeforeClass}}) {
        day->ChangeTime(c.from);
        // F12 gets a frame of its own, so it is already held when the page key goes down.
        input().feedKey("F12", true);
        frames(1);
        input().feedKey(c.key, true);
        frames(1);
        // Both keys are let go and a frame passes, so that the next row begins with fresh presses
        // and not with keys still held.
        input().feedKey(c.key, false);
        input().feedKey("F12", false);
        frames(1);
        EXPECT_EQ(state.DayCycle.CurrentTime, c.to) << c.from << " " << c.key;
        EXPECT_EQ(periodLabel->text, c.to);
    }
    day->ChangeTime(names::kBeforeClass);
    input().feedKey("PageUp", true);
    frames(1);
    input().feedKey("PageUp", false);
    EXPECT_EQ(state.DayCycle.CurrentTime, names::kBeforeClass) << "Page Up alone does nothing";
}

// --- The week -----------------------------------------------------------------------------------

TEST_F(Day, ResetWeekStartsAFreshWeek) {
    // Each field that is checked starts away from its cleared value, so a reset that skipped one
    // would show. No scene is built, since ResetWeek is static and works on the shared state
    // alone.
    state.WeekSystemScript = {.dayCount = 3, .deadStudents = {4, 7}, .reputationSave = -20};
    WeekSystemScript::ResetWeek();
    EXPECT_EQ(state.WeekSystemScript.dayCount, 0);
    EXPECT_TRUE(state.WeekSystemScript.deadStudents.empty());
    EXPECT_EQ(state.WeekSystemScript.reputationSave, 0);
}

TEST_F(Day, TheDayNameComesFromTheTableByTheDayNumber) {
    struct Case {
        int day;
        bool school;
        const char* shown;
    };
    for (Case c : {Case{4, true, "Friday"}, {0, true, "Monday"}, {2, false, ""}}) {
        // Clears what the previous row left. The day number has to be set before build, because
        // the name is written while the scene starts up.
        state = {};
        state.WeekSystemScript.dayCount = c.day;
        Label* label = nullptr;
        build([&](Scene& s) {
            Object& o = s.create("DayName");
            label = &o.add<Label>();
            // The label starts hidden, so finding it active proves that the script switched it on.
            // In the row outside school it must stay hidden and empty.
            o.setActive(false);
            auto& week = s.create("Week").add<WeekSystemScript>();
            week.isSchool = c.school;
            week.dayText = label;
        });
        EXPECT_EQ(label->object().active(), c.school) << c.day;
        EXPECT_EQ(label->text, c.shown) << c.day;
    }
    auto& strings = engine->service<Localization>();
    for (const std::string& code : strings.locales())
        for (int d = 0; d < 5; ++d) {
            // The lookup takes no locale, so the one to be checked must be made current first.
            // Keys run from "0" to "4", the same day numbers as above: 0 for Monday, 4 for Friday.
            strings.setLocale(code);
            EXPECT_TRUE(strings.has(names::kTableDayNames, std::to_string(d))) << code << " " << d;
        }
}

// --- Clocks -------------------------------------------------------------------------------------

TEST_F(Day, TheWallClockJumpsToLunchAndToTheEndOfSchool) {
    Object *hand = nullptr, *mirrored = nullptr;
    build([&](Scene& s) {
        hand = &s.create("Hand");
        mirrored = &s.create("MirroredHand");
        // Both hands start at 30 degrees, an angle that no period sets, so staying put before
        // class and jumping to 0 at lunch can be told apart.
        hand->setLocalEuler({0, 0, 30});
        mirrored->setLocalEuler({0, 0, 30});
        s.create("Clock").add<ClockSchool>()._hourHand = hand;
        auto& other = s.create("Clock2").add<ClockSchool>();
        other._hourHand = mirrored;
        other.invert = true;
    });
    auto turned = [](Object* o, Vec3 e) {
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so 0.9999 allows about 1.6
        // degrees.
        return std::abs(glm::dot(o->localRotation(), euler(e))) > 0.9999f;
    };
    day->ChangeTime(names::kBeforeClass);
    frames(1);
    EXPECT_TRUE(turned(hand, {0, 0, 30})) << "before class the hand stays";
    day->ChangeTime(names::kLunchTime);
    frames(1);
    EXPECT_TRUE(turned(hand, {0, 0, 0}));
    EXPECT_TRUE(turned(mirrored, {0, 0, 0}));
    day->ChangeTime(names::kAfterSchool);
    frames(1);
    EXPECT_TRUE(turned(hand, {0, 0, 240}));
    EXPECT_TRUE(turned(mirrored, {0, 0, -240}));
    // Lunch cannot tell the clocks apart, as 0 is its own mirror image. Here 240 and -240 lie 120
    // degrees apart, for a dot product of 0.5, so a hand that ignored invert would fail.
    EXPECT_FALSE(turned(mirrored, {0, 0, 240}));
}

TEST_F(Day, TheDigitalClockRunsInGameMinutesAndStopsAtFive) {
    TimeNow* clock = nullptr;
    Label* label = nullptr;
    build([&](Scene& s) {
        Object& o = s.create("Digital");
        clock = &o.add<TimeNow>();
        clock->textTime = label = &o.add<Label>();
        clock->HourInt = 11;
        // The minutes are kept as two digits, tens and units, so 5 and 8 read as 58.
        clock->FirstMinSlot = 5;
        clock->SecondMinSlot = 8;
        clock->SecondsInMin = 0.5f;
    });
    EXPECT_EQ(label->text, "11:58AM");
    // At half a second a minute, 1.05 s covers two minutes, and the spare 0.05 s keeps rounding
    // from losing the second one.
    wait(1.05f);
    EXPECT_EQ(label->text, "12:00PM") << "noon is PM";
    state.ConfigGame.GlobalTimeScale = 2;
    // These 1.05 s are 2.1 s of game time, and a minute now takes 0.25 of them: 8.4 minutes, so
    // eight are shown.
    wait(1.05f);
    // Game time runs twice as fast, and a clock minute is half as many game seconds.
    EXPECT_EQ(label->text, "12:08PM");
    state.ConfigGame.GlobalTimeScale = 0;
    wait(3);
    EXPECT_EQ(label->text, "12:08PM") << "a stopped game stops the clock";
    state.ConfigGame.GlobalTimeScale = 1;
    clock->HourInt = 16;
    clock->FirstMinSlot = 5;
    clock->SecondMinSlot = 9;
    wait(0.6f);
    EXPECT_EQ(label->text, "5:00PM") << "read on a twelve-hour face";
    // The hour is counted on a 24-hour scale, and only the label turns 17 into 5.
    EXPECT_EQ(clock->HourInt, 17);
    wait(5);
    EXPECT_EQ(label->text, "5:00PM") << "it stops at five";
}

TEST_F(Day, TheTwelveHourClockReadsNoonAsPmAndWrapsAtOne) {
    TimeScript* clock = nullptr;
    Label* label = nullptr;
    build([&](Scene& s) {
        Object& o = s.create("Clock");
        clock = &o.add<TimeScript>();
        clock->HourText = label = &o.add<Label>();
    });
    frames(1);
    EXPECT_EQ(label->text, "7:00 AM");
    // The spare tenth of a second makes sure the 15 s are over, and is far too short for a second
    // minute.
    wait(15.1f);
    frames(1);
    EXPECT_EQ(label->text, "7:01 AM") << "a clock minute is 15 s of game time";
    struct Case {
        int hours, minutes;
        const char* ampm;
        const char* after;
    };
    for (Case c : {Case{11, 59, "AM", "12:00 PM"},
                   {12, 59, "PM", "1:00 PM"},
                   {11, 59, "PM", "12:00 AM"},
                   {9, 4, "AM", "9:05 AM"}}) {
        clock->Hours = c.hours;
        clock->Minutes = c.minutes;
        clock->AMPM = c.ampm;
        // Leaves a hundredth of a second of the minute, so three frames, 0.05 s, turn it over
        // exactly once.
        clock->Seconds = 14.99f;
        frames(3);
        EXPECT_EQ(label->text, c.after) << c.hours << ":" << c.minutes << " " << c.ampm;
    }
    // Setting Hours in the rows does not touch this count. It starts at 7 and grows by one in each
    // of the first three rows; 9:04 to 9:05 turns no hour. Another row that crosses an hour would
    // raise the expected number.
    EXPECT_EQ(clock->InternalHours, 10) << "7 plus the three hours that turned over";
}

TEST_F(Day, TheAfterSchoolBlockerClosesOnlyAfterSchool) {
    BoxCollider *own = nullptr, *child = nullptr;
    build([&](Scene& s) {
        Object& o = s.create("Gate blocker");
        own = &o.add<BoxCollider>();
        child = &s.create("Bar", &o).add<BoxCollider>();
        o.add<DoorColliderAfterSchool>();
    });
    // After school comes twice, with lunch between, to show that the blocker opens again and can
    // close a second time. The bar under it must follow along with the blocker's own collider.
    for (auto [period, closed] : {std::pair{names::kBeforeClass, false},
                                  {names::kAfterSchool, true},
                                  {names::kLunchTime, false},
                                  {names::kAfterSchool, true}}) {
        day->ChangeTime(period);
        frames(1);
        EXPECT_EQ(own->enabled(), closed) << period;
        EXPECT_EQ(child->enabled(), closed) << period;
    }
}

}  // namespace
}  // namespace tov::testing
