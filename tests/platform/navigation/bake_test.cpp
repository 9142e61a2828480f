// The bake of the walkable mesh, and the questions asked of it.

#include <cstdio>

#include "levels.h"
#include "world.h"

namespace tov::test {
namespace {

using NavBake = NavTest;
using NavQuery = NavTest;

TEST_F(NavBake, SchoolBakesInAboutATenthOfASecond) {
    NavWorld w(school());
    ASSERT_TRUE(w.baked);
    const NavBakeReport& r = w.nav->lastBake();
    std::printf("school of 70 x 80 m: %.1f ms, %d tiles, %d polygons\n", r.milliseconds, r.tiles, r.polygons);
    EXPECT_GT(r.polygons, 100);

    // The baked school is walkable where it should be: across the yard, into a classroom, onto the roof.
    NavPath toClass = w.nav->findPath({-20, 0, -30}, {-25, 0, 4});
    EXPECT_TRUE(toClass.complete);
    NavPath toRoof = w.nav->findPath({20, 0, 0}, {-10, 3.7f, 10});
    ASSERT_TRUE(toRoof.complete);
    EXPECT_NEAR(toRoof.corners.back().y, 3.7f, 0.15f);
    // Desk tops are no ground to stand on.
    EXPECT_FALSE(w.nav->samplePosition({-28.2f, 0.75f, 2.2f}, 0.1f));
}

TEST_F(NavBake, OneThreadMakesTheSameMeshAsMany) {
    NavBuildInput level = school();
    level.settings.threads = 1;
    NavWorld one(level);
    NavWorld many(school());
    EXPECT_EQ(one.nav->lastBake().polygons, many.nav->lastBake().polygons);
    EXPECT_EQ(one.nav->lastBake().tiles, many.nav->lastBake().tiles);
    std::printf("school on one thread: %.1f ms\n", one.nav->lastBake().milliseconds);
    NavPath a = one.nav->findPath({-20, 0, -30}, {-10, 3.7f, 10});
    NavPath b = many.nav->findPath({-20, 0, -30}, {-10, 3.7f, 10});
    ASSERT_EQ(a.corners.size(), b.corners.size());
    for (size_t i = 0; i < a.corners.size(); ++i) EXPECT_EQ(a.corners[i], b.corners[i]);
}

// A level rebuilt from the same plan (the school, each morning) is not baked again: its mesh is
// copied from the bake that made it, finds the very same ways, and outlives the scene that baked
// it. Any change to the triangles or the settings bakes afresh.
TEST_F(NavBake, TheSameLevelAgainIsCopiedAndFindsTheSameWays) {
    Vec3 from{-20, 0, -30}, to{-10, 3.7f, 10};
    NavPath first;
    int polygons = 0;
    {
        NavWorld w(school());  // baked, or copied from a bake earlier in this run
        ASSERT_TRUE(w.baked);
        polygons = w.nav->lastBake().polygons;
        first = w.nav->findPath(from, to);
    }
    NavWorld again(school());
    ASSERT_TRUE(again.baked);
    const NavBakeReport& r = again.nav->lastBake();
    EXPECT_TRUE(r.reused);
    EXPECT_EQ(r.polygons, polygons);
    std::printf("the school again: %.1f ms\n", r.milliseconds);
    NavPath copied = again.nav->findPath(from, to);
    EXPECT_TRUE(copied.complete);
    ASSERT_EQ(copied.corners.size(), first.corners.size());
    for (size_t i = 0; i < first.corners.size(); ++i) EXPECT_EQ(copied.corners[i], first.corners[i]);
    EXPECT_TRUE(again.nav->samplePosition({-20, 0, -30}, 0.5f));

    NavBuildInput moved = school();
    moved.vertices[0].y += 0.01f;
    NavBuildInput wider = school();
    wider.settings.agentRadius += 0.05f;
    for (const NavBuildInput* changed : {&moved, &wider}) {
        NavWorld w(*changed);
        ASSERT_TRUE(w.baked);
        EXPECT_FALSE(w.nav->lastBake().reused);
    }
    // Agents walk a copied mesh as they walk a baked one.
    NavAgent& walker = again.agent({-20, 0, -30});
    walker.speed = 3;
    ASSERT_TRUE(walker.setDestination({-25, 0, 4}));
    again.run(40, [&] { return distance(walker.object().position(), {-25, 0, 4}) < 0.5f; });
    EXPECT_LT(distance(walker.object().position(), {-25, 0, 4}), 0.5f);
}

TEST_F(NavBake, BadInputIsRefusedLoudly) {
    struct Case {
        const char* what;
        NavBuildInput input;
    };
    NavBuildInput outOfRange{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}};
    NavBuildInput broken{{{0, 0, 0}, {1, 0, 0}}, {0, 1}};
    NavBuildInput wallsOnly = Boxes().wallX(-5, 5, 0, 3).input;
    NavBuildInput zeroCell = twoRooms();
    zeroCell.settings.cellSize = 0;
    for (Case c : {Case{"index out of range", outOfRange}, Case{"half a triangle", broken},
                   Case{"nothing walkable", wallsOnly}, Case{"zero cell", zeroCell}}) {
        log::resetErrorCount();
        NavWorld w(twoRooms());
        ASSERT_TRUE(w.nav->baked());
        EXPECT_FALSE(w.nav->bake(c.input)) << c.what;
        EXPECT_FALSE(w.nav->baked()) << c.what;
        EXPECT_GE(log::errorCount(), 1) << c.what;
        EXPECT_FALSE(w.nav->samplePosition({-5, 0, 0}, 1)) << c.what;
    }
    log::resetErrorCount();
}

TEST_F(NavQuery, SamplePositionFindsTheNearestGround) {
    NavWorld w(houseWithRoof());
    struct Case {
        Vec3 point;
        float maxDistance;
        bool found;
        float y;
    };
    for (Case c : {Case{{-10, 0.5f, 10}, 1, true, 0},   // above the yard
                   Case{{-10, 2.0f, 10}, 1, false, 0},  // too far above it
                   Case{{0, 3.5f, 0}, 1, true, 3.2f},   // above the roof: the roof, not the room
                   Case{{0, 0.3f, 0}, 1, true, 0},      // in the room under it
                   Case{{-5, 0, 2}, 0.1f, false, 0},    // inside a wall, nothing that close
                   Case{{-5, 0, 2}, 0.6f, true, 0}}) {  // ...but the room's floor a little further
        std::optional<Vec3> p = w.nav->samplePosition(c.point, c.maxDistance);
        ASSERT_EQ(p.has_value(), c.found) << c.point.x << " " << c.point.y << " " << c.point.z;
        if (!p) continue;
        EXPECT_NEAR(p->y, c.y, 0.1f);
        EXPECT_LE(distance(*p, c.point), c.maxDistance);
    }
}

TEST_F(NavQuery, PathsGoAroundWallsAndUpStairs) {
    NavWorld w(twoRooms());
    NavPath through = w.nav->findPath({-8, 0, 4}, {8, 0, 4});
    ASSERT_TRUE(through.complete);
    ASSERT_EQ(through.corners.size(), 4u);  // it turns at each side of the door
    for (int i : {1, 2}) {
        EXPECT_LT(through.corners[size_t(i)].z, 0.7f);
        EXPECT_LT(std::abs(through.corners[size_t(i)].x), 0.7f);
    }
    EXPECT_GT(through.length(), 17.0f);

    NavWorld house(houseWithRoof());
    NavPath island = house.nav->findPath({10, 0, 10}, {-11, 0, -11});
    EXPECT_FALSE(island.complete);
    ASSERT_FALSE(island.corners.empty());
    EXPECT_GT(flatDistance(island.corners.back(), {-11, 0, -11}), 1.5f);  // stops outside its walls
    EXPECT_TRUE(house.nav->findPath({10, 0, 10}, {0, 3.2f, 0}).complete);

    NavWorld none(twoRooms());
    EXPECT_TRUE(none.nav->findPath({-8, 0, 4}, {60, 0, 0}).corners.empty());  // nowhere near the mesh
}

TEST_F(NavQuery, RaycastStopsAtTheFirstEdge) {
    NavWorld w(twoRooms());
    NavRayHit open = w.nav->raycast({-8, 0, 2}, {-2, 0, -2});
    EXPECT_FALSE(open.hit);
    EXPECT_NEAR(open.point.x, -2, 0.01f);
    NavRayHit wall = w.nav->raycast({-8, 0, 3}, {8, 0, 3});
    ASSERT_TRUE(wall.hit);
    EXPECT_NEAR(wall.point.x, -0.45f, 0.15f);  // the wall's face, less the walker's radius and a cell
    EXPECT_NEAR(wall.normal.x, -1, 0.01f);
    EXPECT_NEAR(wall.distance, 8 + wall.point.x, 0.01f);
    EXPECT_FALSE(w.nav->raycast({-8, 0, 0}, {8, 0, 0}).hit);  // straight through the door
}

TEST_F(NavQuery, RandomPointsAreOnTheMeshAndRepeatWithTheSeed) {
    auto draw = [](uint64_t seed) {
        NavWorld w(houseWithRoof(), seed);
        std::vector<Vec3> out;
        for (int i = 0; i < 50; ++i) out.push_back(*w.nav->randomPoint());
        for (int i = 0; i < 50; ++i) {
            std::optional<Vec3> p = w.nav->randomPointAround({-10, 0, 10}, 3);
            EXPECT_LE(flatDistance(*p, {-10, 0, 10}), 3.0f);
            out.push_back(*p);
        }
        for (Vec3 p : out) EXPECT_TRUE(w.nav->samplePosition(p, 0.05f));
        return out;
    };
    std::vector<Vec3> a = draw(7), b = draw(7), c = draw(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Some land on the roof: the whole mesh is drawn from.
    EXPECT_TRUE(std::any_of(a.begin(), a.begin() + 50, [](Vec3 p) { return p.y > 3; }));
    NavWorld w(houseWithRoof());
    EXPECT_FALSE(w.nav->randomPointAround({60, 0, 0}, 2));
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

// Steps that fall one cell deep on the grid next to deeper ones, steep and shallow flights.
TEST_F(NavBake, StairsOfEveryDepthLeadUp) {
    struct Case {
        float rise, run;
    };
    for (Case c : {Case{0.2f, 0.3f}, Case{0.185f, 0.3f}, Case{0.17f, 0.25f}, Case{0.15f, 0.2f},
                   Case{0.3f, 0.4f}, Case{0.2f, 0.16f}}) {
        Boxes b;
        b.box({-6, -0.3f, -6}, {6, 0, 12});
        int steps = int(std::ceil(3.0f / c.rise));
        float top = float(steps) * c.rise;
        b.stairs({-0.8f, 0, -3}, 1.6f, steps, c.rise, c.run);
        float end = -3 + float(steps) * c.run;
        b.box({-3, 0, end}, {3, top, end + 3});  // a platform at the top
        NavWorld w(b.input);
        NavPath up = w.nav->findPath({0, 0, -5}, {0, top, end + 1.5f});
        EXPECT_TRUE(up.complete) << "rise " << c.rise << " run " << c.run;
        ASSERT_FALSE(up.corners.empty());
        EXPECT_NEAR(up.corners.back().y, top, 0.15f) << "rise " << c.rise << " run " << c.run;
    }
}

}  // namespace
}  // namespace tov::test
