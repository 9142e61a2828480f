// Leaving out what the school's walls, floors and roofs hide must not change what is seen: from a
// grid of places over the whole site, on every storey and the roof and looking four ways, the
// picture with the hidden things left out is the picture with everything drawn, but for a few
// pixels of the seams between surfaces, where what lies far behind shows through.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "content/game.h"
#include "core/state.h"
#include "platform/log/log.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov::testing {
namespace {

TEST(SchoolHidden, LeavingOutWhatTheSceneryHidesChangesNothingButSeams) {
    state = {};
    log::resetErrorCount();
    char tmpl[] = "/tmp/tovrin-school-hidden-XXXXXX";
    std::string dataDir = mkdtemp(tmpl);
    {
        Engine engine(EngineConfig{.headless = false, .dataDir = dataDir, .fixedFrames = true});
        auto& display = engine.service<Display>();
        ASSERT_TRUE(display.open({.size = {480, 270}})) << log::lastError();
        display.setPaced(false);
        display.setQuality(kQualityLow);
        content::addScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow("School"));
        for (int i = 0; i < 20; ++i) engine.frame(1 / 60.0);
        Scene& scene = *engine.scene();
        if (Object* screen = scene.find("Interface")) screen->setActive(false);
        Object* camera = scene.find("Main Camera");
        ASSERT_NE(camera, nullptr);
        auto& renderer = scene.system<RenderSystem>();

        const int kSeamPixels = 20;
        int views = 0, hiddenSomething = 0, worst = 0;
        // At Low every place; at Medium, where the sun casts shadows and moving things whose
        // shadows are hidden cast none, the ground floor's.
        for (auto [quality, eye] : {std::pair{kQualityLow, 1.6f}, std::pair{kQualityLow, 5.2f},
                                    std::pair{kQualityLow, 8.8f}, std::pair{kQualityMedium, 1.6f}})
            for (float x : {-30.0f, -18.0f, -6.0f, 6.0f, 18.0f, 30.0f})
                for (float z : {-24.0f, -8.0f, 4.0f, 16.0f, 30.0f, 44.0f}) {
                    int ways = eye < 2 ? 4 : 2;
                    for (int way = 0; way < ways; ++way) {
                        float yaw = float(way) * 2 * kPi / float(ways) + 0.4f;
                        Vec3 at{x, eye, z};
                        display.setQuality(quality);
                        camera->setPosition(at);
                        camera->lookAt(at + Vec3{std::sin(yaw), -0.15f, std::cos(yaw)});
                        renderer.cullHidden = false;
                        renderer.drawNow();
                        ImagePtr everything = display.readPixels();
                        renderer.cullHidden = true;
                        renderer.drawNow();
                        hiddenSomething += renderer.stats().hidden > 0;
                        ImagePtr left = display.readPixels();
                        ASSERT_TRUE(everything && left);
                        int differ = 0;
                        for (size_t i = 0; i + 4 <= left->pixels.size(); i += 4) {
                            bool same = true;
                            for (size_t k = i; k < i + 4; ++k)
                                same =
                                    same && std::abs(int(left->pixels[k]) - int(everything->pixels[k])) <= 2;
                            differ += !same;
                        }
                        // A seam a pixel wide between two surfaces shows whatever lies far behind
                        // it, which may be left out: a few such pixels, never a thing's worth. At
                        // Medium the lens's blur spreads each over its neighbours.
                        EXPECT_LE(differ, quality == kQualityLow ? kSeamPixels : 2 * kSeamPixels)
                            << "from " << x << ", " << eye << ", " << z << " looking " << way
                            << " at quality " << quality;
                        worst = std::max(worst, differ);
                        ++views;
                    }
                }
        EXPECT_EQ(views, 36 * 12);
        std::printf("the most pixels changed in a view: %d\n", worst);
        // Not a test that cannot fail: the walls do hide things from many of these places.
        EXPECT_GT(hiddenSomething, views / 4);
    }
    std::filesystem::remove_all(dataDir);
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

}  // namespace
}  // namespace tov::testing
