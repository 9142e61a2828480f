// A student's day: the morning route with its 3 s stops and the chat spot, the desk at each class,
// the lunch seat, Senpai at his desk after school, the walk home, and the students killed earlier
// in the week missing from the start.
#include "core/clock/day_cycle.h"
#include "core/config/config_game.h"
#include "core/police/police.h"
#include "core/senpai/game_over.h"
#include "platform/animation/spring.h"
#include "school_day.h"

using namespace tov;
using namespace tov::testing;

namespace {

struct Routine : SchoolDay {
    Object *exit = nullptr, *p1 = nullptr, *p2 = nullptr, *spot = nullptr, *group = nullptr;
    Student aoi;

    /// Aoi at `at`, her route: the exit, two points and her chat spot facing her group.
    void withRoute(Vec3 at = {0, 0, 0}) {
        build([&](Scene& s) {
            exit = &point(s, "Exit", {-12, 0, -12});
            p1 = &point(s, "P1", {0, 0, 3});
            p2 = &point(s, "P2", {3, 0, 3});
            spot = &point(s, "Chat spot", {3, 0, 6});
            group = &point(s, "Group", {8, 0, 6});
            aoi = student(s, "Aoi", at, [&](NpcMain& n) {
                // The order matters: index 0 is the exit and the morning round starts at index 1,
                // so she visits the two points and then the chat spot.
                n.WayPoints = {exit, p1, p2, spot};
                n._lookAtGroup = group;
                n._chatFloat = 3;
            });
        });
    }
    float to(Object* p) const { return flatDistance(aoi.root->position(), p->position()); }
};

}  // namespace

TEST_F(Routine, BeforeClassSheStopsThreeSecondsAtEachPointAndStaysAtHerChatSpotFacingHerGroup) {
    state.DayCycle.CurrentTime = names::kBeforeClass;
    withRoute();
    frames(1);
    EXPECT_EQ(aoi.npc->WaypointInt, 1);
    EXPECT_NEAR(flatDistance(aoi.agent->destination(), p1->position()), 0, 0.2f) << "first stop";

    // The index moves on when she arrives, not when she leaves: it already reads 2 while she
    // stands at the first point with speed 0. That point is 3 m off, and arrival counts from about
    // 1 m away.
    ASSERT_GE(until([&] { return aoi.npc->WaypointInt == 2; }, 6), 0) << "she reaches the first point";
    EXPECT_LE(to(p1), 1.05f);
    EXPECT_EQ(aoi.agent->speed, 0);
    Vec3 stop = aoi.root->position();
    wait(2.8f);
    EXPECT_EQ(aoi.agent->speed, 0) << "still standing";
    EXPECT_LT(flatDistance(aoi.root->position(), stop), 0.2f);
    wait(0.3f);
    EXPECT_EQ(aoi.agent->speed, 1) << "walks on after 3 s";
    EXPECT_NEAR(flatDistance(aoi.agent->destination(), p2->position()), 0, 0.2f);

    ASSERT_GE(until([&] { return aoi.npc->WaypointInt == 3; }, 8), 0);
    wait(3.1f);
    // An ordinary stop counts from about 1 m away, but at the chat spot she must come within 0.3
    // m.
    ASSERT_GE(until([&] { return to(spot) < 0.3f; }, 8), 0) << "she walks to her chat spot";
    // Six seconds are two full stops, time enough for the index to move past 3 if the spot were
    // treated as one more stop.
    wait(6);
    EXPECT_EQ(aoi.npc->WaypointInt, 3) << "the chat spot is the last point";
    EXPECT_FLOAT_EQ(aoi.anim->getFloat("Chat"), 3);
    EXPECT_LT(yawTo(*aoi.root, group->position()), 3) << "turned to her group";

    // A fright, or the end of the morning, ends the chat pose.
    aoi.anim->setBool("Scary", true);
    // The pose is decided anew as frames pass: one frame with Scary drops Chat to 0, and one
    // without it brings back 3.
    frames(1);
    EXPECT_FLOAT_EQ(aoi.anim->getFloat("Chat"), 0);
    aoi.anim->setBool("Scary", false);
    frames(1);
    EXPECT_FLOAT_EQ(aoi.anim->getFloat("Chat"), 3);
    state.DayCycle.CurrentTime = names::kLunchTime;
    frames(1);
    EXPECT_FLOAT_EQ(aoi.anim->getFloat("Chat"), 0);
}

TEST_F(Routine, OnlyAFreeStudentBeforeClassMovesOnFromAPoint) {
    struct Case {
        const char* what;
        bool following, leaving;
        const char* period;
        // 1 means she is still bound for the first point, 2 that she has counted it as reached.
        // The first case shows that the move can happen; each of the others changes one thing that
        // must prevent it.
        int expected;
    } cases[] = {{"free, before class", false, false, names::kBeforeClass, 2},
                 {"following the player", true, false, names::kBeforeClass, 1},
                 {"leaving the school", false, true, names::kBeforeClass, 1},
                 {"at lunch", false, false, names::kLunchTime, 1},
                 {"after school", false, false, names::kAfterSchool, 1}};
    for (const Case& c : cases) {
        state = {};
        // Half a metre is already within arrival range, so a first frame in the morning would move
        // the index before the case's flags are set.
        state.DayCycle.CurrentTime = names::kLunchTime;  // no move on the first frame
        withRoute({0, 0, 2.5f});                         // half a metre from the first point
        frames(1);
        aoi.npc->isFollowPlayer = c.following;
        aoi.npc->_goAway = c.leaving;
        state.DayCycle.CurrentTime = c.period;
        frames(2);
        EXPECT_EQ(aoi.npc->WaypointInt, c.expected) << c.what;
        engine.reset();
    }
}

TEST_F(Routine, AtLunchSheIsPutAtHerDeskThenWalksToHerSeatAndSitsFacingTheTable) {
    Object *desk = nullptr, *seat = nullptr, *table = nullptr;
    state.DayCycle.CurrentTime = names::kLunchTime;
    build([&](Scene& s) {
        desk = &point(s, "Desk", {6, 0, 0});
        seat = &point(s, "Seat", {6, 0, 5});
        table = &point(s, "Table", {10, 0, 5});
        aoi = student(s, "Aoi", {0, 0, 0}, [&](NpcMain& n) {
            n._desk = desk;
            n._lunchPosition = seat;
            n._lunchLookAt = table;
        });
    });
    frames(1);
    // The test calls this directly, with no DayCycle in the scene, and checks before any frame
    // runs that she has been moved and her agent is off.
    aoi.npc->TpToDesk();
    EXPECT_FALSE(aoi.agent->enabled());
    EXPECT_LT(flatDistance(aoi.root->position(), desk->position()), 1e-3f);
    // 0.9 s and 1.1 s bracket the second she is held at the desk. The agent stays off for that
    // time and then comes back with the seat as its goal.
    wait(0.9f);
    EXPECT_FALSE(aoi.agent->enabled()) << "a second at the desk";
    EXPECT_LT(flatDistance(aoi.root->position(), desk->position()), 1e-3f);
    wait(0.2f);
    EXPECT_TRUE(aoi.agent->enabled());
    EXPECT_NEAR(flatDistance(aoi.agent->destination(), seat->position()), 0, 0.2f);
    EXPECT_FALSE(aoi.anim->getBool("Sit"));

    ASSERT_GE(until([&] { return aoi.anim->getBool("Sit"); }, 10), 0) << "she sits on arrival";
    EXPECT_LE(flatDistance(aoi.root->position(), seat->position()), 1.05f);
    // She walks up along +z and the table lies along +x from the seat, so she has a quarter turn
    // to make; the 2 s are for that.
    wait(2);
    EXPECT_LT(yawTo(*aoi.root, table->position()), 2) << "facing the table";
    EXPECT_TRUE(aoi.anim->getBool("Sit"));

    // Following the player, she does not sit down.
    aoi.npc->isFollowPlayer = true;
    state.ConfigGame.isInteracting = true;  // and the follow itself holds still meanwhile
    frames(1);
    EXPECT_FALSE(aoi.anim->getBool("Sit"));
}

TEST_F(Routine, AfterSchoolSenpaiSitsAtHisDeskWhileTheOthersWalkHomeAndLeaveWithoutCallingThePolice) {
    Object *exit = nullptr, *desk = nullptr, *senpaiDesk = nullptr;
    Student senpai;
    PoliceSchool* police = nullptr;
    DayCycle* day = nullptr;
    state.DayCycle.CurrentTime = names::kLunchTime;
    build([&](Scene& s) {
        exit = &point(s, "Exit", {-8, 0, 0});
        desk = &point(s, "Desk", {0, 0, 4});
        senpaiDesk = &point(s, "Senpai's desk", {4, 0, 4});
        police = &s.create("Police").add<PoliceSchool>();
        Object& hub = s.create("Game");
        hub.add<ConfigGame>();
        day = &hub.add<DayCycle>();
        aoi = student(s, "Aoi", {0, 0, 0}, [&](NpcMain& n) {
            // Aoi and Senpai get the same kind of route and desk. What sets him apart is the
            // Senpai component added below.
            n.WayPoints = {exit, desk};
            n._desk = desk;
        });
        senpai = student(
            s, "Senpai", {4, 0, 0},
            [&](NpcMain& n) {
                n.WayPoints = {exit, senpaiDesk};
                n._desk = senpaiDesk;
            },
            [](Object& o) { o.add<Senpai>(); });
    });
    frames(1);
    // The change goes through DayCycle instead of a plain write to CurrentTime, since it is
    // DayCycle that sends the students to their desks.
    day->ChangeTime(names::kAfterSchool);
    frames(2);  // the day sends everyone to their desks a frame later
    EXPECT_TRUE(aoi.npc->_goAway);
    EXPECT_FALSE(senpai.npc->_goAway);
    EXPECT_LT(flatDistance(aoi.root->position(), desk->position()), 1e-3f);
    wait(1.1f);
    EXPECT_TRUE(senpai.anim->getBool("Sit"));
    EXPECT_LT(flatDistance(senpai.root->position(), senpaiDesk->position()), 0.3f) << "he stays";
    EXPECT_LT(angleBetween(flat(senpai.root->forward()), {-1, 0, 0}), 2) << "he faces 3 m along -x";
    EXPECT_FALSE(aoi.anim->getBool("Sit"));
    EXPECT_EQ(aoi.agent->speed, 1) << "a walk home, not a run";
    EXPECT_NEAR(flatDistance(aoi.agent->destination(), exit->position()), 0, 0.2f);

    // From her desk to the exit is about 8.9 m, and she need only come within 1 m: some 8 s at
    // speed 1, inside the 20 s allowed. A negative value means she did not arrive in time.
    float walked = until([&] { return flatDistance(aoi.root->position(), exit->position()) <= 1; }, 20);
    ASSERT_GE(walked, 0);
    wait(2.9f);
    EXPECT_NE(scene->find("Aoi"), nullptr) << "3 s at the exit first";
    wait(0.2f);
    EXPECT_EQ(scene->find("Aoi"), nullptr) << "gone home";
    EXPECT_FALSE(police->isPoliceCalled) << "leaving after school calls nobody";
    EXPECT_NE(scene->find("Senpai"), nullptr);
    EXPECT_TRUE(senpai.anim->getBool("Sit"));
}

TEST_F(Routine, StudentsKilledEarlierInTheWeekAreMissingFromTheStartAndStillCounted) {
    state.WeekSystemScript.deadStudents = {4, 7};
    // The four cover each pairing of dead or alive with and without the Senpai component: Ren (7)
    // and Senpai (4) are on the list, Mei (3) and Kou (5) are not.
    Student ren, mei, senpai, kou;
    build([&](Scene& s) {
        ren = student(s, "Ren", {0, 0, 0}, [](NpcMain& n) { n.studantId = 7; });
        mei = student(s, "Mei", {2, 0, 0}, [](NpcMain& n) { n.studantId = 3; });
        senpai = student(
            s, "Senpai", {4, 0, 0}, [](NpcMain& n) { n.studantId = 4; }, [](Object& o) { o.add<Senpai>(); });
        kou = student(
            s, "Kou", {6, 0, 0}, [](NpcMain& n) { n.studantId = 5; }, [](Object& o) { o.add<Senpai>(); });
    });
    frames(1);
    EXPECT_FALSE(ren.root->activeSelf());
    EXPECT_TRUE(mei.root->activeSelf());
    EXPECT_FALSE(senpai.root->activeSelf());
    EXPECT_TRUE(kou.root->activeSelf());
    // The total takes in Ren, although hidden, and leaves out both students with the Senpai
    // component, the dead one and the living one.
    EXPECT_EQ(state.Finale.TotalStudent, 2) << "Ren and Mei; Senpai is never counted";
}

TEST_F(Routine, HerSkirtSwingsOnlyWhileThePlayerWantsSkirtsTo) {
    withRoute();
    auto skirts = aoi.root->getAllInChildren<SkirtSpring>(true);
    // With an empty list the loop below would check nothing and pass, so the test stops here
    // instead.
    ASSERT_FALSE(skirts.empty()) << "the girls' uniform has a pleated skirt";
    // The second true shows that springs once switched off come back.
    for (bool on : {true, false, true}) {
        state.Options._skirtPhysics = on;
        frames(1);
        for (SkirtSpring* s : skirts) EXPECT_EQ(s->enabled(), on);
    }
}
