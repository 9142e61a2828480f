#pragma once
// A headless game with one open scene whose walkable mesh is baked from a test level.

#include <gtest/gtest.h>

#include <functional>

#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov::test {

struct NavWorld {
    explicit NavWorld(const NavBuildInput& level, uint64_t seed = 1)
        : engine({.headless = true, .seed = seed}) {
        engine.addScene("Level", [](Scene&) -> LoadTask { co_return; });
        engine.loadSceneNow("Level");
        scene = engine.scene();
        nav = &scene->system<Navigation>();
        baked = nav->bake(level);
    }

    /// An object with an agent on it, standing at `at`.
    NavAgent& agent(Vec3 at, const std::string& name = "Walker") {
        Object& o = scene->create(name);
        o.setPosition(at);
        return o.add<NavAgent>();
    }

    /// Frames of 1/60 s for up to `seconds` of game time, or until `done` says so. Returns the
    /// game seconds that passed.
    float run(float seconds, const std::function<bool()>& done = {}) {
        int frames = int(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (done && done()) return float(i) / 60;
            engine.frame(1 / 60.0);
        }
        return seconds;
    }

    Engine engine;
    Scene* scene = nullptr;
    Navigation* nav = nullptr;
    bool baked = false;
};

/// Fails the test on any error logged during it.
class NavTest : public ::testing::Test {
protected:
    void SetUp() override { log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }
};

inline float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace tov::test
