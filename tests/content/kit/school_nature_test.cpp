// The school as the kit dresses it: the sea lies off the grounds to the east and moves, and
// petals fall from the cherries for as long as the day goes on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/game.h"
#include "content/kit/sea.h"
#include "platform/log/log.h"
#include "platform/render/effects.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov::test {
namespace {

TEST(SchoolNature, TheSeaLiesEastOfTheGroundsAndPetalsKeepFalling) {
    log::resetErrorCount();
    char tmpl[] = "/tmp/tovrin-nature-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    {
        Engine engine{EngineConfig{.headless = true, .dataDir = dir, .fixedFrames = true}};
        content::addScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow("School"));
        auto seas = engine.scene()->findAll<kit::SeaSurface>();
        ASSERT_FALSE(seas.empty());
        std::vector<float> before;
        for (auto* sea : seas) {
            const Bounds& b = sea->mesh()->bounds;
            EXPECT_GE(b.min.x, 36.0f) << "beyond the grounds' east wall";
            EXPECT_GT(b.size().z, 100.0f) << "out to the horizon";
            EXPECT_LT(b.max.y, 0.0f) << "below the quay";
            before.push_back(sea->mesh()->positions[sea->mesh()->positions.size() / 2].y);
        }
        for (int i = 0; i < 120; ++i) engine.frame(1 / 60.0);
        for (size_t i = 0; i < seas.size(); ++i)
            EXPECT_NE(seas[i]->mesh()->positions[seas[i]->mesh()->positions.size() / 2].y, before[i]);
        int falling = 0;
        for (auto* p : engine.scene()->findAll<ParticleSystem>())
            if (p->object().name() == "Falling petals" && p->isPlaying() && p->particleCount() > 0) ++falling;
        EXPECT_GE(falling, 10) << "one fall under each cherry";
    }
    std::string cmd = "rm -rf '" + dir + "'";
    (void)std::system(cmd.c_str());
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

}  // namespace
}  // namespace tov::test
