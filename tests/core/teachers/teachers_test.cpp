// Teachers: the patrol and its pauses, the return to the desk, a body found, the chase of a player
// caught in the act, and the remarks on weapons and blood.

#include "core/teachers/teachers.h"
#include "../people_scene.h"
#include "core/police/police.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/rigidbody.h"

namespace tov::testing {
namespace {

// TeacherFov looks for the player and for bodies by layer. build() and makeBody() set these on the
// objects and teacher() turns them into masks, so the two sides must agree.
constexpr int kPlayerLayer = 9, kBodyLayer = 8;
// These texts are looked up in the chat feed, so they must match the spoken remarks exactly,
// including the typographic apostrophes and ellipses written as escapes.
const char* kKillerLine = "KYOKO?! What do you think you\u2019re doing?!";
const char* kBodyLine = "No\u2026 this can\u2019t be happening\u2026 I\u2019m calling the police right now!";
const char* kWeaponLine = "That weapon\u2026 what are you planning to do with it?";
const char* kBloodLine = "Kyoko\u2026 why are you covered in blood? What happened?!";

// Plain pointers to one teacher's parts. The scene owns the objects, and each build() fills miss
// and other again, so a copy kept from an earlier scene is stale.
struct Teacher {
    Object* root = nullptr;
    TeacherScript* script = nullptr;
    TeacherFov* fov = nullptr;
    NavAgent* agent = nullptr;
    Animator* anim = nullptr;
};

// Miss Ito is the teacher under test and Mr Sato the colleague who must stay out of it. Tests set
// up the player's guilt through the shared state or her animator, run time with run() or until(),
// and judge by the chat feed, the teacher's script and agent, the police and the ending.
struct TeacherTest : GameFixture {
    People people;
    Ending ending;
    PoliceSchool* police = nullptr;
    Teacher miss, other;
    std::vector<Object*> route;
    Object* desk = nullptr;
    Object* body = nullptr;

    // Needs people.player and ending.over, so both must be built first. She sees 10 m far with an
    // angle setting of 90, measured from the Head child that is passed to TeacherFov. Nothing here
    // passes Look or Place to a component, so leave the names and the order of the children alone.
    Teacher teacher(Scene& s, const char* name, Vec3 at, float facingYaw) {
        Teacher t;
        t.root = &s.create(name);
        t.root->setTag(names::kTeacher);
        t.root->setPosition(at);
        t.root->setEuler({0, facingYaw, 0});
        t.anim = &t.root->add<Animator>();
        t.anim->setController(personSwitches());
        t.agent = &t.root->add<NavAgent>();
        t.agent->speed = 1;
        Object& head = s.create("Head", t.root);
        head.setLocalPosition({0, 1.6f, 0});
        s.create("Unused", t.root);
        s.create("Look", t.root).setLocalPosition({0, 1.5f, 0.5f});
        s.create("Place", t.root).setLocalPosition({0, 1.6f, 2});
        t.script = &t.root->add<TeacherScript>();
        t.script->Player = people.player;
        t.script->gameOver = ending.over;
        t.fov = &t.root->add<TeacherFov>();
        t.fov->radius = 10;
        t.fov->angle = 90;
        t.fov->_head = &head;
        t.fov->targetPlayerMask = 1u << kPlayerLayer;
        t.fov->targetBodyMask = 1u << kBodyLayer;
        // Sight is blocked by layer 0, which is where the wall in the sight test stands, as it is
        // given no layer of its own.
        t.fov->DefaultMask = 1u << 0;
        return t;
    }

    /// The player at `playerAt`; Miss Ito at the origin facing +Z; her colleague far off.
    void build(Vec3 playerAt, std::function<void(Scene&)> extra = {}) {
        open("School", [&, playerAt](Scene& s) {
            NavBuildInput floor;
            // A square of 80 by 80 m made of two triangles that share the diagonal from corner 0
            // to corner 2. It is baked before the people and teachers are made, so the agents have
            // a floor to walk on from the start.
            floor.vertices = {{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}};
            floor.indices = {0, 1, 2, 0, 2, 3};
            s.system<Navigation>().bake(floor);
            people.build(s, playerAt);
            people.player->setLayer(kPlayerLayer);
            ending.build(s, people);
            police = &s.create("Police").add<PoliceSchool>();
            police->gameOver = ending.over;
            miss = teacher(s, "Miss Ito", {0, 0, 0}, 0);
            other = teacher(s, "Mr Sato", {-30, 0, -30}, 180);
            desk = &s.create("Desk");
            desk->setPosition({-3, 0, -3});
            desk->setEuler({0, 90, 0});
            miss.script->teacherDesk = desk;
            // Runs last, so a test can already use miss, desk and the player in it. The check is
            // needed because calling an empty std::function throws.
            if (extra) extra(s);
        });
        state.ConfigGame.GlobalTimeScale = 1;
        state.DayCycle.CurrentTime = names::kBeforeClass;
        frames(1);
    }
    // At y = 0.15, half the collider's height of 0.3, the body rests on the floor, and being
    // kinematic it stays there. It works during build() and also later in a running scene.
    Object& makeBody(Scene& s, Vec3 at) {
        Object& b = s.create("Body");
        b.setLayer(kBodyLayer);
        b.setPosition(at);
        b.add<BoxCollider>().size = {0.4f, 0.3f, 1.6f};
        b.add<Rigidbody>().isKinematic = true;
        return b;
    }
    // Adding 0.5 rounds to the nearest frame, so a product that falls a hair under a whole number
    // does not lose one.
    void run(double s) { frames(int(s * 60 + 0.5)); }
    /// Runs until `done` or `limit` seconds; returns the seconds run.
    double until(const std::function<bool()>& done, double limit) {
        // The condition is tested before the first frame, so one that already holds returns 0. A
        // result equal to the limit is a timeout, which is why callers expect less than the limit.
        int n = 0;
        while (!done() && n < limit * 60) frames(1), ++n;
        return n / 60.0;
    }
    /// Runs `seconds` and counts how many times `line` was written to the chat feed meanwhile.
    int linesDuring(const char* line, double seconds) {
        // Adds up the rises from frame to frame. If old lines leave the feed the count falls and
        // only the baseline follows: 0, 1, 0, 1 gives two lines, where the end minus the start
        // would give one.
        int sent = 0, before = people.chatLines(line);
        for (int i = 0; i < int(seconds * 60); ++i) {
            frames(1);
            int now = people.chatLines(line);
            if (now > before) sent += now - before;
            before = now;
        }
        return sent;
    }
};

// The player is some 42 m away, out of sight, so nothing disturbs the round. The index moves on at
// the moment of arrival, which is why her position is compared with the waypoint of the old index.
TEST_F(TeacherTest, SheWalksHerRoundInOrderPausingThreeSecondsAtEachWaypoint) {
    build({30, 0, 30}, [&](Scene& s) {
        for (Vec3 p : {Vec3{0, 0, 4}, Vec3{4, 0, 4}, Vec3{4, 0, 0}}) {
            Object& w = s.create("Waypoint");
            w.setPosition(p);
            route.push_back(&w);
        }
        miss.script->waypoints = {route[0], route[1], route[2]};
    });
    std::vector<int> visits;
    for (int lap = 0; lap < 4; ++lap) {
        int at = miss.script->waypointInt;
        double took = until([&] { return miss.script->waypointInt != at; }, 20);
        ASSERT_LT(took, 20) << "stuck on the way to waypoint " << at;
        visits.push_back(miss.script->waypointInt);
        EXPECT_LT(distance(miss.root->position(), route[at]->position()), 0.5f);
        // She stands for 3 s, then walks on at speed 1.
        Vec3 stood = miss.root->position();
        // After 2.8 s she is still within the pause of 3 s; the 0.5 s that follow take her to 3.3
        // s, when she must be walking again.
        run(2.8);
        EXPECT_LT(distance(miss.root->position(), stood), 0.05f);
        EXPECT_FLOAT_EQ(miss.agent->speed, 0);
        run(0.5);
        EXPECT_FLOAT_EQ(miss.agent->speed, 1);
        EXPECT_GT(distance(miss.root->position(), stood), 0.05f);
    }
    EXPECT_EQ(visits, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(state.ReputationSystem.reputationInt, 0);
}

TEST_F(TeacherTest, AfterAClassSheSitsAtHerDeskThreeSecondsThenStartsHerRoundAgain) {
    build({30, 0, 30}, [&](Scene& s) {
        for (Vec3 p : {Vec3{0, 0, 8}, Vec3{8, 0, 8}}) {
            Object& w = s.create("Waypoint");
            w.setPosition(p);
            route.push_back(&w);
        }
        miss.script->waypoints = {route[0], route[1]};
    });
    until([&] { return miss.script->waypointInt == 1; }, 20);
    // The 3 s pause at the first waypoint plus about a second of walking.
    run(4);  // on her way to the second waypoint
    miss.script->GoToDesk();
    // Checked before any frame has run: GoToDesk() itself resets the round, puts her at the desk
    // and switches off her agent.
    EXPECT_EQ(miss.script->waypointInt, 0);
    EXPECT_LT(distance(miss.root->position(), desk->position()), 0.01f);
    EXPECT_FALSE(miss.agent->enabled());
    // 2.9 s and then 0.2 s more close in on the 3 s from both sides.
    run(2.9);
    EXPECT_LT(distance(miss.root->position(), desk->position()), 0.01f);
    run(0.2);
    EXPECT_TRUE(miss.agent->enabled());
    EXPECT_FLOAT_EQ(miss.agent->speed, 1);
    // From the desk to the first waypoint is about 11.4 m, so at speed 1 the limit of 20 s leaves
    // enough time.
    double took = until([&] { return miss.script->waypointInt == 1; }, 20);
    EXPECT_LT(took, 20);
}

// The body lies 6 m straight ahead, inside her sight. She reacts the same way in all three
// periods; the call to the police is what depends on the time of day.
TEST_F(TeacherTest, ABodyFoundCallsThePoliceOnceDuringTheDayAndSheKneelsBesideIt) {
    struct Case {
        const char* period;
        bool calls;
    } cases[] = {{names::kBeforeClass, true}, {names::kLunchTime, true}, {names::kAfterSchool, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        build({30, 0, 30}, [&](Scene& s) {
            body = &makeBody(s, {0, 0.15f, 6});
            for (Vec3 p : {Vec3{0, 0, 3}, Vec3{0, 0, -3}}) {
                Object& w = s.create("Waypoint");
                w.setPosition(p);
                miss.script->waypoints.push_back(&w);
            }
        });
        // Must come after build(), which sets the time to before class.
        state.DayCycle.CurrentTime = c.period;
        int line = linesDuring(kBodyLine, 1.2);
        EXPECT_EQ(line, 1);
        EXPECT_TRUE(miss.script->isFindBody);
        EXPECT_EQ(miss.script->currentBody.get(), body);
        EXPECT_EQ(police->isPoliceCalled, c.calls);
        EXPECT_FLOAT_EQ(miss.agent->speed, 3);

        double took = until([&] { return miss.anim->getBool("Sit04"); }, 6);
        EXPECT_LT(took, 6);
        EXPECT_LT(distance(miss.root->position(), body->position()), 1.6f);
        // A dot product above 0.99 means facing it to within about 8 degrees. Height is dropped,
        // as the body lies lower than she stands.
        EXPECT_GT(dot(miss.root->forward(), normalized(flat(body->position() - miss.root->position()))),
                  0.99f);
        // She stays with it for the rest of the day, her round forgotten.
        int waypoint = miss.script->waypointInt;
        run(8);
        EXPECT_EQ(miss.script->waypointInt, waypoint);
        EXPECT_LT(distance(miss.root->position(), body->position()), 1.6f);
        EXPECT_EQ(state.ReputationSystem.reputationInt, 0);
        // A class puts her back at her desk on her feet; she goes to the first place of her round and
        // stays there, kneeling again only where the body lies within reach.
        miss.script->GoToDesk();
        run(0.1);
        EXPECT_FALSE(miss.anim->getBool("Sit04"));
        run(8);
        EXPECT_TRUE(miss.script->isFindBody);
        EXPECT_EQ(miss.script->waypointInt, 0);
        // Either outcome is accepted, as long as kneeling agrees with the measured distance.
        EXPECT_EQ(miss.anim->getBool("Sit04"), distance(miss.root->position(), body->position()) <= 1.5f);
    }
}

TEST_F(TeacherTest, ABodyTakenAwayWhileSheWalksToItLeavesHerKneelingWhereItLay) {
    build({30, 0, 30}, [&](Scene& s) { body = &makeBody(s, {0, 0.15f, 6}); });
    // Saved now because the body must not be touched once it is destroyed.
    Vec3 lay = body->position();
    until([&] { return miss.script->isFindBody; }, 2);
    ASSERT_TRUE(miss.script->isFindBody);
    body->destroy();
    double took = until([&] { return miss.anim->getBool("Sit04"); }, 6);
    EXPECT_LT(took, 6);
    EXPECT_LT(distance(flat(miss.root->position()), flat(lay)), 1.6f);
    // Another body later on is not hers to find.
    Object& second = makeBody(*engine->scene(), {3, 0.15f, 3});
    run(3);
    // The handle is empty after the body has gone, and it must stay so with a second body lying
    // nearby: she finds one body and no more.
    EXPECT_FALSE(miss.script->currentBody);
    EXPECT_NE(miss.script->currentBody.get(), &second);
}

TEST_F(TeacherTest, SeeingTheKillerSheFreezesHerForTheWholeChaseAndEndsTheGameWithinTwoMetres) {
    build({0, 0, 7}, [&](Scene& s) { body = &makeBody(s, {0.6f, 0.15f, 7}); });
    people.playerAnim->setBool("Drag", true);
    people.lens->setEnabled(true);

    int cries = linesDuring(kKillerLine, 1.2);
    EXPECT_EQ(cries, 1);
    ASSERT_TRUE(miss.script->isFindPlayer);
    EXPECT_TRUE(police->isPoliceCalled);  // she saw the body in the same look
    // There are two flags. The one in the shared state is set as soon as the chase begins, while
    // ending.over->isGameOver stays false until she has reached the player.
    EXPECT_TRUE(state.ConfigGame.isGameOver);
    EXPECT_FALSE(other.root->activeSelf());
    EXPECT_FALSE(miss.fov->enabled());
    EXPECT_FALSE(people.legs->enabled());
    EXPECT_FALSE(ending.over->isGameOver);

    // Whatever ends meanwhile and hands the player her legs back, she cannot move.
    people.legs->setEnabled(true);
    // Hands the legs back by force and feeds a run away from the teacher. One frame later they
    // must be off again, so the freeze is renewed during the chase and not set just once.
    input().feedButton(names::kRun, true);
    input().feedAxis(names::kVertical, -1);
    frames(1);
    EXPECT_FALSE(people.legs->enabled());
    Vec3 stood = people.player->position();

    double took = until([&] { return ending.over->isGameOver; }, 8);
    input().feedAxis(names::kVertical, 0);
    input().feedButton(names::kRun, false);
    ASSERT_LT(took, 8);
    EXPECT_LT(distance(people.player->position(), stood), 0.05f);
    float d = distance(miss.root->position(), people.player->position());
    EXPECT_LT(d, 2);
    EXPECT_GT(d, 1.0f);
    EXPECT_EQ(ending.over->character.get(), miss.root);
    EXPECT_EQ(people.chatLines("This is unforgivable\u2026 I won\u2019t let you get away with this!"), 1);
    EXPECT_TRUE(miss.script->gameOverOnce);
    // The player faces the teacher who caught her.
    Vec3 toTeacher = normalized(flat(miss.root->position() - people.player->position()));
    EXPECT_GT(dot(people.player->forward(), toTeacher), 0.99f);
    EXPECT_EQ(linesDuring(kKillerLine, 3), 0);
}

TEST_F(TeacherTest, AKillEndingDuringTheChaseGivesHerNotOneStep) {
    // The teacher starts far enough off for the kill to end while she is on her way.
    build({0, 0, 9}, [&](Scene& s) {
        auto& back = s.create("Kill's end").add<HandsLegsBack>();
        back.legs = people.legs;
        back.after = 1.6;
    });
    // The animator value is the only sign of a kill in this scene; there is no body to see. It is
    // cleared again once she has been caught, as when the kill ends.
    people.playerAnim->setInt("ChainsawKill", 1);
    until([&] { return miss.script->isFindPlayer; }, 1.2);
    ASSERT_TRUE(miss.script->isFindPlayer);
    people.playerAnim->setInt("ChainsawKill", 0);
    input().feedButton(names::kRun, true);
    input().feedAxis(names::kVertical, -1);
    Vec3 stood = people.player->position();
    double took = until([&] { return ending.over->isGameOver; }, 8);
    input().feedAxis(names::kVertical, 0);
    input().feedButton(names::kRun, false);
    ASSERT_LT(took, 8);
    ASSERT_GT(took, 1.0) << "the kill did not end during the chase";
    // The limit is 5 mm, ten times tighter than in the chase above. Even at 1 m/s a single frame
    // would move her about 17 mm, so one step is enough to fail.
    EXPECT_LT(distance(people.player->position(), stood), 0.005f);
}

TEST_F(TeacherTest, ASecondTeacherCaughtUpInARunningChaseOnlyStopsLooking) {
    build({0, 0, 7});
    // Stands for a chase that is already running. The late caller must not take it over, nor
    // switch off the teacher who leads it, as the first caller does with her colleague.
    state.ConfigGame.isGameOver = true;
    other.script->GameOverVoid();
    EXPECT_FALSE(other.script->isFindPlayer);
    EXPECT_FALSE(other.fov->enabled());
    EXPECT_TRUE(miss.root->activeSelf());
}

// In 14 s a remark within the first two seconds is followed by two more at intervals of 6 s, for
// example at 1, 7 and 13 s. Neither a weapon nor blood starts a chase.
TEST_F(TeacherTest, TheWeaponRemarkComesEverySixSecondsAndTheBloodRemarkOnceADay) {
    struct Case {
        bool armed;
        int blood;
        const char* line;
        int times;  // in 14 s of watching
    } cases[] = {{true, 0, kWeaponLine, 3}, {false, 1, kBloodLine, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        build({0, 0, 5});
        state.WeaponInventory.isArmed = c.armed;
        state.BloodManager._blood = c.blood;
        // Starts away from zero, so that a loss would show as well as a gain.
        state.ReputationSystem.reputationInt = 20;
        EXPECT_EQ(linesDuring(c.line, 14), c.times);
        EXPECT_FALSE(miss.script->isFindPlayer);
        EXPECT_EQ(state.ReputationSystem.reputationInt, 20);  // teachers never change it
    }
}

// The wall is 4 m wide and reaches up to 2.5 m, above her eyes at 1.6 m, so she can look neither
// past nor over it.
TEST_F(TeacherTest, SheSeesNeitherThroughWallsNorOutsideHerCone) {
    // The player stands behind a wall: not seen.
    build({0, 0, 6}, [&](Scene& s) {
        Object& wall = s.create("Wall");
        wall.setPosition({0, 1, 3});
        wall.add<BoxCollider>().size = {4, 3, 0.2f};
    });
    state.WeaponInventory.isArmed = true;
    // Well beyond the 1.2 s that suffice when the same spot is in plain view, as the next scene
    // shows.
    run(2.2);
    EXPECT_FALSE(miss.fov->canSeePlayer);

    // In plain view she is seen; out of the cone she is not.
    build({0, 0, 6});
    run(1.2);
    EXPECT_TRUE(miss.fov->canSeePlayer);
    // About 6.1 m away, so within her range, but roughly 99 degrees off the direction she faces:
    // the angle alone keeps the player unseen.
    build({6, 0, -1});
    run(1.2);
    EXPECT_FALSE(miss.fov->canSeePlayer);
}

}  // namespace
}  // namespace tov::testing
