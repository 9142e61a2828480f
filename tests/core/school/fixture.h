#pragma once
// A headless game with one school-like scene built by the test, stepped a frame at a time.

#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace tov::testing {

struct GameFixture : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::string dataDir;

    void SetUp() override {
        state = {};
        log::resetErrorCount();
        char tmpl[] = "/tmp/tovrin-test-XXXXXX";
        dataDir = mkdtemp(tmpl);
    }
    void TearDown() override {
        engine.reset();
        std::string cmd = "rm -rf '" + dataDir + "'";
        (void)std::system(cmd.c_str());
        EXPECT_EQ(log::errorCount(), 0) << log::lastError();
    }
    /// Opens a scene called `name` built by `build`, with a phone's touch or as the development
    /// editor when asked.
    Scene& open(const std::string& name, std::function<void(Scene&)> build, bool touch = false,
                bool dev = false) {
        engine = std::make_unique<Engine>(EngineConfig{
            .headless = true, .touch = touch, .dev = dev, .dataDir = dataDir, .fixedFrames = true});
        engine->addScene(name, [build](Scene& s) -> LoadTask {
            build(s);
            co_return;
        });
        engine->loadSceneNow(name);
        return *engine->scene();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->frame(1 / 60.0);
    }
    Input& input() { return engine->service<Input>(); }
    Preferences& prefs() { return engine->service<Preferences>(); }
};

}  // namespace tov::testing
