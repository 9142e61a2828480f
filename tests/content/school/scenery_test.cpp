// The school's scenery as the game needs it: within the software driver's triangle budget, with
// a walkable way from the gate up both flights onto the roof and to every room and place of the
// plan, ceilings and roofs that block sight, door leaves under their markers and stood open, the
// roof fence's gap and the stair head's door open, and the corridors 3 m clear of the things along
// their walls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "content/game.h"
#include "content/scenes/school/layout.h"
#include "content/scenes/school/parts.h"
#include "core/interact/interact.h"
#include "platform/log/log.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"

namespace tov {
namespace {

class SchoolScenery : public ::testing::Test {
protected:
    void SetUp() override {
        log::resetErrorCount();
        char tmpl[] = "/tmp/tovrin-scenery-XXXXXX";
        dataDir_ = mkdtemp(tmpl);
        engine_ = std::make_unique<Engine>(
            EngineConfig{.headless = true, .dataDir = dataDir_, .fixedFrames = true});
        content::addScenes(*engine_);
        ASSERT_TRUE(engine_->loadSceneNow("School"));
        for (int i = 0; i < 3; ++i) engine_->frame(1 / 60.0);
    }
    void TearDown() override {
        engine_.reset();
        std::string cmd = "rm -rf '" + dataDir_ + "'";
        (void)std::system(cmd.c_str());
        EXPECT_EQ(log::errorCount(), 0) << log::lastError();
    }
    Scene& scene() { return *engine_->scene(); }
    /// How far a ray goes before it meets something solid, up to `reach`.
    float clear(Vec3 from, Vec3 dir, float reach) {
        auto hit = scene().system<PhysicsWorld>().raycast(from, dir, reach);
        return hit ? hit->distance : reach;
    }

    std::unique_ptr<Engine> engine_;
    std::string dataDir_;
};

TEST_F(SchoolScenery, StaysWithinTheTriangleBudget) {
    Object* scenery = scene().find("Scenery");
    ASSERT_NE(scenery, nullptr);
    size_t triangles = 0;
    std::function<void(Object&)> count = [&](Object& o) {
        if (auto* r = o.get<MeshRenderer>(); r && r->mesh) triangles += r->mesh->indices.size() / 3;
        for (Object* c : o.children()) count(*c);
    };
    count(*scenery);
    // The whole school: both blocks, the west wing, the gym, the track, the garden and the quay,
    // furnished, with the town beyond its walls.
    EXPECT_LT(triangles, 165000u);
}

TEST_F(SchoolScenery, TheWayFromTheGateLeadsUpBothFlightsOntoTheRoof) {
    auto& nav = scene().system<Navigation>();
    for (const char* name : {"Entrance", "Stairs", "Landing", "Stair head", "Roof"}) {
        Object* spot = scene().find(name);
        ASSERT_NE(spot, nullptr) << name;
        NavPath way = nav.findPath(school::kPlayerStart, spot->position());
        ASSERT_TRUE(way.complete) << name;
        ASSERT_FALSE(way.corners.empty()) << name;
        EXPECT_LT(glm::length(way.corners.back() - spot->position()), 0.5f) << name;
    }
}

/// Whether a way leads on the walkable ground from the gate end of the avenue to `to`, arriving
/// within half a metre of it.
::testing::AssertionResult reachable(Navigation& nav, Vec3 to) {
    NavPath way = nav.findPath(school::kPlayerStart, to);
    if (!way.complete || way.corners.empty()) return ::testing::AssertionFailure() << "no way";
    float off = glm::length(way.corners.back() - to);
    if (off > 0.5f) return ::testing::AssertionFailure() << "the way ends " << off << " m short";
    return ::testing::AssertionSuccess();
}

TEST(SchoolTrees, NoCrownGrowsIntoABuilding) {
    // Every tree of the grounds, grown as the school grows it, keeps its crown and boughs outside
    // the buildings' walls and below their roofs: a crown through a wall shows as a pink lump
    // hanging from a classroom's ceiling.
    using namespace school;
    struct Building {
        const char* name;
        float x0, x1, z0, z1, top;
    };
    const Building buildings[] = {{"classroom block", kWest, kEast, kSouth, kNorth, kRoof},
                                  {"front block", kFrontWest, kFrontEast, kFrontSouth, kFrontNorth, kStorey},
                                  {"west wing", kWingWest, kWingEast, kWingSouth, kWingNorth, kStorey},
                                  {"gym", kGym.x0, kGym.x1, kGym.z0, kGym.z1, kGymHeight},
                                  {"shed", kShed.x0, kShed.x1, kShed.z0, kShed.z1, 3.0f}};
    kit::Sitework grounds, beyond;
    std::vector<TreeSpot> trees = buildGrounds(grounds, beyond);
    ASSERT_GT(trees.size(), 10u);
    uint32_t seed = 1;
    for (const TreeSpot& t : trees) {
        kit::Sitework w;
        buildTree(w, t, seed++);
        ASSERT_GT(w.painted.vertexCount(), 0u);
        for (const Building& b : buildings) {
            size_t inside = 0;
            for (size_t v = 0; v < w.painted.vertexCount(); ++v) {
                Vec3 p = w.painted.positionOf(uint32_t(v));
                inside += p.x > b.x0 && p.x < b.x1 && p.z > b.z0 && p.z < b.z1 && p.y < b.top;
            }
            EXPECT_EQ(inside, 0u) << "the tree at " << t.at.x << ", " << t.at.z << " grows into the "
                                  << b.name;
        }
    }
}

TEST_F(SchoolScenery, EveryRoomAndPlaceOfThePlanCanBeWalkedTo) {
    using namespace school;
    auto& nav = scene().system<Navigation>();
    for (const char* name :
         {"Main doors", "Player locker", "Washroom",   "Staff room",   "Courtyard", "Class 1-A", "Class 1-B",
          "Class 2-A",  "Class 2-B",     "Music room", "Cooking room", "Library",   "Gym",       "Gym store",
          "Track",      "Garden",        "Shed",       "Incinerator",  "Quay",      "Jetty",     "Gate"}) {
        Object* spot = scene().find(name);
        ASSERT_NE(spot, nullptr) << name;
        EXPECT_TRUE(reachable(nav, spot->position())) << name;
    }
    // The places routes and rules send people to stand: none may lie inside furniture or a wall.
    struct Place {
        const char* what;
        const Vec3* points;
        size_t count;
    };
    const Vec3 single[] = {kPlayerLocker, kRackSpot,     kCookingSink, kSeaEdge,
                           kExit,         kRoofPushSpot, kRoofFallTo,  kBasketball};
    const Place places[] = {{"single", single, std::size(single)},
                            {"sink", kSinks, std::size(kSinks)},
                            {"chat spot", kChatSpots, std::size(kChatSpots)},
                            {"calm spot", kCalmSpots, std::size(kCalmSpots)},
                            {"gym point", kGymPoints, std::size(kGymPoints)},
                            {"burial spot", kBurialSpots, std::size(kBurialSpots)},
                            {"hiding spot", kHidingSpots, std::size(kHidingSpots)},
                            {"front patrol", kPatrolFront, std::size(kPatrolFront)},
                            {"block patrol", kPatrolBlock, std::size(kPatrolBlock)},
                            {"grounds patrol", kPatrolGrounds, std::size(kPatrolGrounds)}};
    for (const Place& p : places)
        for (size_t i = 0; i < p.count; ++i) EXPECT_TRUE(reachable(nav, p.points[i])) << p.what << " " << i;
    // Where the player stands at her desk and Senpai at his: beside the chair, in the aisle.
    for (Vec3 desk : {kPlayerDesk, kSenpaiDesk})
        EXPECT_TRUE(reachable(nav, desk + Vec3(kChairBehind, 0, -kDeskColumnPitch / 2)))
            << desk.x << " " << desk.z;
}

TEST_F(SchoolScenery, RoofsAndFloorsBlockSightBetweenStoreys) {
    using namespace school;
    // Straight up from each room's middle, chest high: a ceiling stops the look within its storey.
    struct Room {
        const char* name;
        Area area;
        float ceiling;
    };
    const Room rooms[] = {
        {"1-A", kClassA, kStorey},          {"2-A", kClass2A, kStorey},     {"hall", kEntranceHall, kStorey},
        {"washroom", kWashroom, kStorey},   {"staff", kStaffRoom, kStorey}, {"music", kMusicRoom, kStorey},
        {"cooking", kCookingRoom, kStorey}, {"library", kLibrary, kStorey}, {"gym", kGym, kGymHeight}};
    for (const Room& r : rooms) {
        Vec3 at = r.area.middle() + Vec3(0.3f, 1.5f, 0.3f);
        float up = clear(at, {0, 1, 0}, 20);
        EXPECT_LT(up, r.ceiling) << r.name;
        // And from the sky down onto the room: stopped by its roof, well above the floor.
        Vec3 sky = r.area.middle() + Vec3(0.3f, 30, 0.3f);
        EXPECT_LT(clear(sky, {0, -1, 0}, 40), 30 - (r.ceiling - r.area.y) + 0.5f) << r.name;
    }
}

TEST_F(SchoolScenery, EachDoorMarkerHoldsItsLeafStoodOpen) {
    int markers = 0;
    std::function<void(Object&)> visit = [&](Object& o) {
        if (o.name().rfind("Door.", 0) == 0) {
            ++markers;
            ASSERT_FALSE(o.children().empty()) << o.name();
            for (Object* leaf : o.children()) {
                EXPECT_NE(leaf->get<MeshRenderer>(), nullptr) << o.name();
                EXPECT_NE(leaf->get<BoxCollider>(), nullptr) << o.name();
                // Open: the leaf is turned away from its closed place, or slid clear of it. The
                // classrooms' automatic doors are the exception: with nobody at them they slide shut.
                float turned = std::abs(std::remainder(leaf->eulerAngles().y - o.eulerAngles().y, 360.0f));
                float slid = glm::length(leaf->position() - o.position());
                if (o.get<DoorScript>())
                    EXPECT_LT(slid, 0.05f) << o.name() << " stands open with nobody at it";
                else
                    EXPECT_TRUE(turned > 45 || slid > 1.0f)
                        << o.name() << " turned " << turned << " slid " << slid;
            }
        }
        for (Object* c : o.children()) visit(*c);
    };
    visit(*scene().find("Scenery"));
    EXPECT_GE(markers, 20);
}

TEST_F(SchoolScenery, TheRoofFenceHasItsGapAndTheStairHeadItsDoor) {
    using namespace school;
    Vec3 north{0, 0, 1};
    // Chest high on the roof, toward the north fence: stopped by it, but not at the gap.
    EXPECT_LT(clear({-6, kRoof + 1, kNorth - 1.5f}, north, 4), 2.0f);
    EXPECT_LT(clear({4, kRoof + 1, kNorth - 1.5f}, north, 4), 2.0f);
    EXPECT_GE(clear({-1, kRoof + 1, kNorth - 1.5f}, north, 4), 4.0f);
    // Through the stair head's door to the top of the flight, at the feet and just under the lintel.
    for (float y : {0.3f, 1.2f, 2.3f}) EXPECT_GE(clear({3.6f, kRoof + y, 18.8f}, {1, 0, 0}, 3), 3.0f) << y;
    // Head room over the flight's top step.
    EXPECT_GE(clear({kStairWest + 0.1f, kRoof + 0.05f, 18.8f}, {0, 1, 0}, 5), 2.3f);
}

TEST_F(SchoolScenery, TheCorridorsStayThreeMetresClear) {
    using namespace school;
    float middle = (kSouth + kCorridorNorth) / 2;
    for (float floor : {0.05f, kStorey})
        for (float x = -12.5f; x <= 12.5f; x += 0.5f)
            for (float y : {0.3f, 0.9f, 1.7f}) {
                Vec3 at{x, floor + y, middle};
                float across = clear(at, {0, 0, 1}, 3) + clear(at, {0, 0, -1}, 3);
                EXPECT_GE(across, 3.0f) << "x " << x << " floor " << floor << " height " << y;
            }
}

}  // namespace
}  // namespace tov
