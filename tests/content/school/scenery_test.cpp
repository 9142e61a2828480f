// The school's scenery as the game needs it: within the software driver's triangle budget, with
// a walkable way from the gate up both flights onto the roof, the roof fence's gap and the stair
// head's door open, and the corridors 3 m clear of the things along their walls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "content/game.h"
#include "content/scenes/school/layout.h"
#include "platform/log/log.h"
#include "platform/navigation/navigation.h"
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
    EXPECT_LT(triangles, 150000u);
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
