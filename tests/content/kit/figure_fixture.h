#pragma once
// A game with one scene that holds Kyoko on a patch of grass, lit by the sun; headless for the
// mesh and motion checks, with an off-screen window for the pictures.

#include <gtest/gtest.h>

#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tov::test {

class FigureTest : public ::testing::Test {
protected:
    explicit FigureTest(bool headless = true)
        : engine(EngineConfig{.headless = headless, .fixedFrames = true}) {}
    void SetUp() override { log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }

    /// Opens a scene with Kyoko at the origin, an Animator on her running the player's controller.
    Scene& openWithKyoko(const std::function<void(Scene&)>& extra = {}) {
        engine.addScene("Figure", [this, extra](Scene& s) -> LoadTask {
            Object& root = s.create("Kyoko");
            figure = kit::buildFigure(root, kit::kyokoLook());
            animator = &root.add<Animator>();
            animator->setController(kit::playerController());
            animator->bindEvent("Walk", [this] { ++footfalls; });
            if (extra) extra(s);
            co_return;
        });
        engine.loadSceneNow("Figure");
        return *engine.scene();
    }
    void frames(int n, double dt = 1 / 60.0) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    Engine engine;
    kit::Figure figure;
    Animator* animator = nullptr;
    int footfalls = 0;
};

}  // namespace tov::test
