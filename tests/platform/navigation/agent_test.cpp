// One walker: getting somewhere (up stairs too), standing, teleports, switching off, odd destinations.

#include "levels.h"
#include "world.h"

namespace tov::test {
namespace {

using NavWalker = NavTest;

// Measures in three dimensions, so a walker on the floor beneath a roof goal is not near it.
bool near(const NavAgent& a, Vec3 p, float within = 0.3f) {
    return distance(a.object().position(), p) < within;
}

TEST_F(NavWalker, WalksUpTheStairsOntoTheRoofAndBackDown) {
    NavWorld w(houseWithRoof());
    NavAgent& a = w.agent({10, 0, 10});
    ASSERT_TRUE(a.onMesh());
    Vec3 roof{-2, 3.2f, 2}, yard{10, 0, 10};
    ASSERT_TRUE(a.setDestination(roof));
    EXPECT_TRUE(a.pathPending());
    EXPECT_NEAR(a.destination().y, 3.2f, 0.1f);
    float highest = 0;
    // run() steps the world until the condition holds or the given seconds are up, and returns the
    // game time it took.
    float up = w.run(60, [&] {
        highest = std::max(highest, a.object().position().y);
        // Compared with the agent's own destination, which was moved onto the mesh: its height may
        // be up to 0.1 m off the point asked for, much of the 0.15 m allowed here.
        return near(a, a.destination(), 0.15f);
    });
    EXPECT_LT(up, 40.0f);  // about 30 m of way at 1 m/s
    EXPECT_NEAR(a.object().position().y, 3.2f, 0.1f);
    EXPECT_LT(a.remainingDistance(), 0.15f);
    // Arriving does not drop the path; only the remaining distance shrinks.
    EXPECT_TRUE(a.hasPath());

    ASSERT_TRUE(a.setDestination(yard));
    float down = w.run(60, [&] { return near(a, yard, 0.15f); });
    EXPECT_LT(down, 40.0f);
    EXPECT_NEAR(a.object().position().y, 0, 0.1f);
}

TEST_F(NavWalker, StandsStillWithoutLosingItsDestination) {
    // Two ways to make a walker stand: speed 0, or stopping it.
    for (bool bySpeed : {true, false}) {
        // A new world for each way of stopping, so nothing carries over from the first.
        NavWorld w(twoRooms());
        NavAgent& a = w.agent({-8, 0, 0});
        Vec3 goal{8, 0, 2};
        ASSERT_TRUE(a.setDestination(goal));
        // Time to get up to walking pace, so that the halt below is a real one.
        w.run(2);
        float before = a.remainingDistance();
        EXPECT_GT(length(a.velocity()), 0.5f);
        if (bySpeed)
            a.speed = 0;
        else
            a.isStopped = true;
        w.run(1);  // time to come to a halt
        Vec3 halted = a.object().position();
        w.run(3);
        EXPECT_LT(distance(a.object().position(), halted), 0.01f) << (bySpeed ? "speed 0" : "stopped");
        EXPECT_LT(length(a.velocity()), 0.01f);
        EXPECT_TRUE(a.hasDestination());
        EXPECT_TRUE(a.hasPath());
        // The destination reads back as the goal's nearest point on the mesh, not as the goal
        // itself.
        EXPECT_EQ(a.destination(), *w.nav->samplePosition(goal, 0.3f));
        EXPECT_LT(a.remainingDistance(), before);
        // The way is about 16 m, and some three seconds at 1 m/s use up about 3 of them. A path
        // lost on stopping would read 0 here.
        EXPECT_GT(a.remainingDistance(), 5.0f);
        // Undoes both ways of stopping. No new setDestination() follows: the walker has to go on
        // by the one it kept.
        a.speed = 1;
        a.isStopped = false;
        w.run(30, [&] { return near(a, goal); });
        EXPECT_TRUE(near(a, goal)) << (bySpeed ? "speed 0" : "stopped");
    }
}

TEST_F(NavWalker, ResetPathStopsIt) {
    NavWorld w(twoRooms());
    NavAgent& a = w.agent({-8, 0, 0});
    a.setDestination({8, 0, 0});
    w.run(2);
    // Unlike a stop, this forgets the destination as well, and the remaining distance reads 0 at
    // once.
    a.resetPath();
    EXPECT_FALSE(a.hasDestination());
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0);
    // A second to slow down before the resting place is measured.
    w.run(1);
    Vec3 halted = a.object().position();
    w.run(2);
    EXPECT_LT(distance(a.object().position(), halted), 0.01f);
}

TEST_F(NavWalker, WarpsOrIsTeleportedAndGoesOn) {
    // warp(), or setting the object's position, both put the walker there with its destination kept.
    for (bool byWarp : {true, false}) {
        NavWorld w(twoRooms());
        NavAgent& a = w.agent({-8, 0, -3});
        Vec3 goal{8, 0, 3};
        a.setDestination(goal);
        w.run(1);
        Vec3 to{5, 0.4f, -3};  // a little above the floor: it lands on it
        if (byWarp)
            EXPECT_TRUE(a.warp(to));
        else
            a.object().setPosition(to);
        // One frame, so that a position set on the object is taken over by the walker.
        w.run(1 / 60.0f);
        // In that frame it may already walk 1/60 m at 1 m/s, with 1 cm to spare. The distance is
        // flat because it also drops 0.4 m to the floor.
        EXPECT_LT(flatDistance(a.object().position(), to), 1 / 60.0f + 0.01f)
            << (byWarp ? "warp" : "teleport");
        EXPECT_NEAR(a.object().position().y, 0, 0.1f);
        EXPECT_TRUE(a.hasDestination());
        float took = w.run(20, [&] { return near(a, goal); });
        // The limit tells the two starts apart: from the old place the way is over 16 m, which 10
        // s at 1 m/s cannot cover.
        EXPECT_LT(took, 10.0f) << (byWarp ? "warp" : "teleport");  // from the new place: 6.7 m
        EXPECT_FALSE(a.warp({60, 0, 0}));                          // nowhere near the mesh
    }
}

TEST_F(NavWalker, SwitchedOffLeavesTheCrowdAndComesBackWhereItsObjectIs) {
    NavWorld w(twoRooms());
    NavAgent& a = w.agent({-8, 0, 0});
    NavAgent& other = w.agent({-8, 0, 3});
    a.setDestination({8, 0, 0});
    w.run(2);
    EXPECT_EQ(w.nav->crowdStats().agents, 2);
    a.setEnabled(false);
    Vec3 left = a.object().position();
    w.run(2);
    EXPECT_EQ(a.object().position(), left);  // nothing moves it
    EXPECT_EQ(w.nav->crowdStats().agents, 1);
    EXPECT_FALSE(a.onMesh());
    EXPECT_FALSE(a.setDestination({8, 0, 0}));
    // Another walker passes where the switched-off one stands: it is no obstacle now.
    other.setDestination({-8, 0, -3});
    // The way is 6 m and the time 6 s, so at 1 m/s there is next to nothing left for a detour.
    w.run(6);
    EXPECT_TRUE(near(other, {-8, 0, -3}));

    // Moved while switched off: on return the walker must take the object's place now, not the one
    // where it left the crowd.
    a.object().setPosition({-4, 0, 2});
    a.setEnabled(true);
    EXPECT_TRUE(a.onMesh());
    EXPECT_LT(flatDistance(a.object().position(), {-4, 0, 2}), 0.01f);
    EXPECT_FALSE(a.hasDestination());  // it waits to be sent somewhere
    w.run(1);
    EXPECT_LT(flatDistance(a.object().position(), {-4, 0, 2}), 0.01f);
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    w.run(20, [&] { return near(a, {8, 0, 0}); });
    EXPECT_TRUE(near(a, {8, 0, 0}));

    // Deactivating the object does the same; destroying it removes it for good.
    a.object().setActive(false);
    // The one agent left is the other walker. Destroying the inactive one below must not take it
    // off the count a second time.
    w.run(1 / 60.0f);
    EXPECT_EQ(w.nav->crowdStats().agents, 1);
    a.object().destroy();
    w.run(1 / 60.0f);
    EXPECT_EQ(w.nav->crowdStats().agents, 1);
}

TEST_F(NavWalker, DestinationsOffTheMeshBecomeTheNearestPointOnIt) {
    struct Case {
        const char* what;
        Vec3 destination;
        Vec3 expected;  // where it ends up
    };
    const Case cases[] = {
        {"inside a wall", {-5.08f, 0.5f, 2}, {-5.45f, 0, 2}},    // the house's west wall, nearer its outside
        {"above the yard", {-10, 1.5f, 10}, {-10, 0, 10}},       // in the air
        {"beyond the yard", {-16.5f, 0, 10}, {-14.55f, 0, 10}},  // past its edge
        {"on a walled island", {-11, 0, -11}, {-12.85f, 0, -8.55f}},  // unreachable: the nearest reachable
    };
    for (const Case& c : cases) {
        NavWorld w(houseWithRoof());
        NavAgent& a = w.agent({-10, 0, 5});
        ASSERT_TRUE(a.setDestination(c.destination)) << c.what;
        // Waits for the walker to come to rest. Velocity alone would not do, since it is also zero
        // before setting off: hence the path checks and the first second.
        w.run(40, [&] {
            return !a.pathPending() && a.hasPath() && length(a.velocity()) < 0.01f && w.engine.time().now > 1;
        });
        // Measured to the destination as moved onto the mesh, so it says that the walker arrived,
        // and the checks below say where.
        EXPECT_LT(a.remainingDistance(), 0.15f) << c.what;
        EXPECT_NEAR(a.object().position().y, c.expected.y, 0.1f) << c.what;
        // For the island only the expected height is compared exactly; its place is held just to
        // within 3 m of the point asked for.
        if (std::string(c.what) != "on a walled island")
            EXPECT_LT(flatDistance(a.object().position(), c.expected), 0.3f) << c.what;
        else
            EXPECT_LT(flatDistance(a.object().position(), {-11, 0, -11}), 3.0f)
                << c.what;  // just outside its walls
    }
    NavWorld w(houseWithRoof());
    NavAgent& a = w.agent({-10, 0, 5});
    EXPECT_FALSE(a.setDestination({60, 0, 0}));  // nowhere near the mesh
    EXPECT_FALSE(a.hasDestination());
}

TEST_F(NavWalker, FacesWhereItWalksTurningAtItsAngularSpeed) {
    NavWorld w(twoRooms());
    NavAgent& a = w.agent({-8, 0, 0});
    // At 90 degrees a second, a frame of 1/60 s allows 1.5 degrees.
    a.angularSpeed = 90;
    a.setDestination({-8, 0, -4});  // behind it: it faces +z
    float yaw = yawOf(a.object().forward());
    // Half a second turns it by 45 degrees at most, out of 180, so it is still turning in every
    // one of these frames.
    for (int i = 0; i < 30; ++i) {
        w.run(1 / 60.0f);
        float now = yawOf(a.object().forward());
        // deltaAngle() takes the short way round, so a yaw that wraps at the half turn does not
        // look like a jump.
        EXPECT_LE(std::abs(deltaAngle(yaw, now)), 90 / 60.0f + 0.01f);
        yaw = now;
    }
    w.run(4);
    EXPECT_NEAR(std::abs(deltaAngle(yawOf(a.object().forward()), 180)), 0, 2);
    EXPECT_NEAR(a.object().eulerAngles().x, 0, 0.01f);  // upright
    // The next walk leads towards +x, but with this off the walker keeps facing -z all the way.
    a.updateRotation = false;
    a.setDestination({-4, 0, -4});
    w.run(4);
    EXPECT_NEAR(std::abs(deltaAngle(yawOf(a.object().forward()), 180)), 0, 2);
}

TEST_F(NavWalker, AgentsOnTheSceneBeforeTheBakeArePlacedByIt) {
    NavWorld w(twoRooms());
    NavAgent& early = w.agent({-3, 0.2f, 1});
    // The world already had a mesh with the agent on it; this bake replaces that mesh under it.
    ASSERT_TRUE(w.nav->bake(houseWithRoof()));  // a new mesh
    EXPECT_TRUE(early.onMesh());
    EXPECT_NEAR(early.object().position().y, 0, 0.1f);
    // The roof belongs to the new level, so getting there shows that the agent walks the new mesh.
    ASSERT_TRUE(early.setDestination({0, 3.2f, 0}));
    w.run(60, [&] { return near(early, early.destination()); });
    EXPECT_TRUE(near(early, early.destination()));
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

TEST_F(NavWalker, WithoutAMeshNothingWalksAndNothingBreaks) {
    // Built by hand, because NavWorld would bake a mesh.
    Engine engine({.headless = true});
    // The co_return makes the lambda a coroutine, as a load task has to be; it finishes at once
    // and leaves the scene empty.
    engine.addScene("Bare", [](Scene&) -> LoadTask { co_return; });
    engine.loadSceneNow("Bare");
    Object& o = engine.scene()->create("Walker");
    o.setPosition({1, 0, 1});
    NavAgent& a = o.add<NavAgent>();
    EXPECT_FALSE(a.onMesh());
    EXPECT_FALSE(a.setDestination({5, 0, 5}));
    EXPECT_FALSE(a.warp({2, 0, 2}));
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0);
    for (int i = 0; i < 10; ++i) engine.frame(1 / 60.0);
    // Compared exactly: without a mesh the agent must not touch its object at all, not even to
    // settle it on a floor.
    EXPECT_EQ(o.position(), (Vec3{1, 0, 1}));
    // The queries answer with empty results. A raycast without a hit therefore does not prove a
    // clear way: here there is no mesh to cross.
    Navigation& nav = engine.scene()->system<Navigation>();
    EXPECT_FALSE(nav.randomPoint());
    EXPECT_FALSE(nav.samplePosition({1, 0, 1}, 5));
    EXPECT_TRUE(nav.findPath({1, 0, 1}, {5, 0, 5}).corners.empty());
    EXPECT_FALSE(nav.raycast({1, 0, 1}, {5, 0, 5}).hit);
}

}  // namespace
}  // namespace tov::test
